#pragma once
#include <string_view>

namespace pc::app {

// A plain e-mail address: one "@", no blanks or control characters, and
// no leading "-" (which a command would take as an option).
bool isPlainMailAddress(std::string_view address);

}  // namespace pc::app
