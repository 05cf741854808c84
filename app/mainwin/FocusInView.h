#pragma once
#include <QObject>

class QWidget;

namespace pc::app {

// Keeps the field that has the focus in sight on the window's scrolling
// pages: whatever puts the focus there (Edit, Add, a refused check, a click,
// the Tab key), the page scrolls as little as it takes to show the field
// with its caption, so that typing never changes an answer out of sight.
class FocusInView : public QObject {
  Q_OBJECT
 public:
  // Follows the focus in `window` for as long as the window lives.
  explicit FocusInView(QWidget& window);
};

// Scrolls the page that holds the focused control of `window`, if one does,
// to show that control's field with its caption.
void bringFocusIntoView(const QWidget& window);

}  // namespace pc::app
