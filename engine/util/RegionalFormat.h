#pragma once
#include <string>

namespace pc::engine {

// The regional formats of the statement, in the en_GB settings: "."
// decimal point, "," grouping, a leading zero and "-" in front. Figures
// round half away from zero; one that rounds to zero has no minus sign.

// The locale's default count of decimals.
inline constexpr int kRegionalDecimals = 2;

// 63.5 with 3 decimals "63.500"; 1234.5 "1,234.50".
std::string regionalNumber(double value, int decimals = kRegionalDecimals);
// The value times 100 as a regional number, then "%": 1.05 "105.00%".
std::string regionalPercent(double value);

}  // namespace pc::engine
