#pragma once
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace pc::app {

// Builds the window's four menus (File, View, Tools, Help) with their items,
// captions, shortcuts and states before the load. Every menu and item is
// named, so the window and tests find them by name; separators too, since
// the load shows or hides some of them.
void buildMainMenus(QMenuBar& bar);

// The item of that name; error 91 naming it when there is none.
QAction& findMenuAction(QMenuBar& bar, const QString& name);
// The top-level menu of that name ("mnuFile"); null when there is none.
QMenu* findMenu(QMenuBar& bar, const QString& name);

}  // namespace pc::app
