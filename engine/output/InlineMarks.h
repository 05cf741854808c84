#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pc::engine {

// The writer's font size table: index 0 to 7, each a size in half-points.
using FontSizeTable = std::array<int16_t, 8>;

// The inline marks of a definition text in RTF: "<b>" and "<i>" open a bold
// or italic group, "</b>" and "</i>" close it, and with `sizeMarks`
// "<fs1>" to "<fs7>" open a group in that size of the table and "</fs>"
// closes it. Marks are matched exactly ("<B>" is no mark).
std::string rtfInlineMarks(std::string_view text, const FontSizeTable& sizes, bool sizeMarks);

// The same in HTML, where "<b>" and "<i>" are HTML already: only the size
// marks (with `sizeMarks`) become <font size="n"> and </font>.
std::string htmlInlineMarks(std::string_view text, bool sizeMarks);

// Every "<page>" of `text` replaced by `page`, then every "<pagenum>" by
// `pages`: the page number marks of a header text.
std::string pageNumberMarks(std::string_view text, std::string_view page, std::string_view pages);

// Size marks are converted only in a text that opens one somewhere.
constexpr std::string_view kSizeMarkOpening = "<fs";

}  // namespace pc::engine
