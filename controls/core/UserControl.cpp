#include "UserControl.h"

#include <QApplication>

namespace pc::controls {

UserControl::UserControl(QWidget* parent) : QWidget(parent) {}

bool UserControl::canPropertyChange(const std::string& name) const {
  return !editRequest_ || editRequest_(name);
}

QFont UserControl::ambientFont() const {
  return parentWidget() ? parentWidget()->font() : QApplication::font();
}

}  // namespace pc::controls
