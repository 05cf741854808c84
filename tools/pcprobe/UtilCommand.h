#pragma once
#include <span>
#include <string>

#include "tools/pcprobe/ValueText.h"

namespace pc::probe {

// `util FUNCTION ARG...`: one of the engine's date, period and rounding
// helpers, named case-insensitively; the result is printed under the
// function's name, then any output parameters.
Items runUtil(std::span<const std::string> args);

}  // namespace pc::probe
