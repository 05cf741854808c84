/*
 * Turns a uname record into version numbers by reading its release text from the front, one
 * takeNumber call per number.
 */
#include "SystemVersion.h"

#include <sys/utsname.h>

#include <charconv>
#include <string_view>

namespace pc {
namespace {

// The leading number of `text` (0 when there is none) and what follows its
// separator.
int32_t takeNumber(std::string_view& text) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc()) value = 0;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  // Only a dot leads to a further number: "6.8-18" gives 6 and 8, then the rest is dropped and
  // build is 0, where from_chars would otherwise read -18.
  if (!text.empty() && text.front() == '.') text.remove_prefix(1);
  else text = {};
  return value;
}

}  // namespace

SystemVersion systemVersionOf(const utsname* record) {
  if (!record) return {};
  std::string_view release = record->release;
  SystemVersion version;
  version.major = takeNumber(release);
  version.minor = takeNumber(release);
  version.build = takeNumber(release);
  version.platform = 2;
  version.text = std::string(record->sysname) + " " + record->release;
  return version;
}

SystemVersion systemVersion() {
  utsname record{};
  return systemVersionOf(uname(&record) == 0 ? &record : nullptr);
}

}  // namespace pc
