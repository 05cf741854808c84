/*
 * Turns a last employer option into fixed display text; an unset or unknown option still gives a
 * readable text, not an error.
 */
#include "engine/input/validation/LastEmployerText.h"

namespace pc::engine {

std::string FormatLastEmployer(LastEmployerOptions option) {
  switch (option) {
    case PC_LastEmp_BritishCoal:
      return "British Coal";
    case PC_LastEmp_SmallMine:
      return "Small Mine";
    case PC_LastEmp_Contractor:
      return "Contractor";
    default:
      return "Invalid last employer option entered";
  }
}

}  // namespace pc::engine
