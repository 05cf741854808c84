#pragma once
#include <string_view>

#include "common/core/Export.h"
#include "common/core/Variant.h"

namespace pc::controls {

// What the three boxes of a date picker hold, read as a date.
struct DateEntry {
  bool valid = false;            // all three empty, or a real date with a full year
  Variant value = Variant::null();  // Null, or the date when valid and not empty
};

// Reads day, month and year texts (already trimmed). Three empty texts are a
// valid empty date; otherwise each must be a number (rounded half to even to
// a 16-bit whole number) and together a real Gregorian date of the years 100
// to 9999. One- and two-digit years are not expanded, so "01" is invalid.
PC_EXPORT DateEntry parseDateEntry(std::string_view day, std::string_view month,
                                   std::string_view year);

}  // namespace pc::controls
