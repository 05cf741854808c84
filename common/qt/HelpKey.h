#pragma once
#include <QObject>
#include <cstdint>
#include <functional>

class QWidget;

namespace pc {

// The context number F1 asks for in `window`: that of the control with the
// focus, or of the nearest container around it that has one, or the
// window's own when the focus is elsewhere.
int32_t focusedHelpContext(const QWidget& window);

// Answers F1 pressed anywhere in one window by handing the focused
// control's context number to `show`. F1 in a modal window opened above it
// is left to that window. The object lives as a child of `owner`, the
// window itself when none is given.
class HelpKey : public QObject {
 public:
  HelpKey(QWidget& window, std::function<void(int32_t context)> show, QObject* owner = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;                          // the window whose F1 this answers
  std::function<void(int32_t context)> show_;  // shows the topic of a number
};

}  // namespace pc
