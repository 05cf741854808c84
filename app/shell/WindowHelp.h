#pragma once
#include <string>

class QWidget;

namespace pc::app {

struct modDataEntry;

// F1 in one of the program's own windows (options, search, about) opens the
// help page of the control with the focus, through the program's help. A
// page that cannot be shown is reported with `source`; the window goes on.
void answerHelpKey(QWidget& window, modDataEntry& state, std::string source);

}  // namespace pc::app
