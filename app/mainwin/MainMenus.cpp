/*
 * Holds the whole menu bar as one constant table and turns it into Qt menus and actions in a
 * single pass. Table order is screen order, and the table's names become the object names that the
 * two find functions search for, so the build must come before a lookup and a renamed entry is no
 * longer found under its old name. One run of File entries goes into a submenu, picked out by two
 * entry names rather than by nesting in the table.
 */
#include "app/mainwin/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string_view>

#include "common/core/Error.h"

namespace pc::app {
namespace {

// How an item starts before the load changes it.
enum Start : unsigned {
  // The values are single bits, so an entry joins them with |: Tickable | Ticked is 4 + 8 = 12,
  // and the build tests each bit on its own. Plain leaves an item visible, enabled and without a
  // tick.
  Plain = 0,
  Hidden = 1,
  Disabled = 2,
  Tickable = 4,
  // Takes effect only together with Tickable, because Qt shows no tick on an action that is not
  // checkable.
  Ticked = 8,
};

struct MenuItem {
  // Must be unique across the table, since a lookup by name stops at the first match.
  const char* name;     // "-" in the caption makes a separator
  const char* caption;
  const char* shortcut; // "" for none
  unsigned start = Plain;
};

struct MenuDef {
  const char* name;
  const char* caption;
  // An initializer_list only points at its elements. They live as long as the static table does; a
  // list kept beyond the object it was written in would dangle.
  std::initializer_list<MenuItem> items;
};

// Items between the submenu's name and its end marker go into that submenu.
constexpr const char* kSaveAsMenu = "mnuFileSaveAs";
// The marker entry itself belongs to the File menu, not to the submenu it ends. A separator inside
// the submenu, such as mnuFileSaveSep1, does not end it.
constexpr const char* kSaveAsEnd = "mnuFileSep2";

// In File, the entries from mnuFileSaveWord to mnuFileSaveOpen land in the submenu; moving an
// entry across mnuFileSaveAs or mnuFileSep2 changes the menu it appears in.
const MenuDef kMenus[] = {
    {"mnuFile",
     "&File",
     {
         {"mnuFilePrint", "&Print...", "Ctrl+P"},
         {"mnuFileSep1", "-", ""},
         {"mnuFileSaveAs", "Save Output As...", ""},
         {"mnuFileSaveWord", "RTF File (for Word Processor)", ""},
         {"mnuFileSaveHTML", "HTML File (for Web Browser)", ""},
         {"mnuFileSavePDF", "PDF File (for Adobe Acrobat)", ""},
         {"mnuFileSaveClip", "To clipboard (for pasting)", "Ctrl+C"},
         {"mnuFileSaveSep1", "-", ""},
         {"mnuFileSaveOpen", "Open saved file in associated application", "", Tickable | Ticked},
         {"mnuFileSep2", "-", ""},
         {"mnuFileSend", "Send...", "", Disabled},
         {"mnuFileSendSupport", "Send to support...", "", Disabled},
         {"mnuFileSep3", "-", ""},
         {"mnuFileRunTests", "Run tests", "", Hidden},
         {"mnuFileOpenDatabase", "Open Case Database", "", Hidden},
         {"mnuFileRefreshOutput", "Refresh output definition", "", Hidden},
         {"mnuFileEditIni", "Edit Ini", "", Hidden},
         {"mnuFileSep4", "-", "", Hidden},
         {"mnuFileExit", "E&xit", ""},
     }},
    {"mnuView",
     "&View",
     {
         {"mnuViewScreen", "Screen", "", Tickable | Ticked},
         {"mnuViewPrintPreview", "Print Preview", "", Tickable},
         {"mnuViewSep1", "-", ""},
         {"mnuViewDetail", "Detail", "", Tickable},
     }},
    {"mnuTools",
     "&Tools",
     {
         {"mnuToolsSearch", "Search", "Ctrl+S"},
         {"mnuToolsSearchClear", "Clear Search", "Ctrl+A"},
         {"mnuToolsRefresh", "Refresh", ""},
         {"mnuToolsSep1", "-", ""},
         {"mnuToolsExcel", "Run in Excel", "", Hidden},
         {"mnuToolsSep2", "-", "", Hidden},
         {"mnuToolsOptions", "&Options", ""},
     }},
    {"mnuHelp",
     "&Help",
     {
         {"mnuHelpContents", "Contents", ""},
         {"mnuHelpSep1", "-", ""},
         {"mnuHelpSupport", "&Support", ""},
         {"mnuSupportWeb", "&Internet support page", ""},
         {"mnuHelpQuorvane", "&Quorvane on the web", ""},
         {"mnuHelpSep2", "-", ""},
         {"mnuHelpDataReports", "Pension Data Reports", "", Disabled},
         {"mnuHelpSep3", "-", ""},
         {"mnuHelpAbout", "&About", ""},
     }},
};

}  // namespace

void buildMainMenus(QMenuBar& bar) {
  for (const auto& def : kMenus) {
    QMenu* menu = bar.addMenu(QString::fromLatin1(def.caption));
    menu->setObjectName(QString::fromLatin1(def.name));
    // The menu and its title action share one name: findMenu gives the menu, findMenuAction the
    // action that shows, hides or disables it on the bar.
    menu->menuAction()->setObjectName(QString::fromLatin1(def.name));
    QMenu* target = menu;
    for (const auto& item : def.items) {
      const std::string_view name = item.name;
      // Reset before the entry is added, so that the marker already goes to the File menu.
      if (name == kSaveAsEnd) target = menu;
      QAction* action = nullptr;
      if (name == kSaveAsMenu) {
        QMenu* sub = menu->addMenu(QString::fromLatin1(item.caption));
        sub->setObjectName(QString::fromLatin1(item.name));
        // The submenu's own action stands for the entry, so the name and start flags below apply
        // to it as to a plain item.
        action = sub->menuAction();
        target = sub;
      } else if (std::string_view(item.caption) == "-") {
        action = target->addSeparator();
      } else {
        action = target->addAction(QString::fromLatin1(item.caption));
        if (*item.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
      }
      action->setObjectName(QString::fromLatin1(item.name));
      // Set before the tick, which needs a checkable action.
      action->setCheckable(item.start & Tickable);
      action->setChecked(item.start & Ticked);
      action->setVisible(!(item.start & Hidden));
      action->setEnabled(!(item.start & Disabled));
    }
  }
}

QAction& findMenuAction(QMenuBar& bar, const QString& name) {
  // The search is recursive, so it reaches items inside the submenu as well as the menus' title
  // actions.
  for (auto* action : bar.findChildren<QAction*>())
    if (action->objectName() == name) return *action;
  raiseError(err::ObjectNotSet, "Main Form:Menus", "No menu item " + name.toStdString());
}

QMenu* findMenu(QMenuBar& bar, const QString& name) { return bar.findChild<QMenu*>(name); }

}  // namespace pc::app
