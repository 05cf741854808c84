// The main window's links outside the program, driven on the real window
// offscreen over the real engine: Send and Send to support with a recording
// mail command, Run tests into a real test-results file, and Run in Excel
// over a recording spreadsheet program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenuBar>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>

#include "app/excel/ExcelInterface.h"
#include "app/excel/tests/FakeSpreadsheet.h"
#include "app/mail/CommandMailClient.h"
#include "app/mail/StatementMail.h"
#include "app/mail/tests/FakeMailCommand.h"
#include "app/mainwin/EngineBinding.h"
#include "app/mainwin/MainMenus.h"
#include "app/mainwin/OfficeLinksPart.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "app/db/tests/ClaimantFiles.h"
#include "common/core/clsINI2.h"
#include "common/qt/QtScreenPointer.h"
#include "common/qt/WindowServices.h"
#include "common/qt/clsMousePointer.h"
#include "controls/combo/QCombo.h"

namespace pc::app {
namespace {

using claimantdb::testing::columnTexts;
using claimantdb::testing::scalar;
using pc::testing::fileText;
using pc::testing::ScopedEnv;
using testing::programFolder;

// Claimant 1 calculates; claimant 2 fails validation (no date of birth).
constexpr const char* kTwoClaimants =
    "INSERT INTO CLAIMANT (ID, TITLE, SURNAME, FIRSTNAME, REF, SEX, JURISDICTION, RECOVERABLEQUANTUM, CALCDATE) "
    "VALUES "
    "(1, 'Mr', 'Smithson', 'Alan', 'S/1042', 'Male', 1, 100, '2008-11-01');"
    "INSERT INTO CLAIMANT (ID, SURNAME, FIRSTNAME, RECOVERABLEQUANTUM) VALUES (2, 'Jones', 'Bert', 100);"
    "INSERT INTO PENSIONDATA (CLAIMANTID, BIRTHDATE, CALCBASEDATE, LASTEMPLOYER, GRADE, LEFTDUETOCOPD, MPSSERVICE, "
    "ENTERMPSDATE, LEFTMPSDATE, MARRIED, SPOUSEALIVE, SPOUSEBIRTHDATE, DECEASED, STRIKE, DEFAULTSTRIKE, COMORBIDPCT) "
    "VALUES (1, '1950-03-04', '2009-01-04', 1, 'Face Worker', 1, -1, '1966-04-01', '1993-10-15', 1, 1, "
    "'1952-07-19', 0, -1, -1, 100);"
    "INSERT INTO PENSIONDATA (CLAIMANTID, CALCBASEDATE, LASTEMPLOYER, GRADE, LEFTDUETOCOPD, MPSSERVICE) "
    "VALUES (2, '2009-01-04', 1, 'Face Worker', 1, -1);";

class OfficeCommands : public ::testing::Test, public testing::MainWindowFixture {
 protected:
  OfficeCommands() {
    state.Settings.HTMLFile = inFolder("QVRPENL.HTM");
    state.Settings.MailCommand = mail.command();
  }

  // Start-up's steps for the links, then the window's load.
  bool loadWithLinks() {
    links.SetupOutlookLink();
    return load();
  }

  // Two claimants, and an MPS model that takes the claimant's name.
  bool loadWithTheMpsModel() {
    runSql(kTwoClaimants);
    pc::testing::writeFile(folder / "mps.fods", "model");
    pc::testing::writeFile(folder / "ZORIQPC.INI",
                           "[Excel]\nExcelModel=" + inFolder("mps.fods") + "\nRangeClaimantName=Input!B2\n");
    clsINI2 ini;
    ini.setIniFileName(inFolder("ZORIQPC.INI"));
    links.ReadExcelSections(ini);
    return loadWithLinks();
  }

  QAction* item(const char* name) { return &findMenuAction(*window->menuBar(), name); }

