#pragma once
#include <cstdint>
#include <string_view>

class QTextEdit;

namespace pc::app {

// Makes `box` the statement's rich-text box: read-only, lines wrapped at
// `rightMargin` twips from the left edge of the text.
void setUpStatementBox(QTextEdit& box, int32_t rightMargin);

// Shows the statement's RTF in the box.
void showStatementRtf(QTextEdit& box, std::string_view rtf);

}  // namespace pc::app
