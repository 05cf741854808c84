/*
 * Keeps a help number as a dynamic property on the widget and finds one by climbing the parents,
 * where an unset property reads as 0.
 */
#include "HelpContext.h"

#include <QVariant>
#include <QWidget>

namespace pc {
namespace {

constexpr const char* kProperty = "HelpContextID";

}  // namespace

void setHelpContextId(QWidget* widget, int32_t context) { widget->setProperty(kProperty, context); }

int32_t helpContextOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget())
    if (const int32_t context = widget->property(kProperty).toInt(); context != 0) return context;
  return 0;
}

}  // namespace pc
