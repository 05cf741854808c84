#include "pensiondata/odbc/DriverFileKeys.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "common/core/Text.h"

namespace pc::pensiondata {
namespace {

// The PostgreSQL driver's bits for its log and its traffic log.
constexpr uint64_t kLoggingBits = (1u << 10) | (1u << 11);

// A value of abbreviated switches that surely leaves logging off, read as
// the driver reads it: the first two hex digits count the switches (fewer
// than four set no logging bit), the rest are the bits. Anything the
// driver would read only in part, or not at all (its bits are then
// whatever its memory held, or wrapped past its 32 bits), is not.
bool leavesLoggingOff(std::string_view value) {
  if (value.empty()) return true;
  if (value.size() < 3 || value.size() > 2 + 8 ||
      !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isxdigit(c); }))
    return false;
  const auto hex = [](std::string_view digits) {
    uint64_t n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n, 16);
    return n;
  };
  return hex(value.substr(0, 2)) < 4 || (hex(value.substr(2)) & kLoggingBits) == 0;
}

}  // namespace

bool refusesValue(const DriverFileKey& key, std::string_view value) {
  // Read as it stands: the driver is handed the value untrimmed.
  if (key.rule == KeyRule::LoggingBitsOff) return !leavesLoggingOff(value);
  const std::string_view given = text::trim(value);
  if (given.empty()) return false;
  switch (key.rule) {
    case KeyRule::OneWordAllowed:
      return !std::all_of(given.begin(), given.end(),
                          [](unsigned char c) { return std::isalnum(c) != 0; });
    case KeyRule::ZeroAllowed:
      return given != "0";
    default:
      return true;
  }
}

const DriverFileKey* refusedKey(std::string_view key, std::string_view value) {
  for (const auto& table : kRefusedKeyTables)
    for (const DriverFileKey& refused : table)
      if (text::equalsNoCase(key, refused.key) && refusesValue(refused, value)) return &refused;
  return nullptr;
}

}  // namespace pc::pensiondata
