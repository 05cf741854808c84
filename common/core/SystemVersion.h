#pragma once
#include <cstdint>
#include <string>

struct utsname;

namespace pc {

// The system's version as the error handlers report it. The numbers come
// from the kernel release ("6.1.0-18-amd64": 6, 1, 0), platform 2 stands
// for the one system family there is, and the text is the system name and
// release ("Linux 6.1.0-18-amd64").
struct SystemVersion {
  int32_t major = 0;
  int32_t minor = 0;
  int32_t build = 0;
  int32_t platform = 1;
  std::string text = "Failed to identify windows version";
};

// The running system's version; the failure row above when uname fails.
SystemVersion systemVersion();
// The version described by a uname record; the failure row for null.
SystemVersion systemVersionOf(const utsname* record);

}  // namespace pc