  ScopedEnv tmp_{"TMPDIR", folder.path().string()};
  testing::FakeMailCommand mail{folder.path()};
  testing::SpreadsheetLog sheets;
  OfficeLinksPart links{state, mailCommandOf(state), testing::fakeOffice(sheets)};
};

TEST_F(OfficeCommands, SendToSupportAttachesTheHtmlStatementAddressedToSupport) {
  runSql(kTwoClaimants);
  state.Settings.Detail = true;
  ASSERT_TRUE(loadWithLinks());
  EXPECT_TRUE(item("mnuFileSend")->isEnabled());
  EXPECT_TRUE(item("mnuFileSendSupport")->isEnabled());
  item("mnuFileSendSupport")->trigger();

  const auto args = mail.arguments();
  ASSERT_EQ(args.size(), 6u);
  EXPECT_EQ(args[0], "--utf8");
  EXPECT_EQ(args[1], "--subject");
  EXPECT_EQ(args[2], "Output from ZORIQ Pension Loss Calculator");
  EXPECT_EQ(args[3], "--attach");
  const std::filesystem::path attached = args[4];
  EXPECT_EQ(attached.filename(), "Output from ZORIQ Pension Loss Calculator.htm");
  EXPECT_EQ(args[5], "pension.support@example.org");
  const std::string statement = window->engine()->objPCalc()->ReturnAllOutput(true, OM_HTML);
  EXPECT_FALSE(statement.empty());
  EXPECT_EQ(fileText(attached), statement);
  EXPECT_EQ(fileText(state.Settings.HTMLFile), statement);
}

TEST_F(OfficeCommands, SendPassesNoAddress) {
  runSql(kTwoClaimants);
  ASSERT_TRUE(loadWithLinks());
  item("mnuFileSend")->trigger();
  const auto args = mail.arguments();
  ASSERT_EQ(args.size(), 5u);
  EXPECT_EQ(args[3], "--attach");
}

TEST_F(OfficeCommands, AnAddressThatIsNotPlainStartsNothing) {
  runSql(kTwoClaimants);
  ASSERT_TRUE(loadWithLinks());
  for (const char* address : {"-x@y", "a b@example.org"}) {
    messages.shown.clear();
    StatementMail send({state, MainErrorSource, [this] { return window->engine()->objPCalc(); },
                        [] { return true; }, [] {}});
    EXPECT_ANY_THROW(send.SendOutputByEmail(address));
    EXPECT_FALSE(mail.started()) << address;
    ASSERT_FALSE(messages.shown.empty()) << address;
    EXPECT_NE(messages.shown[0].prompt.find("Not a plain e-mail address"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(state.Settings.HTMLFile));
}

TEST_F(OfficeCommands, WithoutAMailCommandBothSendItemsAreDisabled) {
  state.Settings.MailCommand = inFolder("no-such-command");
  ASSERT_TRUE(loadWithLinks());
  EXPECT_FALSE(item("mnuFileSend")->isEnabled());
  EXPECT_FALSE(item("mnuFileSendSupport")->isEnabled());
}

TEST_F(OfficeCommands, AFailedCalculationWritesAndStartsNothing) {
  runSql(kTwoClaimants);
  ASSERT_TRUE(loadWithLinks());
  window->datClaimant()->moveLast();
  messages.shown.clear();
  item("mnuFileSend")->trigger();
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().prompt, "Cannot email output as calculation failed");
  EXPECT_EQ(messages.shown.back().title, "Send output by email");
  EXPECT_FALSE(mail.started());
  EXPECT_FALSE(std::filesystem::exists(state.Settings.HTMLFile));
}

TEST_F(OfficeCommands, AStatementThatCannotBeWrittenIsNotMailed) {
  runSql(kTwoClaimants);
  state.Settings.HTMLFile = inFolder("no-such-folder/QVRPENL.HTM");
  ASSERT_TRUE(loadWithLinks());
  item("mnuFileSend")->trigger();
  EXPECT_FALSE(mail.started());
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_NE(messages.shown.back().prompt.find("Main Form:mnuFileSend_Click"), std::string::npos)
      << messages.shown.back().prompt;
}

// Run tests: the question, and a run over a real test-results file.
class TestRuns : public OfficeCommands {
 protected:
  TestRuns() {
    std::filesystem::copy_file(programFolder() / "TESTRESULTS.MDB", folder / "TESTRESULTS.MDB");
    state.Settings.TestResults = inFolder("TESTRESULTS.MDB");
  }
  std::string results(const std::string& sql) { return scalar(folder / "TESTRESULTS.MDB", sql); }

  // A row of an earlier run, claimant 99, in each table committed() reads.
  void addEarlierResults() {
    for (const char* table : kWatchedTables)
      claimantdb::testing::runSql(folder / "TESTRESULTS.MDB",
                                  std::string("INSERT INTO ") + table + " (CLAIMANTID) VALUES (99)");
  }

  // The claimants that some of the tables hold as another program reads
  // the file now, "VALIDATION:1,2 MAIN:1 ...": the first table a claimant
  // fills, engine tables, and the last it fills.
  std::string committed() {
    std::string seen;
    for (const char* table : kWatchedTables)
      seen += std::string(seen.empty() ? "" : " ") + table + ":" +
              results(std::string("SELECT IFNULL(group_concat(CLAIMANTID), '') FROM (SELECT CLAIMANTID FROM ") +
                      table + " ORDER BY CLAIMANTID)");
    return seen;
  }
  static constexpr const char* kWatchedTables[] = {"VALIDATION", "MAIN", "CISERPSACTUAL", "CISERPSLOSTYEARS",
                                                    "EXCELMPS"};

  // The MPS model over a fake spreadsheet program, its cells giving a value
  // for each column of EXCELMPS (one an error value).
  void useTheMpsModel(std::shared_ptr<SpreadsheetOffice> office) {
    state.ExcelModelMPS = std::make_shared<ExcelInterface>(state, std::move(office));
    state.ExcelModelMPS->setExcelModel("/models/mps.fods");
    state.ExcelModelMPS->setRange(ModelCell::ClaimantName, "Input!B2");
    sheets.cells["SUMMARY!TOTAL"] = {Variant(1234.5), false};
    sheets.cells["Calc!B4"] = {Variant(), true};
    sheets.cells["SUMMARY!Name"] = {Variant("Alan Smithson"), false};
  }
};

TEST_F(TestRuns, NoChangesNothing) {
  runSql(kTwoClaimants);
  claimantdb::testing::runSql(folder / "TESTRESULTS.MDB", "INSERT INTO MAIN (CLAIMANTID) VALUES (99)");
  ASSERT_TRUE(loadWithLinks());
  ASSERT_TRUE(item("mnuFileRunTests")->isVisible());
  messages.answer = mb::AnswerNo;
  item("mnuFileRunTests")->trigger();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].prompt, "Running tests will replace all previous test results in " +
                                          inFolder("TESTRESULTS.MDB") + "\nAre you sure you want to continue?");
  EXPECT_EQ(messages.shown[0].title, "Run tests");
  EXPECT_EQ(messages.shown[0].style, mb::YesNo | mb::Question | mb::DefaultButton2);
  EXPECT_EQ(results("SELECT COUNT(*) FROM MAIN"), "1");
}

TEST_F(TestRuns, AnEmptyRecordSetEmptiesTheTablesAndSaysSo) {
  claimantdb::testing::runSql(folder / "TESTRESULTS.MDB", "INSERT INTO MAIN (CLAIMANTID) VALUES (99)");
  ASSERT_TRUE(loadWithLinks());
  messages.answer = mb::AnswerYes;
  item("mnuFileRunTests")->trigger();
  ASSERT_EQ(messages.shown.size(), 3u);
  EXPECT_NE(messages.shown[1].prompt.find("Test run routine"), std::string::npos) << messages.shown[1].prompt;
  EXPECT_NE(messages.shown[1].prompt.find("Movingto first test record"), std::string::npos);
  EXPECT_EQ(messages.shown[2].prompt, "Test run complete");
  EXPECT_EQ(results("SELECT COUNT(*) FROM MAIN"), "0");
}

TEST_F(TestRuns, AFileWithoutOneOfTheTablesFailsTheSetUp) {
  runSql(kTwoClaimants);
  claimantdb::testing::runSql(folder / "TESTRESULTS.MDB", "DROP TABLE CISERPSLOST");
  addEarlierResults();
  ASSERT_TRUE(loadWithLinks());
  messages.shown.clear();
  window->RunTests();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].prompt.find("Test run routine"), std::string::npos);
  EXPECT_NE(messages.shown[0].prompt.find("Clearing old test results from table CISERPSLOST"), std::string::npos)
      << messages.shown[0].prompt;
  // The tables emptied before the missing one stay empty; the later ones keep their rows.
  EXPECT_EQ(committed(), "VALIDATION:99 MAIN: CISERPSACTUAL: CISERPSLOSTYEARS:99 EXCELMPS:99");
}

