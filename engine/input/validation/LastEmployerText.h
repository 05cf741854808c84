#pragma once
#include <string>

#include "engine/api/EngineEnums.h"

namespace pc::engine {

// The name of a last employer as the statement and the messages give it;
// "Invalid last employer option entered" for anything but the three
// employers.
std::string FormatLastEmployer(LastEmployerOptions option);

}  // namespace pc::engine
