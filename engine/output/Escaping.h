#pragma once
#include <string>
#include <string_view>

#include "engine/api/EngineEnums.h"

// How a value enters a statement. Only values are escaped: the definition's
// own text is written as it stands.
namespace pc::engine::escaping {

// A value fit for a document: bytes that are not UTF-8 become U+FFFD, a NUL
// a line feed; control characters other than tab, line feed and carriage
// return are dropped.
std::string cleanValue(std::string_view value);

// A value as the mode writes it, added to `out`. RTF: "\", "{" and "}" escaped, a line feed
// "\par ", a tab "\tab ", carriage returns removed, and 7-bit already (as
// rtfAscii writes it, which leaves such a value as it is). HTML: "&", "<", ">" and
// '"' as entities, a line feed "<br>", carriage returns removed. The print
// preview takes values unchanged (but for its cells with inline marks,
// which are RTF: PreviewFormat).
void appendValue(std::string& out, OutputModes mode, std::string_view value);
// The same as a text of its own.
std::string value(OutputModes mode, std::string_view value);

// A document title as the mode writes it: escaped as a value, but a line
// break becomes a space.
std::string title(OutputModes mode, std::string_view title);

// RTF text as 7-bit ASCII: every other character becomes \uN? with N its
// UTF-16 unit as a signed 16-bit number (two for a character beyond U+FFFF).
std::string rtfAscii(std::string_view text);

// The text has no byte above 127, so rtfAscii would give it unchanged.
bool isAscii(std::string_view text);

// True for the two modes that write RTF.
constexpr bool isRtf(OutputModes mode) { return mode == OM_RTFBox || mode == OM_RTFTabs; }

}  // namespace pc::engine::escaping