TEST_F(TestRuns, TwoClaimantsOneFailingValidation) {
  runSql(kTwoClaimants);
  useTheMpsModel(testing::fakeOffice(sheets));
  ASSERT_TRUE(loadWithLinks());
  messages.shown.clear();
  window->RunTests();
  for (const auto& box : messages.shown) ADD_FAILURE() << box;

  const auto file = folder / "TESTRESULTS.MDB";
  EXPECT_EQ(columnTexts(file, "SELECT CLAIMANTID FROM VALIDATION ORDER BY CLAIMANTID"),
            (std::vector<std::string>{"1", "2"}));
  const std::string failed = results("SELECT ValidateMsg FROM VALIDATION WHERE CLAIMANTID = 2");
  EXPECT_NE(failed, "NULL");
  EXPECT_FALSE(failed.empty());
  EXPECT_EQ(results("SELECT Reviewed FROM VALIDATION WHERE CLAIMANTID = 1"), "not yet");
  for (const char* table : {"MAIN", "OUTPUT", "MPSACTUAL", "MPSEXPECTED", "BCSSSACTUAL", "BCSSSEXPECTED",
                            "CMCPSACTUAL", "CMCPSEXPECTED", "SERPSACTUAL", "SERPSLOST", "CISERPSACTUAL",
                            "CISERPSLOST", "CISERPSLOSTYEARS", "EXCELMPS"})
    EXPECT_EQ(columnTexts(file, std::string("SELECT CLAIMANTID FROM ") + table),
              (std::vector<std::string>{"1"}))
        << table;
  EXPECT_EQ(results("SELECT COUNT(*) FROM EXCELBCSSS"), "0");

  EXPECT_EQ(results("SELECT ClaimantName FROM OUTPUT"), "Mr Alan Sm");
  EXPECT_EQ(results("SELECT DoD FROM OUTPUT"), "na");
  EXPECT_EQ(results("SELECT ADoD FROM OUTPUT"), "na");
  // The same total the silent calculation stored for the claimant.
  EXPECT_EQ(results("SELECT TOTALLOSS FROM MAIN"),
            scalar(folder / "ZORIQ.MDB", "SELECT TOTALLOSS FROM PENSIONRESULTS WHERE CLAIMANTID = 1"));
  EXPECT_EQ(results("SELECT typeof(NRD) || NRD FROM MPSACTUAL").substr(0, 4), "text");
  EXPECT_EQ(results("SELECT TOTAL FROM EXCELMPS"), "1234.5");
  EXPECT_EQ(results("SELECT Calc_B4 FROM EXCELMPS"), "NULL");
  EXPECT_EQ(results("SELECT SUMMARY_Name FROM EXCELMPS"), "Alan Smithson");
  // One spreadsheet program for the run, unattended, its workbook closed after the record.
  EXPECT_EQ(sheets.started, 1);
  EXPECT_EQ(sheets.calls.front(), "start unattended");
  EXPECT_EQ(sheets.writes.front(), "Input!B2=text:Mr Alan Smithson");
  EXPECT_EQ(sheets.calls.back(), "release");
  // The window shows the first record again.
  EXPECT_EQ(window->datClaimant()->recordset()->AbsolutePosition(), 0);
}

