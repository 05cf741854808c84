#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pc::engine {

// The writer's font size table: index 0 to 7, each a size in half-points.
using FontSizeTable = std::array<int16_t, 8>;

// The inline marks of a definition text in RTF: "<b>" and "<i>" open a bold
// or italic group, "</b>" and "</i>" close it, "<fs1>" to "<fs7>" open a
// group in that size of the table and "</fs>" closes it. Marks are matched
// exactly ("<B>" is no mark).
std::string rtfInlineMarks(std::string_view text, const FontSizeTable& sizes);

// The same in HTML, where "<b>" and "<i>" are HTML already: only the size
// marks become <font size="n"> and </font>.
std::string htmlInlineMarks(std::string_view text);

}  // namespace pc::engine
