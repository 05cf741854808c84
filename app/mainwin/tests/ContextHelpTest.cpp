/*
 * Checks the help the main window gives: the line of text that follows the focus, the topic that
 * F1 asks for, and the pages those topic numbers open. A fake help engine records each request, so
 * pressing F1 opens nothing and topicsAsked() can list the numbers in order. Other tests cover
 * what else happens as a field takes the focus, such as proposing an addressee or selecting the
 * text so that typing replaces it. The last test gathers the window's topic numbers and checks
 * each against the help pages in the program folder.
 */
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <filesystem>
#include <set>

#include "app/mainwin/tests/EditingFixture.h"
#include "common/qt/HelpContext.h"
#include "common/qt/clsHelpDialog.h"
#include "common/tests/qt/RecordingServices.h"
#include "common/tests/support/DocumentReaders.h"
#include "common/tests/support/FileText.h"

namespace pc::app {
namespace {

using namespace testing;

class ContextHelpTest : public EditingTest {
 protected:
  // The window is loaded first because InitialiseHelp() is given a pointer to it.
  void SetUp() override {
    loadShown();
    state.HelpInterface = std::make_unique<clsHelpDialog>();
    state.HelpInterface->InitialiseHelp(window.get(), (programFolder() / "help").string());
  }
  QString helpLine() const { return window->lblHelp()->text(); }
  // The context numbers F1 asked the help for, in order.
  std::vector<int32_t> topicsAsked() const {
    std::vector<int32_t> topics;
    for (const auto& call : help.calls) {
      EXPECT_EQ(call.command, helpcmd::Context);
      // std::get throws if the request carries anything but a number, so a request by keyword
      // would end the test here.
      topics.push_back(std::get<int32_t>(call.data));
    }
    return topics;
  }
  // The key goes to whichever widget has the focus, so a test must put the focus in a field before
  // calling this.
  void pressF1() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); }

  // Declared before helpServices, which keeps its address. Members are destroyed in reverse order,
  // so the fake engine is still there while the services are being restored.
  pc::testing::FakeHelpEngine help;
  ScopedWindowServices helpServices{WindowServices{.help = &help}};
};

TEST_F(ContextHelpTest, TheHelpLineFollowsTheFocus) {
  click("cmdAdd");
  focus("txtSurname");
  EXPECT_EQ(helpLine(), "The claimant's surname");
  focus("dtpDoC");
  EXPECT_EQ(helpLine(),
            "This is the date that the calculation is based on - to compare results with firgures from VORNA you "
            "should use the same date they have used");
  focus("cmdSave");
  EXPECT_EQ(helpLine(), "Click here to save your entry");
  // A control without a help text must clear the line; otherwise the text of the Save button would
  // remain from the step before.
  focus("picEditButtons");
  EXPECT_EQ(helpLine(), "");
  EXPECT_EQ(control("qcboSex")->toolTip(), "Miner's sex (required)");
}

// The date dtpDoLCIA is shared by two layouts, so its topic depends on the last employer: 2207
// with code 2 and 2212 with code 3. The first number, 2203, belongs to the employer list itself.
TEST_F(ContextHelpTest, F1AsksForTheTopicOfTheFocusedField) {
  click("cmdAdd");
  focus("qcboLastEmployer");
  pressF1();
  window->RequestTab(1);
  combo("qcboLastEmployer")->setBoundID(2);
  date("dtpDoLCIA")->setFocus();
  pressF1();
  combo("qcboLastEmployer")->setBoundID(3);
  date("dtpDoLCIA")->setFocus();
  pressF1();
  EXPECT_EQ(topicsAsked(), (std::vector<int32_t>{2203, 2207, 2212}));
  EXPECT_EQ(helpContextOf(window.get()), 2000);
}