TEST_F(TestRuns, AColumnNamedAfterNoPropertyFailsItsRecordAndTheRunGoesOn) {
  runSql(kTwoClaimants);
  claimantdb::testing::runSql(folder / "TESTRESULTS.MDB", "ALTER TABLE MPSACTUAL ADD COLUMN NoSuchThing DOUBLE");
  ASSERT_TRUE(loadWithLinks());
  messages.shown.clear();
  window->RunTests();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].prompt.find("Error in test loop"), std::string::npos);
  EXPECT_NE(messages.shown[0].prompt.find("Writing field NoSuchThing to table MPSACTUAL"), std::string::npos)
      << messages.shown[0].prompt;
  EXPECT_EQ(results("SELECT COUNT(*) FROM MPSACTUAL"), "0");
  EXPECT_EQ(results("SELECT COUNT(*) FROM OUTPUT"), "1");
  EXPECT_EQ(results("SELECT COUNT(*) FROM VALIDATION"), "2");
}

// A living and a deceased claimant, both calculated: every value the run
// reads from the engine fits its column of the sample file, so nothing is
// reported and each claimant has a row in every engine table.
TEST_F(TestRuns, LivingAndDeceasedClaimantsAreWrittenWithNoMessage) {
  addCalculableClaimant();
  addSecondCalculableClaimant();
  runSql("UPDATE PENSIONDATA SET DECEASED = -1, DEATHDATE = '2005-06-07', DEATHDUETOCOPD = -1, "
         "IMPAIRCOPD = 25, IMPAIROTHER = 4 WHERE CLAIMANTID = 2");
  ASSERT_TRUE(loadWithLinks());
  messages.shown.clear();
  window->RunTests();
  for (const auto& box : messages.shown) ADD_FAILURE() << box;

  const auto file = folder / "TESTRESULTS.MDB";
  EXPECT_EQ(columnTexts(file, "SELECT CLAIMANTID || ':' || IFNULL(ValidateMsg, '') FROM VALIDATION "
                              "ORDER BY CLAIMANTID"),
            (std::vector<std::string>{"1:", "2:"}));
  for (const char* table : {"MAIN", "OUTPUT", "MPSACTUAL", "MPSEXPECTED", "BCSSSACTUAL", "BCSSSEXPECTED",
                            "CMCPSACTUAL", "CMCPSEXPECTED", "SERPSACTUAL", "SERPSLOST", "CISERPSACTUAL",
                            "CISERPSLOST", "CISERPSLOSTYEARS"})
    EXPECT_EQ(columnTexts(file, std::string("SELECT CLAIMANTID FROM ") + table + " ORDER BY CLAIMANTID"),
              (std::vector<std::string>{"1", "2"}))
        << table;
  // The statement's texts, as the statement shows them.
  EXPECT_EQ(results("SELECT ADoD FROM OUTPUT WHERE CLAIMANTID = 1"), "na");
  const std::string died = results("SELECT ADoD FROM OUTPUT WHERE CLAIMANTID = 2");
  EXPECT_NE(died.find("2005"), std::string::npos) << died;
  EXPECT_EQ(results("SELECT DoD FROM OUTPUT WHERE CLAIMANTID = 2"), died);
}

