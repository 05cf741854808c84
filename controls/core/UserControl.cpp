/*
 * Supplies the input controls' shared link to their window: permission to change a property, and
 * fonts stored as text.
 */
#include "UserControl.h"

#include <QApplication>

#include "common/qt/QtText.h"

namespace pc::controls {

UserControl::UserControl(QWidget* parent) : QWidget(parent) {}

bool UserControl::canPropertyChange(const std::string& name) const {
  return !editRequest_ || editRequest_(name);
}

QFont UserControl::ambientFont() const {
  return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void UserControl::readFont(const PropertyBag& bag) {
  QFont f;
  if (f.fromString(toQString(bag.read("Font", ambientFont().toString().toStdString()).toString())))
    setFont(f);
}

void UserControl::writeFont(PropertyBag& bag) const {
  // A font equal to the ambient one is left out, so on loading the control takes its holder's
  // font.
  bag.write("Font", font().toString().toStdString(), ambientFont().toString().toStdString());
}

}  // namespace pc::controls
