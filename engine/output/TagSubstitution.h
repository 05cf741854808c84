#pragma once
#include <string_view>

#include "engine/api/EngineEnums.h"
#include "engine/output/LinePieces.h"
#include "engine/output/ValueSource.h"

namespace pc::engine {

// The tags of a definition text replaced by their values in one pass, left
// to right: a tag is a name between two "%" signs, "%%" stands for one "%",
// and a "%" with no later "%" stays as it is. Each tag is read once, in the
// order written; a value is escaped for `mode` and never searched for tags
// again. A name the source does not have is shown to the user and leaves
// "Unknown tag %<name>%" in its place; any other failing read raises its
// error with "clsQVROutput:ProcessTags" and "Retrieving property <name>".
// A null source fails the first read with 91.
LineText substituteTags(std::string_view text, OutputModes mode, ValueSource* source);
// The same, the pieces handed to `sink` as they come.
void substituteTags(std::string_view text, OutputModes mode, ValueSource* source, PieceSink& sink);

}  // namespace pc::engine
