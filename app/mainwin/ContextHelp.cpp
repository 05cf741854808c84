#include "app/mainwin/ContextHelp.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <string_view>

#include "app/mainwin/FieldControls.h"
#include "app/mainwin/MainMenus.h"
#include "app/mainwin/frmMAIN.h"
#include "app/shell/Assemble.h"
#include "common/core/Error.h"
#include "common/core/ShowMode.h"
#include "common/qt/HelpContext.h"
#include "common/qt/HelpEngine.h"
#include "common/qt/HelpKey.h"
#include "common/qt/QtText.h"
#include "common/qt/clsHelpDialog.h"

namespace pc::app {
namespace {

struct Numbered {
  const char* name;
  int32_t context;
};

// The context numbers of the window's own controls (the fields' and their groups' are in the field table).
constexpr Numbered kControlHelp[] = {
    {"vsP", 2000}, {"tbCoal", 2001}, {"fraTab(2)", 2002}, {"elTab(2)", 2003}, {"elCalcButtons", 2006},
    {"cmdCalc", 2007}, {"rtfBox", 2008}, {"fraTab(1)", 2009}, {"elTab(1)", 2010}, {"fraTab(0)", 2064},
    {"elTab(0)", 2065}, {"elStatus", 2085}, {"picEditButtons", 2086}, {"cmdCancel", 2087}, {"cmdSave", 2088},
    {"cmdDelete", 2089}, {"cmdAdd", 2090}, {"cmdEdit", 2092},
};

// Menu items in menu order, numbered from 2094.
constexpr const char* kMenuItems[] = {
    "mnuFile", "mnuFilePrint", "mnuFileSep1", "mnuFileSaveAs", "mnuFileSaveWord", "mnuFileSaveHTML",
    "mnuFileSavePDF", "mnuFileSaveClip", "mnuFileSaveSep1", "mnuFileSaveOpen", "mnuFileSep2", "mnuFileSend",
    "mnuFileSendSupport", "mnuFileSep3", "mnuFileRunTests", "mnuFileOpenDatabase", "mnuFileRefreshOutput",
    "mnuFileEditIni", "mnuFileSep4", "mnuFileExit", "mnuView", "mnuViewScreen", "mnuViewPrintPreview",
    "mnuViewSep1", "mnuViewDetail", "mnuTools", "mnuToolsSearch", "mnuToolsSearchClear", "mnuToolsRefresh",
    "mnuToolsSep1", "mnuToolsExcel", "mnuToolsSep2", "mnuToolsOptions", "mnuHelp", "mnuHelpContents",
    "mnuHelpSep1", "mnuHelpSupport", "mnuSupportWeb", "mnuHelpQuorvane", "mnuHelpSep2", "mnuHelpAbout",
};
constexpr int32_t kFirstMenuHelp = 2094;

struct HelpText {
  const char* name;
  const char* text;
};

// The sentence about each of the window's own controls (the fields' are in the
// field table): its tool tip and, on focus, the help line.
constexpr HelpText kHelpTexts[] = {
    {"cmdAdd", "Click here to add a new entry"},
    {"cmdEdit", "Click here to edit the current entry"},
    {"cmdDelete", "Click here to delete the current record"},
    {"cmdSave", "Click here to save your entry"},
    {"cmdCancel", "Click here to abort your edit without saving"},
    {"cmdCalc", "Click to perform the calculation - if you have auto calculation set on in Tools/Options this is "
                "only needed to refresh the results or send them to another destination"},
};

// Their focus empties the help line: they have no sentence of their own.
constexpr const char* kSilent[] = {"picEditButtons", "rtfBox", "vsP"};

// Typing replaces a value of up to this many characters in the life-expectancy numbers.
constexpr int kSelectedOnFocus = 20;

}  // namespace

ContextHelp::ContextHelp(frmMAIN& window) : QObject(&window), window_(window) {
  SetMyHelp();
  setToolTips();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
  new HelpKey(window, [this](int32_t context) { showTopic(context); }, this);
}

void ContextHelp::SetMyHelp() {
  setHelpContextId(&window_, 2000);
  const FieldControls& fields = window_.fields();
  for (const BoundField& row : fieldTable())
    if (row.helpContext != 0) setHelpContextId(&fields.widget(row.handle), row.helpContext);
  for (const PanelRow& group : panelTable())
    if (group.helpContext != 0) setHelpContextId(&fields.panel(group.handle), group.helpContext);
  for (const auto& n : kControlHelp)
    if (auto* w = window_.findChild<QWidget*>(QString::fromLatin1(n.name))) setHelpContextId(w, n.context);
  int32_t context = kFirstMenuHelp;
  for (const char* item : kMenuItems) {
    if (QAction* action = findMenuAction(*window_.menuBar(), QString::fromLatin1(item)))
      action->setProperty("HelpContextID", context);
    ++context;
  }
}

void ContextHelp::setToolTips() {
  const FieldControls& fields = window_.fields();
  for (const BoundField& row : fieldTable()) {
    if (row.helpLine.empty()) continue;
    QWidget& control = fields.widget(row.handle);
    control.setToolTip(toQString(row.helpLine));
    helped_.insert(&control);
  }
  for (const auto& h : kHelpTexts) {
    if (auto* w = window_.findChild<QWidget*>(QString::fromLatin1(h.name))) {
      w->setToolTip(toQString(h.text));
      helped_.insert(w);
    }
  }
  for (const char* name : kSilent)
    if (auto* w = window_.findChild<QWidget*>(QString::fromLatin1(name))) helped_.insert(w);
}

QWidget* ContextHelp::helpedControl(QWidget* widget) const {
  for (QWidget* w = widget; w && w != &window_; w = w->parentWidget())
    if (helped_.count(w)) return w;
  return nullptr;
}

void ContextHelp::ShowHelpText(const std::string& text) {
  if (!text.empty()) {
    window_.lblHelp()->setText(toQString(text));
    return;
  }
  QWidget* control = helpedControl(QApplication::focusWidget());
  window_.lblHelp()->setText(control ? control->toolTip() : QString());
}

void ContextHelp::focusChanged(QWidget* now) {
  QWidget* control = now ? helpedControl(now) : nullptr;
  if (!control || control->window() != &window_) return;
  ShowHelpText({});
  auto* edit = qobject_cast<QLineEdit*>(control);
  if (!edit) return;
  const FieldControls& fields = window_.fields();
  const auto text = [&fields](Field field) { return Variant(fields.edit(field).text().toStdString()); };
  const auto is = [&fields, control](Field field) { return control == &fields.widget(field); };
  if (is(Field::txtAddressee) && edit->text().isEmpty()) {
    try {
      edit->setText(toQString(AssembleAddressee(text(Field::txtTitle), text(Field::txtFirstname), Variant(""),
                                                text(Field::txtSurname))));
    } catch (...) {
      window_.state_.AppErrorHandler->Raise(0, "Creating default Addressee text",
                                            "An error occurred while setting focus to the addressee field", {},
                                            0, show::ShowAndClear);
    }
  } else if (is(Field::txtSalutation) && edit->text().isEmpty()) {
    try {
      edit->setText(toQString(AssembleSalutation(text(Field::txtTitle), text(Field::txtSurname))));
    } catch (...) {
      window_.state_.AppErrorHandler->Raise(0, "Creating default Salutation text",
                                            "An error occurred while setting focus to the salutation field", {},
                                            0, show::ShowAndClear);
    }
  } else if (is(Field::txtCoMorbid) || is(Field::txtImpC) || is(Field::txtImpO)) {
    edit->setSelection(0, kSelectedOnFocus);
  }
}

void ContextHelp::showFocusedHelp() { showTopic(focusedHelpContext(window_)); }

void ContextHelp::showTopic(int32_t context) {
  if (!window_.state_.HelpInterface) return;
  try {
    window_.state_.HelpInterface->ShowHelp(helpcmd::Context, context);
  } catch (...) {
    window_.report(MainErrorSource("ShowHelp"));
  }
}

}  // namespace pc::app
