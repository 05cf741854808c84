#pragma once
#include <string>
#include <string_view>

#include "common/core/Variant.h"

namespace pc::reports {

// A record-source value as a report field shows it. Formats:
// - empty: the value's own text (Null shows nothing);
// - a date pattern of d, m and y ("dd mmm yyyy"): the value read as a date;
// - a number pattern of "0", "#", "," and "." ("#,##0.00"): the value with as
//   many places as zeros after the point, grouped when it has a ",", and
//   any text after the pattern ("0.00%") kept after the number.
// A value that does not read as the format asks is shown as it is.
std::string formatFieldValue(const Variant& value, std::string_view format);

}  // namespace pc::reports
