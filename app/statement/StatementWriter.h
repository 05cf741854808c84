#pragma once
// The engine's statement writer and its definition lines, under the names
// the statement code uses.
#include "engine/api/StatementWriter.h"

namespace pc::app {

using engine::OutputLine;
using engine::OutputStyle;

}  // namespace pc::app
