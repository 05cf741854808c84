#pragma once
#include <QObject>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class QWidget;

namespace pc::app {

class frmMAIN;

// The main window's help: every control carries the context number of its
// help page, F1 opens the page of the focused control (or of the nearest
// container that has one), and the help line at the foot of the window
// shows a sentence about the focused field, its tool tip. On focus the
// addressee and salutation propose a text made from the claimant's name,
// and the life-expectancy numbers select their text so typing replaces it.
class ContextHelp : public QObject {
  Q_OBJECT
 public:
  // Sets the tool tips and follows the focus.
  explicit ContextHelp(frmMAIN& window);

  // Gives every control and menu item the context number of its help page;
  // the window's load does this, so that its failure stops the load.
  void SetMyHelp();

  // Shows `text` in the help line; an empty text shows the focused field's tool tip.
  void ShowHelpText(const std::string& text);
  // Opens the help page of the focused control.
  void showFocusedHelp();

 private:
  void showTopic(int32_t context);
  void setToolTips();
  void focusChanged(QWidget* now);
  // One of the window's own controls (the fields' are in the field table).
  struct OwnControl {
    QWidget* widget;
    int32_t context;        // its help page
    std::string_view line;  // its help line and tool tip; "" for none
    bool silent;            // its focus empties the help line
  };
  std::vector<OwnControl> ownControls() const;
  // The control of the help tables that holds `widget`; null for none.
  QWidget* helpedControl(QWidget* widget) const;

  frmMAIN& window_;
  std::unordered_set<const QWidget*> helped_;  // the controls with a help line, and those whose focus empties it
};

}  // namespace pc::app