TEST_F(ContextHelpTest, TheReadOnlyBoxesTakeTheFocusByAClickButTabPassesThemBy) {
  const struct {
    const char* box;
    const char* line;
  } boxes[] = {
      {"txtID", "Unique ID for this record - set automatically"},
      {"txtCalcDate", "The date the dust apportionment calculation was done"},
      {"txtEngineVersion", "The version of the dust model calculator used to calculate dust apportionment"},
      {"txtDustDataversion", "The version of the dust model data used to calculate dust apportionment"},
  };
  click("cmdAdd");
  for (const auto& b : boxes) {
    QTest::mouseClick(control(b.box), Qt::LeftButton);
    // Lets the window finish its work on the focus change before the focus and the help line are
    // read.
    QApplication::processEvents();
    EXPECT_TRUE(hasFocus(b.box)) << b.box;
    EXPECT_EQ(helpLine(), b.line) << b.box;
    pressF1();
  }
  EXPECT_EQ(topicsAsked(), (std::vector<int32_t>{2080, 2082, 2083, 2084}));

  // Tab from the surname goes past the editable quantum box, which sits
  // among them, and never stops in one of the four.
  focus("txtSurname");
  // Shows that the Tab walk really went through the area of the read-only boxes. Without it, a
  // walk that never came near them would pass as well.
  bool passedQuantum = false;
  for (int i = 0; i < 40; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    passedQuantum = passedQuantum || hasFocus("txtQuantumPercent");
    for (const auto& b : boxes) EXPECT_FALSE(hasFocus(b.box)) << b.box << " after " << i + 1 << " Tabs";
  }
  EXPECT_TRUE(passedQuantum);
}

TEST_F(ContextHelpTest, TheAddresseeAndSalutationProposeTheClaimantsName) {
  click("cmdAdd");
  edit("txtTitle")->setText("Mr");
  edit("txtFirstname")->setText("John");
  edit("txtSurname")->setText("Smith");
  focus("txtAddressee");
  EXPECT_EQ(edit("txtAddressee")->text(), "Mr John Smith");
  // The proposed text counts as a change by the user, so the bound field is marked as changed
  // although nobody typed in it.
  EXPECT_TRUE(window->bound("txtAddressee")->changed());
  focus("txtSalutation");
  EXPECT_EQ(edit("txtSalutation")->text(), "Mr Smith");

  // An edited text is left alone; an empty title drops out.
  edit("txtAddressee")->setText("J Smith Esq");
  // With the title gone, the proposed salutation must be "Smith" without a leading space. The
  // addressee already has a text, so it gets no new proposal.
  edit("txtTitle")->clear();
  edit("txtSalutation")->clear();
  focus("txtAddressee");
  EXPECT_EQ(edit("txtAddressee")->text(), "J Smith Esq");
  focus("txtSalutation");
  EXPECT_EQ(edit("txtSalutation")->text(), "Smith");
}

