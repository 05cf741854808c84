/*
 * Ties the window's widgets to help page numbers and to a line of help text that follows the
 * focus. The texts come from the field table and from ownControls(); setToolTips stores them as
 * tool tips and records their controls in helped_. A focus change climbs from the focused widget
 * to the nearest control in helped_, copies its tool tip to the help line and, in a few text
 * boxes, proposes or selects text. Page numbers take a separate path: SetMyHelp hands them out,
 * and F1 or showFocusedHelp passes one to showTopic.
 */
#include "app/mainwin/ContextHelp.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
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
#include "common/qt/PreviewWidget.h"
#include "common/qt/clsHelpDialog.h"

namespace pc::app {
namespace {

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
// A number follows from the position in kMenuItems, separators included: mnuFile is 2094,
// mnuFileExit (index 19) is 2113 and mnuHelpAbout (index 40) is 2134. An entry inserted or removed
// in the middle shifts the page of every item after it.
constexpr int32_t kFirstMenuHelp = 2094;

// Typing replaces a value of up to this many characters in the life-expectancy numbers.
constexpr int kSelectedOnFocus = 20;

// Puts a proposed text into an empty box, selected so that typing replaces
// it. A click that brought the focus places the cursor only after the focus
// has come, so the proposal is selected again once the click is over,
// unless the user has changed it or chosen a part of it by then.
void propose(QLineEdit& edit, const QString& proposal) {
  edit.setText(proposal);
  edit.selectAll();
  // The box is also the timer's context object, so the call is dropped if the box is destroyed
  // first and the captured reference is not used. The proposal is captured by copy because the
  // caller's text is gone by the time the timer fires.
  QTimer::singleShot(0, &edit, [&edit, proposal] {
    if (edit.hasFocus() && edit.text() == proposal && !edit.hasSelectedText()) edit.selectAll();
  });
}

}  // namespace

// setToolTips comes first because it fills helped_, which the focus handler searches. The focus
// signal belongs to the whole application, so it also reports widgets of other windows;
// focusChanged sorts those out.
ContextHelp::ContextHelp(frmMAIN& window) : QObject(&window), window_(window) {
  setToolTips();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
  new HelpKey(window, [this](int32_t context) { showTopic(context); }, this);
}

// A context of 0 in the field or panel table means no page of its own, and the row is skipped.
// Menu actions are no widgets, so they carry their number as a property instead.
void ContextHelp::SetMyHelp() {
  setHelpContextId(&window_, 2000);
  const FieldControls& fields = window_.fields();
  for (const BoundField& row : fieldTable())
    if (row.helpContext != 0) setHelpContextId(&fields.widget(row.handle), row.helpContext);
  for (const PanelRow& group : panelTable())
    if (group.helpContext != 0) setHelpContextId(&fields.panel(group.handle), group.helpContext);
  for (const OwnControl& own : ownControls()) setHelpContextId(own.widget, own.context);
  int32_t context = kFirstMenuHelp;
  for (const char* item : kMenuItems) {
    findMenuAction(*window_.menuBar(), QString::fromLatin1(item)).setProperty("HelpContextID", context);
    ++context;
  }
}

void ContextHelp::setToolTips() {
  const FieldControls& fields = window_.fields();
  for (const BoundField& row : fieldTable()) {
    // A field without a help line stays out of helped_. Focus in it leaves the help line as it
    // was, unless a container around it is listed, and focusChanged then gives it no proposed or
    // selected text either.
    if (row.helpLine.empty()) continue;
    QWidget& control = fields.widget(row.handle);
    control.setToolTip(toQString(row.helpLine));
    helped_.insert(&control);
  }
  for (const OwnControl& own : ownControls()) {
    if (!own.line.empty()) own.widget->setToolTip(toQString(own.line));
    // A silent control is listed although it has no tool tip: the climb stops at it, and its empty
    // tip clears the help line. A control with neither a line nor the silent mark, such as
    // tbCoal_, is passed over, so the previous text stays.
    if (!own.line.empty() || own.silent) helped_.insert(own.widget);
  }
}

// The list is built anew on each call from the window's pointers, so the tabs, panels and buttons
// must exist before this object is constructed.
std::vector<ContextHelp::OwnControl> ContextHelp::ownControls() const {
  const frmMAIN& w = window_;
  const QTabWidget& tabs = *w.tbCoal_;
  return {
      {w.vsP_, 2000, {}, true},
      {w.tbCoal_, 2001, {}, false},
      {tabs.widget(2), 2002, {}, false},
      {w.pages_.panels[2], 2003, {}, false},
      {w.cmdCalc_->parentWidget(), 2006, {}, false},
      {w.cmdCalc_, 2007,
       "Click to perform the calculation - if you have auto calculation set on in Tools/Options this is only "
       "needed to refresh the results or send them to another destination",
       false},
      {w.rtfBox_, 2008, {}, true},
      {tabs.widget(1), 2009, {}, false},
      {w.pages_.panels[1], 2010, {}, false},
      {tabs.widget(0), 2064, {}, false},
      {w.pages_.panels[0], 2065, {}, false},
      {w.picEditButtons_->parentWidget(), 2085, {}, false},
      {w.picEditButtons_, 2086, {}, true},
      {w.cmdCancel_, 2087, "Click here to abort your edit without saving", false},
      {w.cmdSave_, 2088, "Click here to save your entry", false},
      {w.cmdDelete_, 2089, "Click here to delete the current record", false},
      {w.cmdAdd_, 2090, "Click here to add a new entry", false},
      {w.cmdEdit_, 2092, "Click here to edit the current entry", false},
  };
}

// The focus may lie in an inner widget of a composite control, so the parents are tried in turn,
// nearest first. The climb ends below the main window, and a null widget gives null.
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
  // The focus is asked for afresh here, so a caller that showed a text of its own can restore the
  // field's line by passing an empty one. With no listed control in focus the line is cleared.
  QWidget* control = helpedControl(QApplication::focusWidget());
  window_.lblHelp()->setText(control ? control->toolTip() : QString());
}

