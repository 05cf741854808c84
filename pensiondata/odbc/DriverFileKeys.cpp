#include "pensiondata/odbc/DriverFileKeys.h"

#include <algorithm>
#include <cctype>

#include "common/core/Text.h"

namespace pc::pensiondata {

bool refusesValue(const DriverFileKey& key, std::string_view value) {
  const std::string_view given = text::trim(value);
  if (given.empty()) return false;
  if (!key.oneWordAllowed) return true;
  return !std::all_of(given.begin(), given.end(),
                      [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace pc::pensiondata