// The default that appears as the focus arrives is selected, so what the
// user types replaces it, whether the focus came by Tab or by a click.
TEST_F(ContextHelpTest, TypingIntoAProposedAddresseeOrSalutationReplacesIt) {
  struct Case {
    const char* field;
    const char* before;    // the field Tab leaves to reach it
    const char* proposed;  // the default that appears
  };
  const Case cases[] = {
      {"txtAddressee", "txtPostcode", "Mr Sean Obrien"},
      {"txtSalutation", "txtAddressee", "Mr Obrien"},
  };
  const auto typeInto = [this](const char* name, const char* text) {
    QTest::mouseClick(edit(name), Qt::LeftButton);
    QTest::keyClicks(edit(name), QString::fromLatin1(text));
  };
  // Two fields, each reached by Tab and by a click, make four runs. Each starts a new record and
  // cancels it at the end, so no text carries over to the next.
  for (const bool byClick : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.field) + (byClick ? " by a click" : " by Tab"));
      click("cmdAdd");
      typeInto("txtTitle", "Mr");
      typeInto("txtFirstname", "Sean");
      typeInto("txtSurname", "Obrien");
      // Both boxes are emptied because a default is proposed only for an empty field.
      edit("txtAddressee")->clear();
      edit("txtSalutation")->clear();
      if (byClick) {
        QTest::mouseClick(edit(c.field), Qt::LeftButton);
      } else {
        QTest::mouseClick(edit(c.before), Qt::LeftButton);
        QTest::keyClick(edit(c.before), Qt::Key_Tab);
      }
      QApplication::processEvents();  // the window's own work before the next key
      ASSERT_TRUE(hasFocus(c.field));
      EXPECT_EQ(edit(c.field)->text().toStdString(), c.proposed);
      // The whole proposal must be selected. If only the cursor were placed in it, the typed "Mr S
      // Obrien" would be added to the proposal and not take its place.
      EXPECT_EQ(edit(c.field)->selectedText().toStdString(), c.proposed);
      QTest::keyClicks(QApplication::focusWidget(), "Mr S Obrien");
      EXPECT_EQ(edit(c.field)->text().toStdString(), "Mr S Obrien");
      click("cmdCancel");
    }
  }
}

TEST_F(ContextHelpTest, TheLifeExpectancyNumbersSelectTheirTextOnFocus) {
  click("cmdAdd");
  window->RequestTab(1);
  focus("txtImpC");
  EXPECT_EQ(edit("txtImpC")->selectedText(), "0");
  // Typing 7 over the selected "0" must leave "7"; with no selection the result would be "07" or
  // "70".
  QTest::keyClicks(edit("txtImpC"), "7");
  EXPECT_EQ(edit("txtImpC")->text(), "7");
}

// Every number the window hands out opens a page of the shipped help.
TEST_F(ContextHelpTest, EveryContextNumberHasAHelpPage) {
  // A set, since several controls may share a topic and each page needs to be checked only once.
  std::set<int32_t> numbers;
  // A widget without the property gives 0, which the condition below skips. The menu actions are
  // not widgets and need the second search, and the window itself is added separately because
  // findChildren returns only what is below it.
  for (QWidget* w : window->findChildren<QWidget*>())
    if (const int32_t n = w->property("HelpContextID").toInt()) numbers.insert(n);
  for (QAction* a : window->menuBar()->findChildren<QAction*>())
    if (const int32_t n = a->property("HelpContextID").toInt()) numbers.insert(n);
  numbers.insert(helpContextOf(window.get()));
  // Both layouts' numbers of the shared leaving dates.
  combo("qcboLastEmployer")->setBoundID(3);
  for (const char* name : {"dtpDoLCIA", "dtpDoLCIE"}) numbers.insert(helpContextOf(control(name)));
  // A lower bound, so that the test cannot pass merely because the searches found few or no
  // numbers.
  EXPECT_GE(numbers.size(), 140u);
  // One reader for every page: its words name the page it stumbled on.
  std::vector<std::string> lint{"xmllint", "--html", "--noout"};
  for (int32_t n : numbers) {
    const auto page = programFolder() / "help" / (std::to_string(n) + ".html");
    ASSERT_TRUE(std::filesystem::is_regular_file(page)) << n;
    lint.push_back(page.string());
  }
  // With --noout, xmllint prints nothing for a page it can read without complaint, so empty output
  // means that every page parsed. The tool must be installed where the tests run.
  const auto linted = pc::testing::runProgram(lint, folder.path());
  EXPECT_EQ(linted.out + linted.err, "");
  // A page as the list of topics writes it, quotes and all.
  const auto salutation = fileText(programFolder() / "help" / "2067.html");
  EXPECT_NE(salutation.find("<title>Salutation</title>"), std::string::npos) << salutation;
  EXPECT_NE(salutation.find("Text to go after &quot;Dear&quot; in a letter - e.g. Mr Bloggs"), std::string::npos);
}

}  // namespace
}  // namespace pc::app