void ContextHelp::focusChanged(QWidget* now) {
  QWidget* control = now ? helpedControl(now) : nullptr;
  // A null `now` means that no widget of the application has the focus any more; the help line
  // then keeps its text for the user's return.
  if (!control || control->window() != &window_) return;
  ShowHelpText({});
  auto* edit = qobject_cast<QLineEdit*>(control);
  // Dates, combo boxes and other controls that are not line edits are finished once their help
  // line is shown.
  if (!edit) return;
  const FieldControls& fields = window_.fields();
  const auto text = [&fields](Field field) { return Variant(fields.edit(field).text().toStdString()); };
  const auto is = [&fields, control](Field field) { return control == &fields.widget(field); };
  // Only an empty box gets a proposal, so a text already entered or loaded is kept.
  if (is(Field::txtAddressee) && edit->text().isEmpty()) {
    trapped(window_.state_, {"Creating default Addressee text",
                             "An error occurred while setting focus to the addressee field"}, [&] {
      propose(*edit, toQString(AssembleAddressee(text(Field::txtTitle), text(Field::txtFirstname), Variant(""),
                                                 text(Field::txtSurname))));
    });
  } else if (is(Field::txtSalutation) && edit->text().isEmpty()) {
    trapped(window_.state_, {"Creating default Salutation text",
                             "An error occurred while setting focus to the salutation field"}, [&] {
      propose(*edit, toQString(AssembleSalutation(text(Field::txtTitle), text(Field::txtSurname))));
    });
  } else if (is(Field::txtCoMorbid) || is(Field::txtImpC) || is(Field::txtImpO)) {
    edit->setSelection(0, kSelectedOnFocus);
  }
}

void ContextHelp::showFocusedHelp() { showTopic(focusedHelpContext(window_)); }

// F1 and showFocusedHelp both end here. Without a help engine nothing happens, and an error while
// opening the page is trapped, not passed to the caller.
void ContextHelp::showTopic(int32_t context) {
  if (!window_.state_.HelpInterface) return;
  trapped(window_.state_, {MainErrorSource("ShowHelp")}, [&] {
    window_.state_.HelpInterface->ShowHelp(helpcmd::Context, context);
  });
}

}  // namespace pc::app
