/*
 * Drives the options window through its real controls, with fakes that record the file dialogs,
 * help calls and message boxes. The fixture fills the program state, frmOptions is built from it,
 * and Okay or the update button writes the entries back to that state and the settings file, while
 * Cancel and Escape drop them. Two table-driven suites run one body over the possible changes and
 * over the Browse buttons. The tests with QtOptionsWindow go through the caller's side, where a
 * modal call blocks until the window is closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/shell/SettingsFile.h"
#include "app/shell/frmOptions.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "common/core/Text.h"
#include "common/core/clsINI2.h"
#include "common/qt/HelpContext.h"
#include "common/qt/HelpTopics.h"
#include "common/qt/WindowServices.h"
#include "common/tests/qt/RecordingServices.h"
#include "controls/combo/QCombo.h"
#include "controls/core/ControlServices.h"
#include "controls/core/FieldValidation.h"

namespace pc::app::testing {
namespace {

using pc::testing::FakeFileDialogs;
using pc::testing::FakeHelpEngine;

// Gives each test the same starting settings and installs the fake services for as long as the
// test lives. A test that needs other settings changes the state before open(), because the window
// takes its contents from the state when it is made.
class OptionsWindow : public ::testing::Test, public ProgramFixture {
 protected:
  OptionsWindow()
      : window_(WindowServices{.fileDialogs = &dialogs, .help = &help}),
        controls_(Services{&clock, &messages}, WindowServices{.fileDialogs = &dialogs, .help = &help}) {
    // The file starts empty, so any line a test finds in it later was written by the window.
    state.IniPath = writeFile("ZORIQPC.INI", "");
    IniSettings& s = state.Settings;
    s.Database = inFolder("ZORIQ.MDB");
    s.PensionDatabase = inFolder("PENDATA.MDB");
    s.HTMLFile = inFolder("QVRPENL.HTM");
    // The stored number is one more than the list index: 2 shows the second entry, Scotland, and
    // choosing index 0 stores 1.
    s.Jurisdiction = 2;
    s.LastEmployer = 3;
    s.RTFTables = true;
    s.AutoCalc = false;
    s.Detail = true;
    state.HelpFile = inFolder("help");
  }

  // The window as its caller opens it.
  std::unique_ptr<frmOptions> open() { return std::make_unique<frmOptions>(state); }
  // Selecting everything first makes the typed keys replace the old text instead of adding to it.
  static void type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
  }

  // Declared before the two scoped services that hold their addresses. Members are destroyed in
  // reverse order, so the services go first and never point at a dead fake.
  FakeFileDialogs dialogs;
  FakeHelpEngine help;

 private:
  ScopedWindowServices window_;
  controls::ScopedHostServices controls_;
};

TEST_F(OptionsWindow, ShowsTheSettings) {
  state.CanUpdate = false;
  const auto window = open();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Options"));
  EXPECT_EQ(window->txtData()->text().toStdString(), inFolder("ZORIQ.MDB"));
  // A path can be longer than its box, so the tool tip has to carry the full text.
  EXPECT_EQ(window->txtData()->toolTip(), window->txtData()->text());
  EXPECT_EQ(window->txtPen()->text().toStdString(), inFolder("PENDATA.MDB"));
  EXPECT_EQ(window->txtSysIni()->text().toStdString(), state.IniPath);
  EXPECT_EQ(window->txtHTMLFile()->text().toStdString(), inFolder("QVRPENL.HTM"));
  EXPECT_EQ(window->cboJurisdiction()->currentText(), QStringLiteral("Scotland"));
  EXPECT_EQ(window->qcboLastEmployer()->Text(), "Contractor");
  // The count includes the empty entry, which sits at index 3.
  EXPECT_EQ(window->qcboLastEmployer()->ListCount(), 4);
  EXPECT_TRUE(window->chkRTFTables()->isChecked());
  EXPECT_FALSE(window->chkAutoCalc()->isChecked());
  // The window is not shown here, so isVisible would be false for every control. isHidden is true
  // only for a control that was itself hidden.
  EXPECT_TRUE(window->cmdUpdate()->isHidden());
  EXPECT_TRUE(window->cmdOK()->isDefault());
  EXPECT_FALSE(window->UpdateRequested());
}

TEST_F(OptionsWindow, OffersUpdatesOnlyWhenTheyCanBeAttempted) {
  state.CanUpdate = true;
  // The temporary window lives until the end of the statement, long enough to ask its button.
  EXPECT_FALSE(open()->cmdUpdate()->isHidden());
}

TEST_F(OptionsWindow, AJurisdictionWithoutAnEntrySelectsNoneAndTheLoadGoesOn) {
  // No entry stands for 7. The combo must end without a selection, and the controls checked below
  // must still be filled, which shows that the load did not stop at the jurisdiction.
  state.Settings.Jurisdiction = 7;
  state.CanUpdate = true;
  const auto window = open();
  EXPECT_EQ(window->cboJurisdiction()->currentIndex(), -1);
  EXPECT_EQ(window->qcboLastEmployer()->Text(), "Contractor");
  EXPECT_TRUE(window->chkRTFTables()->isChecked());
  EXPECT_FALSE(window->cmdUpdate()->isHidden());
  EXPECT_TRUE(messages.shown.empty());

  // Okay then keeps what the window showed, the jurisdiction as none.
  window->cmdOK()->click();
  // No selection is index -1, which the rule of index plus one turns into 0. The old 7 is
  // therefore not kept.
  EXPECT_EQ(state.Settings.Jurisdiction, 0);
  EXPECT_EQ(state.Settings.LastEmployer, 3);
  EXPECT_TRUE(state.Settings.RTFTables);
}

// One change in the window, and the flags Okay sets for it.
struct Change {
  // Becomes the last part of the test's name, so it has to be unique and made of letters and
  // digits.
  const char* name;
  // Applied to the open window just before Okay is clicked.
  std::function<void(frmOptions&)> make;
  bool restart;
  bool pensionPath;
};

class OptionsChange : public OptionsWindow, public ::testing::WithParamInterface<Change> {};

TEST_P(OptionsChange, SetsTheRestartFlagsOnlyForPathsThatDiffer) {
  // Both flags start as true, so the rows that expect false prove that Okay works the flags out
  // afresh and does not merely raise them.
  state.RestartNeeded = true;
  state.PensionPathChanged = true;
  const auto window = open();
  GetParam().make(*window);
  window->cmdOK()->click();
  EXPECT_EQ(state.RestartNeeded, GetParam().restart);
  EXPECT_EQ(state.PensionPathChanged, GetParam().pensionPath);
  EXPECT_EQ(window->result(), QDialog::Accepted);
}

// Each row makes one kind of change. A new claimant or settings path asks for a restart; a new
// pension path sets both flags. The HTML file is a path too, but changing it sets neither, just
// like the lists and check boxes.
INSTANTIATE_TEST_SUITE_P(
    Changes, OptionsChange,
    ::testing::Values(
        Change{"Nothing", [](frmOptions&) {}, false, false},
        Change{"HtmlFile", [](frmOptions& w) { w.txtHTMLFile()->setText("/tmp/x.htm"); }, false,
               false},
        Change{"Jurisdiction", [](frmOptions& w) { w.cboJurisdiction()->setCurrentIndex(0); },
               false, false},
        Change{"LastEmployer", [](frmOptions& w) { w.qcboLastEmployer()->setListIndex(0); },
               false, false},
        Change{"CheckBoxes",
               [](frmOptions& w) {
                 // Both boxes are turned away from the fixture's values, RTFTables true and
                 // AutoCalc false, so this row is a real change.
                 w.chkRTFTables()->setChecked(false);
                 w.chkAutoCalc()->setChecked(true);
               },
               false, false},
        Change{"CaseAndBlanksOnly",
               [](frmOptions& w) {
                 // Paths are compared without regard to case or outer blanks, so neither of these
                 // edits counts as another path.
                 w.txtData()->setText("  " + w.txtData()->text().toLower() + " ");
                 w.txtPen()->setText(w.txtPen()->text().toUpper());
               },
               false, false},
        Change{"ClaimantPath", [](frmOptions& w) { w.txtData()->setText("/other/ZORIQ.MDB"); },
               true, false},
        Change{"SettingsPath", [](frmOptions& w) { w.txtSysIni()->setText("/other/Z.INI"); }, true,
               false},
        Change{"PensionPath", [](frmOptions& w) { w.txtPen()->setText("/other/PENDATA.MDB"); },
               true, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(OptionsWindow, ALastEmployerNotInTheListKeepsTheFocusWithItsMessage) {
  const auto window = open();
  window->show();
  QApplication::setActiveWindow(window.get());
  // Keyboard focus is only given out in an active window. Without this wait focusWidget could be
  // null and the focus checks below would mean nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* lastEmployer = window->qcboLastEmployer();
  lastEmployer->setFocus();
  // The text goes into the combo's inner line edit, as if the user had typed it, and not through
  // the list, where only existing entries can be chosen.
  lastEmployer->innerBox()->lineEdit()->setText(QStringLiteral("Pit"));
  // Leaving the control is what brings up the check; the focus is then expected back in the combo.
  window->txtHTMLFile()->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].prompt, "Pit is not in the one of the available last employers");
  // The focus may rest on a part of the combo, such as its inner edit, so the test asks for inside
  // and not for the combo itself.
  EXPECT_TRUE(controls::isInside(QApplication::focusWidget(), lastEmployer));

  // A text matching an entry, case aside, is taken as that entry.
  lastEmployer->innerBox()->lineEdit()->setText(QStringLiteral("small mine"));
  window->txtHTMLFile()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), window->txtHTMLFile());
  EXPECT_EQ(lastEmployer->BoundID(), 2);
  // Still the one message from before: the accepted text added none.
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(OptionsWindow, OkayStoresTheEntriesAsTypedAndWritesTheFile) {
  const auto window = open();
  // Lower case with outer blanks is a different text but the same path. The test can thus expect
  // the exact text in the settings and still no restart.
  const QString data = "  " + window->txtData()->text().toLower() + " ";
  type(window->txtData(), data);
  type(window->txtHTMLFile(), "/tmp/Statement.htm");
  window->cboJurisdiction()->setCurrentIndex(0);
  window->qcboLastEmployer()->setListIndex(3);  // the empty entry
  window->chkAutoCalc()->setChecked(true);
  window->chkRTFTables()->setChecked(false);
  window->cmdOK()->click();

  const IniSettings& s = state.Settings;
  EXPECT_EQ(s.Database, data.toStdString());
  EXPECT_EQ(s.HTMLFile, "/tmp/Statement.htm");
  EXPECT_EQ(s.Jurisdiction, 1);
  // The empty entry is stored as 0, although its index is 3: the last employer goes by the entry's
  // ID and not by its position.
  EXPECT_EQ(s.LastEmployer, 0);
  EXPECT_TRUE(s.AutoCalc);
  EXPECT_FALSE(s.RTFTables);
  EXPECT_FALSE(state.RestartNeeded);
  clsINI2 written;
  written.setIniFileName(state.IniPath);
  // The blanks survive in the settings object but not in the file, where the value read back is
  // the trimmed path.
  EXPECT_EQ(written.GetIniKey({}, "Data", "Database"), text::trim(data.toStdString()));
  // These are compared as whole lines, which also fixes how the file spells them: True and False
  // for the check boxes, plain numbers for the lists.
  const auto lines = settingsLines();
  for (const std::string& line : {std::string("HTMLFile=/tmp/Statement.htm"),
                                  std::string("Jurisdiction=1"), std::string("LastEmployer=0"),
                                  std::string("AutoCalc=True"), std::string("RTFTables=False")})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OptionsWindow, CheckForUpdatesAfterAPensionPathChangeSetsBothFlags) {
  state.CanUpdate = true;
  const auto window = open();
  window->txtPen()->setText("/other/PENDATA.MDB");
  // Okay is never clicked. The update button stores the entries and sets the flags itself, so an
  // update does not lose what was typed.
  window->cmdUpdate()->click();
  EXPECT_TRUE(window->UpdateRequested());
  EXPECT_TRUE(state.PensionPathChanged);
  EXPECT_TRUE(state.RestartNeeded);
  EXPECT_EQ(state.Settings.PensionDatabase, "/other/PENDATA.MDB");
}

TEST_F(OptionsWindow, CancelStoresNothing) {
  const std::string before = fileText(state.IniPath);
  // A copy, because the window works on state.Settings itself and a reference would compare the
  // object with itself.
  const IniSettings settings = state.Settings;
  // A restart still due from an earlier change has to outlast a Cancel.
  state.RestartNeeded = true;
  const auto window = open();
  window->txtData()->setText("/other/ZORIQ.MDB");
  window->txtSysIni()->setText("/other/Z.INI");
  window->chkAutoCalc()->setChecked(true);
  window->cboJurisdiction()->setCurrentIndex(0);
  window->cmdCancel()->click();
  EXPECT_EQ(window->result(), QDialog::Rejected);
  EXPECT_EQ(state.Settings.Database, settings.Database);
  EXPECT_EQ(state.Settings.Jurisdiction, settings.Jurisdiction);
  EXPECT_FALSE(state.Settings.AutoCalc);
  EXPECT_EQ(state.IniPath, inFolder("ZORIQPC.INI"));
  EXPECT_TRUE(state.RestartNeeded);
  EXPECT_EQ(fileText(state.IniPath), before);
}

TEST_F(OptionsWindow, ASettingsFileThatCannotBeWrittenIsReportedTwiceAndTheWindowCloses) {
  const auto window = open();
  // Nothing creates GONE.INI, and the missing file is what makes the write fail.
  window->txtSysIni()->setText(QString::fromStdString(inFolder("GONE.INI")));
  window->cmdOK()->click();
  // The first message comes from the writing and names the step, the second is the summary for the
  // user. The new path and the restart flag stay set all the same, and the window closes as
  // accepted, so a failed write does not undo Okay.
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_TRUE(messages.shown[0].prompt.starts_with("An error occurred writing INI while: \n"));
  EXPECT_EQ(messages.shown[1].prompt, "Error saving user settings");
  EXPECT_EQ(state.IniPath, inFolder("GONE.INI"));
  EXPECT_TRUE(state.RestartNeeded);
  EXPECT_EQ(window->result(), QDialog::Accepted);
}

// The Browse buttons: what each asks of the file dialog.
struct Browse {
  const char* name;
  // Pointers to the window's accessors let one test body press any of the buttons and look at the
  // box that belongs to it.
  QPushButton* (frmOptions::*button)() const;
  QLineEdit* (frmOptions::*box)() const;
  const char* title;
  const char* extension;
  std::vector<FileFilterPair> filters;
  // False only for the HTML file, whose name may be chosen before there is such a file.
  bool mustExist;
};

class BrowseButton : public OptionsWindow, public ::testing::WithParamInterface<Browse> {};

TEST_P(BrowseButton, PutsTheChosenFileInItsBox) {
  const auto window = open();
  QLineEdit* box = ((*window).*GetParam().box)();
  // Taken before the click, because the dialog must start from the file the box held then.
  const std::string before = box->text().toStdString();
  dialogs.answer = {.accepted = true, .files = {"/chosen/FILE"}, .filterIndex = 1};
  ((*window).*GetParam().button)()->click();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  const FileDialogRequest& asked = dialogs.requests[0];
  EXPECT_FALSE(asked.save);
  EXPECT_EQ(asked.owner, window.get());
  EXPECT_EQ(asked.title, GetParam().title);
  EXPECT_EQ(asked.initialFile, before);
  EXPECT_EQ(asked.defaultExtension, GetParam().extension);
  EXPECT_EQ(asked.filters, GetParam().filters);
  EXPECT_EQ(asked.filterIndex, 1);
  EXPECT_EQ(asked.fileMustExist, GetParam().mustExist);
  EXPECT_FALSE(asked.multiSelect);
  EXPECT_EQ(box->text(), QStringLiteral("/chosen/FILE"));
  // The tool tip has to follow the text, or it would go on showing the old path.
  EXPECT_EQ(box->toolTip(), QStringLiteral("/chosen/FILE"));

  // A cancelled dialog changes nothing.
  dialogs.answer = {};
  ((*window).*GetParam().button)()->click();
  EXPECT_EQ(box->text(), QStringLiteral("/chosen/FILE"));
}

// Where there are two filters, the program's own file names come first and every database second.
// Names that share a filter are parted by semicolons. The test compares the filters exactly, order
// and wording included.
INSTANTIATE_TEST_SUITE_P(Buttons, BrowseButton,
                         ::testing::Values(Browse{"Claimant",
                                                  &frmOptions::cmdBrowseData,
                                                  &frmOptions::txtData,
                                                  "Claimant Data Database",
                                                  "mdb",
                                                  {{"Claimant Data (ZORIQ.MDB; ZORIQPC.MDB)",
                                                    "ZORIQ.MDB;ZORIQPC.MDB"},
                                                   {"All Access databases (*.mdb)", "*.mdb"}},
                                                  true},
                                           Browse{"Pension",
                                                  &frmOptions::cmdBrowsePen,
                                                  &frmOptions::txtPen,
                                                  "Pension Data Database",
                                                  "mdb",
                                                  {{"Pension Data (PENDATA.MDB)", "PENDATA.MDB"},
                                                   {"All Access databases (*.mdb)", "*.mdb"}},
                                                  true},
                                           Browse{"Settings",
                                                  &frmOptions::cmdBrowseSysIni,
                                                  &frmOptions::txtSysIni,
                                                  "Calculator System INI",
                                                  "INI",
                                                  {{"INI Files (*.INI)", "*.INI"}},
                                                  true},
                                           Browse{"Html",
                                                  &frmOptions::cmdBrowseHTMLFile,
                                                  &frmOptions::txtHTMLFile,
                                                  "Temporary HTML File",
                                                  "HTM",
                                                  {{"HTML Files (*.HTM)", "*.HTM"}},
                                                  false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(OptionsWindow, F1ShowsTheTopicOfTheControlWithTheFocus) {
  const auto window = open();
  window->show();
  QApplication::setActiveWindow(window.get());
  window->chkAutoCalc()->setFocus();
  // The key goes to the window both times and only the focus differs, so the topics 1502 and 1512
  // must have been looked up from the focused control.
  QTest::keyClick(window.get(), Qt::Key_F1);
  window->txtPen()->setFocus();
  QTest::keyClick(window.get(), Qt::Key_F1);
  ASSERT_EQ(help.calls.size(), 2u);
  EXPECT_EQ(help.calls[0].helpFile, inFolder("help"));
  EXPECT_EQ(help.calls[0].command, helpcmd::Context);
  EXPECT_EQ(help.calls[0].data, HelpData(1502));
  EXPECT_EQ(help.calls[1].data, HelpData(1512));
}

TEST_F(OptionsWindow, EveryHelpContextHasAPage) {
  const auto window = open();
  const HelpTopics topics(PC_HELP_PAGES_DIR);
  // Starts with the window's own context; the loop adds each child that has the HelpContextID
  // property. For a child without it property() returns an invalid value, and the child is
  // skipped. A new control with a context changes the count below and needs a help page.
  std::vector<int32_t> contexts{helpContextOf(window.get())};
  for (const QWidget* child : window->findChildren<QWidget*>())
    if (child->property("HelpContextID").isValid()) contexts.push_back(helpContextOf(child));
  EXPECT_EQ(contexts.size(), 15u);  // the window and its fourteen controls
  for (const int32_t context : contexts) EXPECT_NO_THROW(topics.topicPage(context)) << context;
}

TEST_F(OptionsWindow, TheModalWindowTellsItsCallerWhetherAnUpdateWasAskedFor) {
  state.CanUpdate = true;
  QtOptionsWindow host(state);
  for (const bool update : {false, true}) {
    // ShowOptions(true) does not return while the window is open, so the click is queued
    // beforehand. The timer fires in the window's own event loop, once it is the active modal
    // widget.
    QTimer::singleShot(0, [update] {
      auto* window = dynamic_cast<frmOptions*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr);
      (update ? window->cmdUpdate() : window->cmdOK())->click();
    });
    EXPECT_EQ(host.ShowOptions(true), update);
  }
}

TEST_F(OptionsWindow, OpensModallyOrAloneAsItsCallerAsks) {
  QtOptionsWindow host(state);
  // Modal: the call returns once the user has closed the window.
  bool wasModal = false;
  // Capturing by reference is sound here because the callback runs before ShowOptions returns. The
  // flag stays false if no modal options window was found.
  QTimer::singleShot(0, [&] {
    auto* window = dynamic_cast<frmOptions*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    wasModal = true;
    window->txtData()->setText("/other/ZORIQ.MDB");
    window->cmdOK()->click();
  });
  host.ShowOptions(true);
  EXPECT_TRUE(wasModal);
  EXPECT_EQ(state.Settings.Database, "/other/ZORIQ.MDB");

  // Not modal: the call returns with the window open, and it goes when closed.
  host.ShowOptions(false);
  // A QPointer turns null when its widget is deleted, which is how the end of the window is seen
  // below.
  QPointer<frmOptions> open;
  // ShowOptions returns no window, so it is looked for among the top-level ones. Asking for a
  // visible one passes over any that is already closed.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* options = dynamic_cast<frmOptions*>(window); options && options->isVisible())
      open = options;
  ASSERT_FALSE(open.isNull());
  EXPECT_FALSE(open->isModal());
  open->cmdCancel()->click();
  // The deletion is only posted as an event, and no event loop is running here to deliver it, so
  // it is sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull());
}

TEST_F(OptionsWindow, EscapeIsCancel) {
  const auto window = open();
  window->show();
  window->txtData()->setText("/other/ZORIQ.MDB");
  // QDialog answers Escape with reject, so the changed path must not reach the settings.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_EQ(window->result(), QDialog::Rejected);
  EXPECT_EQ(state.Settings.Database, inFolder("ZORIQ.MDB"));
}

}  // namespace
}  // namespace pc::app::testing
