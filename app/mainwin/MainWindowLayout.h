#pragma once
#include <QString>

#include "app/mainwin/FieldControls.h"

class QTabWidget;
class QWidget;

namespace pc::app {

// The tab pages of the main window: their panels, captions and the
// controls of the field table, made from its rows.
struct MainWindowPages {
  QWidget* panels[3] = {};  // elTab(0) .. elTab(2)
  FieldControls fields;     // the field table's controls and groups, by handle
};

// Fills the tab strip with its three pages; `owner` owns the bindings.
// Raises an error naming a control of the table that was not made as its row says.
MainWindowPages buildMainWindowPages(QTabWidget& tabs, QWidget& owner);

// The grey of a text box that only shows a value.
inline constexpr int kReadOnlyGrey = 224;

}  // namespace pc::app
