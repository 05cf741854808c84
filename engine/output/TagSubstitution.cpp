/*
 * Splits a definition text at its "%" signs and hands literal parts and values to a PieceSink in
 * text order. Each name goes through readTag, then appendValue, which chooses the output by the
 * type of the answer. The LineText form runs the same pass over a collecting sink.
 */
#include "engine/output/TagSubstitution.h"

#include <algorithm>
#include <string>

#include "common/core/Checked.h"
#include "common/core/ShowMode.h"
#include "common/core/Variant.h"
#include "engine/core/Trap.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/output/Escaping.h"
#include "engine/output/OutputErrors.h"

namespace pc::engine {
namespace {

std::string tagSource() { return output_err::writerStep("ProcessTags"); }

std::string retrieving(std::string_view name) { return "Retrieving property " + std::string(name); }

SourceValue readTag(std::string_view name, ValueSource* source) {
  try {
    // The null check sits inside the try, so a null source is reported with the same tag context
    // as a failing read.
    return checkedRef(source).read(name);
  } catch (...) {
    passOn(tagSource(), retrieving(name));
  }
}

std::string unknownTag(std::string_view name) {
  try {
    raiseError(err::NoSuchMember, name);
  } catch (...) {
    errorHandler().Raise(0, tagSource(), retrieving(name), {}, 0, show::ShowAndClear);
  }
  return "Unknown tag %" + std::string(name) + "%";
}

void appendValue(PieceSink& sink, OutputModes mode, std::string_view name, const SourceValue& value) {
  const auto addText = [&](std::string_view text) { sink.addValue(mode, text); };
  if (std::holds_alternative<NoSuchMember>(value)) {
    addText(unknownTag(name));
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    addText(*text);
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    addText(Variant(*flag).toString());
  } else {
    // The branches above take the other three alternatives of SourceValue; a new alternative needs
    // its own branch before this std::get.
    const auto& cells = std::get<RowFragment>(value).cells;
    for (size_t i = 0; i < cells.size(); ++i) {
      // Three cells give two breaks; a fragment without cells adds nothing.
      if (i > 0) sink.add(TextPiece::CellBreak, {});
      addText(cells[i]);
    }
  }
}

}  // namespace

void substituteTags(std::string_view text, OutputModes mode, ValueSource* source, PieceSink& sink) {
  const auto literal = [&](std::string_view part) {
    if (!part.empty()) sink.add(TextPiece::Literal, part);
  };
  size_t pos = 0;
  // In "a%X%b%" the first round finds open 1 and close 3 and sets pos to 4; the next finds no
  // close, so "b%" is left for the final literal.
  for (size_t open, close; (open = text.find('%', pos)) != std::string_view::npos &&
                           (close = text.find('%', open + 1)) != std::string_view::npos;
       pos = close + 1) {
    literal(text.substr(pos, open - pos));
    const std::string_view name = text.substr(open + 1, close - open - 1);
    if (name.empty())
      literal("%");
    else
      appendValue(sink, mode, name, readTag(name, source));
  }
  literal(text.substr(pos));
}

LineText substituteTags(std::string_view text, OutputModes mode, ValueSource* source) {
  LineTextSink sink;
  // At most one piece per "%" and one more (a row fragment's cells aside):
  // room for them at once, not piece by piece.
  sink.pieces.reserve(static_cast<size_t>(std::ranges::count(text, '%')) + 1);
  substituteTags(text, mode, source, sink);
  // A returned member is not moved implicitly; without std::move the pieces would be copied.
  return std::move(sink.pieces);
}

}  // namespace pc::engine
