#pragma once
#include <cstdint>

#include "Export.h"

namespace pc {

// The system's one rounding rule: half to even at `places` decimal places
// (0 to 22), decided on the value's decimal form at 15 significant digits,
// so 2.345 at 2 places is a half and gives 2.34. A value that is not finite
// raises overflow (6); negative places raise invalid call (5). Printing
// the form is needed only near a half; elsewhere the scaled value decides.
PC_EXPORT double roundTo(double value, int places);

// The rounding of displayed figures: as roundTo, but an exact half goes away
// from zero, so 2.345 at 2 places gives 2.35 and -0.5 at 0 places gives -1.
PC_EXPORT double roundHalfAway(double value, int places);

// roundTo(value, 0) as a whole number, range-checked: overflow (6) outside int64.
PC_EXPORT int64_t roundToInteger(double value);

namespace detail {
// The rule itself, worked on the printed 15-digit form: what roundTo
// (halfToEven) and roundHalfAway fall back to near a half, and what they
// are proved against.
PC_EXPORT double roundByDecimalForm(double value, int places, bool halfToEven);
}  // namespace detail

}  // namespace pc
