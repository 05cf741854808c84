#pragma once
#include <span>
#include <string>
#include <string_view>

#include "common/core/Variant.h"

namespace pc::app {

// The parts as text, each trimmed, the empty ones (Null included) left out,
// the rest joined by the separator; "" when every part is empty.
std::string Assemble(std::string_view separator, std::span<const Variant> parts);

// An addressee from title, first name, second name and surname, as the main
// window proposes it.
std::string AssembleAddressee(const Variant& title, const Variant& firstName,
                              const Variant& secondName, const Variant& surname);
// A salutation from title and surname.
std::string AssembleSalutation(const Variant& title, const Variant& surname);

}  // namespace pc::app
