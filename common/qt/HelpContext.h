#pragma once
#include <cstdint>

class QWidget;

namespace pc {

// Help context numbers of windows and controls: F1 on a control shows the
// topic of its number, or of the nearest window around it that has one.
void setHelpContextId(QWidget* widget, int32_t context);
// The widget's own number, else its nearest parent's; 0 when none has one.
int32_t helpContextOf(const QWidget* widget);

}  // namespace pc
