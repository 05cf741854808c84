/*
 * Feeds hand-built kernel records to systemVersionOf and checks the numbers, platform code and
 * text it derives, so the results do not depend on the machine that runs the tests.
 */
#include "common/core/SystemVersion.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <cstring>

namespace pc {
namespace {

utsname record(const char* sysname, const char* release) {
  utsname r{};
  // The zeroed record and a bound one short of the array keep the last byte NUL, which strncpy
  // does not write when it fills its bound.
  std::strncpy(r.sysname, sysname, sizeof r.sysname - 1);
  std::strncpy(r.release, release, sizeof r.release - 1);
  return r;
}

TEST(SystemVersion, NumbersComeFromTheKernelRelease) {
  // An absent or overflowing part reads as 0 without stopping the later ones: 99999999999.2.3
  // gives 0, 2, 3.
  const struct {
    const char* release;
    int32_t major, minor, build;
  } cases[] = {
      {"6.1.0-18-amd64", 6, 1, 0},
      {"5.15.153.1-microsoft-standard-WSL2", 5, 15, 153},
      {"4.19", 4, 19, 0},
      {"6", 6, 0, 0},
      {"", 0, 0, 0},
      {"rc-6.1", 0, 0, 0},
      {"99999999999.2.3", 0, 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.release);
    const utsname r = record("Linux", c.release);
    const SystemVersion v = systemVersionOf(&r);
    EXPECT_EQ(v.major, c.major);
    EXPECT_EQ(v.minor, c.minor);
    EXPECT_EQ(v.build, c.build);
    EXPECT_EQ(v.platform, 2);
    EXPECT_EQ(v.text, std::string("Linux ") + c.release);
  }
}

TEST(SystemVersion, FailureRow) {
  const SystemVersion v = systemVersionOf(nullptr);
  EXPECT_EQ(v.major, 0);
  EXPECT_EQ(v.minor, 0);
  EXPECT_EQ(v.build, 0);
  EXPECT_EQ(v.platform, 1);
  EXPECT_EQ(v.text, "Failed to identify windows version");
}

}  // namespace
}  // namespace pc
