/*
 * Builds one line of text from separate values; the addressee and salutation helpers fix only the
 * order of the parts and the blank between them.
 */
#include "app/shell/Assemble.h"

#include <array>

#include "common/core/Text.h"

namespace pc::app {

std::string Assemble(std::string_view separator, std::span<const Variant> parts) {
  std::string joined;
  for (const Variant& part : parts) {
    if (part.isNull()) continue;
    // Kept in a named string because the trimmed view points into it.
    const std::string text = part.toString();
    const std::string_view trimmed = text::trim(text);
    if (trimmed.empty()) continue;
    // Testing the result, not the position, avoids a leading separator: Null, "Ann", "Lee" gives
    // "Ann Lee".
    if (!joined.empty()) joined += separator;
    joined += trimmed;
  }
  return joined;
}

std::string AssembleAddressee(const Variant& title, const Variant& firstName,
                              const Variant& secondName, const Variant& surname) {
  const std::array parts{title, firstName, secondName, surname};
  return Assemble(" ", parts);
}

std::string AssembleSalutation(const Variant& title, const Variant& surname) {
  const std::array parts{title, surname};
  return Assemble(" ", parts);
}

}  // namespace pc::app
