#pragma once
#include <QString>
#include <vector>

class QTabWidget;
class QWidget;

namespace pc::app {

class BoundControl;

// The tab pages of the main window: their panels, captions and data
// controls, each control named as the field rules and help find it.
struct MainWindowPages {
  QWidget* panels[3] = {};             // elTab(0) .. elTab(2)
  std::vector<BoundControl*> bound;    // the data controls, in table order
};

// Fills the tab strip with its three pages; `owner` owns the bindings.
MainWindowPages buildMainWindowPages(QTabWidget& tabs, QWidget& owner);

// The grey of a text box that only shows a value.
inline constexpr int kReadOnlyGrey = 224;

}  // namespace pc::app