// Each claimant's rows are committed before the next claimant starts, and
// the old results are gone before the first: another program reading the
// file as each claimant starts sees every claimant before it.
TEST_F(TestRuns, EachClaimantIsCommittedBeforeTheNextStarts) {
  runSql(kTwoClaimants);
  useTheMpsModel(testing::fakeOffice(sheets));
  addEarlierResults();
  ASSERT_TRUE(loadWithLinks());
  std::map<std::string, std::string> seenAtStart;  // claimant -> committed() as the run came to it
  QObject watching;                                 // ends the watch with the test
  QObject::connect(window->datClaimant(), &RecordNavigator::reposition, &watching, [&] {
    seenAtStart.emplace(window->datClaimant()->recordset()->field("CLAIMANTID").toString(), committed());
  });
  messages.shown.clear();
  window->RunTests();
  for (const auto& box : messages.shown) ADD_FAILURE() << box;
  EXPECT_EQ(seenAtStart, (std::map<std::string, std::string>{
                             {"1", "VALIDATION: MAIN: CISERPSACTUAL: CISERPSLOSTYEARS: EXCELMPS:"},
                             {"2", "VALIDATION:1 MAIN:1 CISERPSACTUAL:1 CISERPSLOSTYEARS:1 EXCELMPS:1"},
                         }));
  EXPECT_EQ(committed(), "VALIDATION:1,2 MAIN:1 CISERPSACTUAL:1 CISERPSLOSTYEARS:1 EXCELMPS:1");
}

// A spreadsheet program whose process is killed when it opens the model
// for the `killAt`-th time, as a crash would end the run mid-claimant.
class KilledSpreadsheet : public testing::FakeSpreadsheet {
 public:
  KilledSpreadsheet(testing::SpreadsheetLog& log, int killAt) : FakeSpreadsheet(log, false), opensLeft_(killAt) {}
  void openWorkbook(const std::string& path) override {
    if (--opensLeft_ == 0) ::kill(::getpid(), SIGKILL);
    FakeSpreadsheet::openWorkbook(path);
  }

 private:
  int opensLeft_;  // opens until the kill
};

// A run killed while it writes the second claimant keeps the first, drops
// the half-written second, leaves a sound file, and the next run goes
// through on it.
TEST_F(TestRuns, AKilledRunKeepsTheClaimantsItFinished) {
  addCalculableClaimant();
  addSecondCalculableClaimant();
  addEarlierResults();
  useTheMpsModel(std::make_shared<SpreadsheetOffice>(
      [this](bool) { return std::make_unique<KilledSpreadsheet>(sheets, 2); }));
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The program of a case worker, until it is killed.
    if (loadWithLinks()) window->RunTests();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended with status " << status;

  EXPECT_EQ(results("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(committed(), "VALIDATION:1 MAIN:1 CISERPSACTUAL:1 CISERPSLOSTYEARS:1 EXCELMPS:1");

  useTheMpsModel(testing::fakeOffice(sheets));
  ASSERT_TRUE(loadWithLinks());
  messages.shown.clear();
  window->RunTests();
  for (const auto& box : messages.shown) ADD_FAILURE() << box;
  EXPECT_EQ(committed(), "VALIDATION:1,2 MAIN:1,2 CISERPSACTUAL:1,2 CISERPSLOSTYEARS:1,2 EXCELMPS:1,2");
  // After the run the file alone holds everything, in its own journal mode.
  EXPECT_FALSE(std::filesystem::exists(inFolder("TESTRESULTS.MDB-wal")));
  EXPECT_EQ(results("PRAGMA journal_mode"), "delete");
}

// The application's override cursor agrees with the program's pointer
// service: none for the normal pointer, else the shape of its code.
::testing::AssertionResult pointerAgrees() {
  const QCursor* cursor = QApplication::overrideCursor();
  const int32_t code = screenPointer().pointer();
  if (code == pointer::Default ? cursor == nullptr : cursor && cursor->shape() == cursorShapeOf(code))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the service shows pointer " << code << ", the application "
                                       << (cursor ? std::to_string(cursor->shape()) : std::string("none"));
}

// What the window does while a busy pointer is up leaves the pointer
// service and the screen agreeing, so the busy pointer of the next long
// operation shows.
TEST_F(TestRuns, TheWindowSetsTheNormalPointerThroughThePointerService) {
  const struct {
    const char* name;
    std::function<void(frmMAIN&)> act;
  } cases[] = {
      {"record move", [](frmMAIN& w) { w.datClaimant()->moveNext(); }},
      {"test run", [](frmMAIN& w) { w.RunTests(); }},
      {"close", [](frmMAIN& w) { w.close(); }},
  };
  addCalculableClaimant();
  addSecondCalculableClaimant();
  ASSERT_TRUE(loadWithLinks());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(pointerAgrees());
    {
      clsMousePointer operation;
      c.act(*window);
      EXPECT_TRUE(pointerAgrees());
    }
    EXPECT_TRUE(pointerAgrees());
    clsMousePointer next;
    EXPECT_EQ(screenPointer().pointer(), pointer::Hourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OfficeCommands, RunInExcelShowsTheModelAndLeavesItWithTheUser) {
  ASSERT_TRUE(loadWithTheMpsModel());
  ASSERT_TRUE(item("mnuToolsExcel")->isVisible());
  item("mnuToolsExcel")->trigger();
  for (const auto& box : messages.shown) ADD_FAILURE() << box;
  EXPECT_EQ(sheets.calls.at(0), "start for user");
  EXPECT_EQ(sheets.calls.at(1), "open " + inFolder("mps.fods"));
  EXPECT_EQ(sheets.writes.front(), "Input!B2=text:Mr Alan Smithson");
  EXPECT_EQ(std::count(sheets.calls.begin(), sheets.calls.end(), "close"), 0);
  EXPECT_EQ(sheets.calls.back(), "release");
}

TEST_F(OfficeCommands, RunInExcelGoesOnAfterACaseInputThatFailsWithWhatWasFilled) {
  ASSERT_TRUE(loadWithTheMpsModel());
  window->findChild<controls::QCombo*>("qcboGrade")->setText("No such grade");
  messages.shown.clear();
  item("mnuToolsExcel")->trigger();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].prompt.find("Setting grade for loss of earnings"), std::string::npos)
      << messages.shown[0].prompt;
  ASSERT_FALSE(sheets.writes.empty());
  EXPECT_EQ(sheets.writes.front(), "Input!B2=text:Mr Alan Smithson");
}

TEST_F(OfficeCommands, WithoutTheMPSModelRunInExcelIsHidden) {
  ASSERT_TRUE(loadWithLinks());
  EXPECT_FALSE(item("mnuToolsExcel")->isVisible());
  EXPECT_FALSE(item("mnuToolsSep2")->isVisible());
}

}  // namespace
}  // namespace pc::app
