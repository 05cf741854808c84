#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QPrinter>
#include <QTest>
#include <filesystem>
#include <regex>

#include "common/core/Text.h"
#include "common/qt/PreviewWidget.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "common/tests/qt/RecordingServices.h"
#include "common/tests/support/RunProgram.h"
#include "common/tests/support/ScreenServer.h"
#include "common/tests/support/FileText.h"
#include "common/tests/support/OrdinaryUser.h"
#include "pensiondata/tests/LoadMarkerFile.h"
#include "reports/frmShowReport.h"
#include "reports/ReportErrors.h"
#include "reports/ReportLimits.h"
#include "reports/tests/ReportTestSupport.h"

namespace pc::reports {
namespace {

using namespace testing;
using pc::testing::FakeFileDialogs;
using pc::testing::FakeShellService;
using pc::testing::RecordingMessageBox;
using pc::testing::ScopedEnv;

constexpr const char* kVersion = "60(01 Dec 2026)";

// Three reports over the sample data.
std::string threeReports() {
  return reportsXml(reportXml("Pensions", "SELECT WeeklyRate FROM StatePension", "WeeklyRate") +
                    reportXml("Interest", "SELECT Rate FROM CourtInterestRate", "Rate") +
                    reportXml("Pay", "SELECT WeeklyPay FROM ReferencePay", "WeeklyPay"));
}

// A report window in a folder of its own, its boxes, dialogs and shell
// recorded, its log and its window memory in the folder too.
class ReportWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(samplePensionData(), folder / "PENDATA.MDB");
  }

  frmShowReport& window(const std::string& definitions = threeReports()) {
    if (!definitions.empty()) writeText(folder / "ZORIQREP.XML", definitions);
    window_ = std::make_unique<frmShowReport>(folder.path());
    window_->setPrinterChooser([this](QPrinter& printer, QWidget*) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString((folder / "printed.pdf").string()));
      ++printed;
      return true;
    });
    return *window_;
  }

  // Changes the test's copy of the pension data.
  void changeData(const std::string& sql) {
    const auto run = pc::testing::runProgram({"sqlite3", (folder / "PENDATA.MDB").string(), sql},
                                             folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }

  bool show(frmShowReport& w, const std::string& password = {}) {
    return w.ShowReports("QVRPData2.PCData", (folder / "PENDATA.MDB").string(), password, kVersion);
  }

  // The pages of the preview that hold `text`.
  std::vector<int> pagesWith(const std::string& text) const {
    std::vector<int> pages;
    const preview::PreviewDocument& document = window_->vspPension()->document();
    for (int i = 0; i < document.pageCount(); ++i)
      if (pageText(document.page(i)).find(text) != std::string::npos) pages.push_back(i);
    return pages;
  }

  TempFolder folder;
  ScopedEnv logs{"PCALC_LOG_DIR", folder.path().string()};
  ScopedEnv config{"XDG_CONFIG_HOME", (folder / "config").string()};
  RecordingMessageBox boxes;
  ScopedServices services{Services{nullptr, &boxes}};
  FakeFileDialogs dialogs;
  FakeShellService shell;
  ScopedWindowServices windowServices{WindowServices{&dialogs, &shell, nullptr, nullptr, nullptr}};
  std::unique_ptr<frmShowReport> window_;
  int printed = 0;
};

TEST_F(ReportWindowTest, AMissingDefinitionsFileRaises2002BeforeAnyConnection) {
  frmShowReport& w = window("");
  // The database is missing too: a connection attempt would raise its own error.
  const auto raised = pc::testing::errorRaisedBy(
      [&] { w.ShowReports("QVRPData2.PCData", (folder / "NONE.MDB").string(), "pw", kVersion); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), comErrorNumber(2002));
  EXPECT_EQ(raised->description(),
            "0x800407D2(2002): Failed to locate report definitions - Could not find report file " +
                (folder / "ZORIQREP.XML").string());
  EXPECT_EQ(raised->source(),
            "frmShowReport:ShowReports->frmShowReport:LoadReportList->frmShowReport:LoadReportList");
  EXPECT_FALSE(w.isVisible());
  const std::string log = pc::testing::fileText(w.errorHandler().LogFile());
  size_t entries = 0;
  for (size_t at = log.find("Could not find report file"); at != std::string::npos;
       at = log.find("Could not find report file", at + 1))
    ++entries;
  EXPECT_EQ(entries, 3u);
}

TEST_F(ReportWindowTest, AFailingConnectionKeepsThePasswordOutOfEveryMessage) {
  frmShowReport& w = window();
  writeText(folder / "BROKEN.MDB", std::string(4096, 'x'));
  const auto raised = pc::testing::errorRaisedBy([&] {
    w.ShowReports("QVRPData2.PCData", (folder / "BROKEN.MDB").string(), "Hush;Secret", kVersion);
    w.cboReports_Click(1);
  });
  ASSERT_TRUE(raised || !boxes.shown.empty());
  std::string everything = pc::testing::fileText(w.errorHandler().LogFile());
  if (raised) everything += raised->description() + raised->source();
  for (const auto& box : boxes.shown) everything += box.prompt + box.title;
  EXPECT_EQ(everything.find("Hush"), std::string::npos) << everything;
  EXPECT_EQ(everything.find("Secret"), std::string::npos) << everything;
}

TEST_F(ReportWindowTest, TheFirstEntryAppendsEveryReportAndSavesThemAsOnePdf) {
  frmShowReport& w = window();
  ASSERT_TRUE(show(w));
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(w.cboReports()->count(), 3);

  w.cboReports_Click(0);
  ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt;
  const std::vector<int> versionPages = pagesWith(std::string("Data Version: ") + kVersion);
  ASSERT_EQ(versionPages.size(), 3u);
  // Each report's first page, in list order.
  EXPECT_EQ(versionPages, (std::vector<int>{pagesWith("Title Pensions").at(0),
                                            pagesWith("Title Interest").at(0),
                                            pagesWith("Title Pay").at(0)}));
  EXPECT_EQ(w.CurrentReport(), "ZORIQ Pension Data Tables");

  const auto pdf = folder / "tables.pdf";
  dialogs.answer = {true, {pdf.string()}, 1, 0};
  w.mnuFileSavePDF_Click();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].initialFile,
            "ZORIQ Pension Data Tables - Version 60(01 Dec 2026).pdf");
  EXPECT_EQ(dialogs.requests[0].title, "Save output to PDF file");
  EXPECT_TRUE(dialogs.requests[0].overwritePrompt);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const auto info = pc::testing::runProgram({"pdfinfo", pdf.string()}, folder.path());
  const std::regex title("(^|\n)Title: +ZORIQ Pension Loss Calculator\n");
  EXPECT_TRUE(std::regex_search(info.out, title)) << info.out;
  const auto meta = pc::testing::runProgram({"pdfinfo", "-meta", pdf.string()}, folder.path());
  EXPECT_NE(meta.out.find("<dc:creator><rdf:Seq><rdf:li>Quorvane Limited</rdf:li>"),
            std::string::npos)
      << meta.out;
  const auto text = pc::testing::runProgram({"pdftotext", pdf.string(), "-"}, folder.path());
  EXPECT_NE(text.out.find("Title Interest"), std::string::npos);
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].address, pdf.string());
}

// A report saved as PDF over a file the user may not write, or through a
// link another user left in a shared folder (as /tmp is), is refused with
// 75 and the file stays as it was; nothing is opened.
TEST_F(ReportWindowTest, APdfTheUserMayNotWriteIsRefusedAndKept) {
  frmShowReport& w = window();
  ASSERT_TRUE(show(w));
  w.cboReports_Click(1);
  ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt;
  const auto kept = folder / "kept.pdf";
  writeText(kept, "an earlier report");
  pc::testing::keepFromOrdinaryUser(kept);
  std::vector<std::filesystem::path> targets = {kept};
  const auto linked = folder / "linked.pdf";
  writeText(linked, "an earlier report");
  if (pc::testing::plantLink(linked, folder / "shared" / "report.pdf", pc::testing::kAnotherUser, 0))
    targets.push_back(folder / "shared" / "report.pdf");
  const pc::testing::AsOrdinaryUser user(folder.path());
  for (const auto& target : targets) {
    SCOPED_TRACE(target.string());
    boxes.shown.clear();
    dialogs.answer = {true, {target.string()}, 1, 0};
    w.mnuFileSavePDF_Click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].prompt.find("(75)"), std::string::npos) << boxes.shown[0].prompt;
    EXPECT_NE(boxes.shown[0].prompt.find(target.string()), std::string::npos) << boxes.shown[0].prompt;
    EXPECT_EQ(pc::testing::fileText(target), "an earlier report");
  }
  EXPECT_TRUE(shell.opened.empty());
}

TEST_F(ReportWindowTest, ChoosingTheShownReportAgainDoesNothing) {
  frmShowReport& w = window();
  ASSERT_TRUE(show(w));
  w.cboReports_Click(2);
  ASSERT_EQ(pagesWith("Title Pay").size(), 1u);
  // Anything the repeat would do shows in the preview: mark it.
  preview::PreviewPage marked = w.vspPension()->document().page(0);
  marked.items.push_back({0, 0, QStringLiteral("marker"), {}});
  w.vspPension()->document().replacePage(0, marked);
  w.cboReports_Click(2);
  EXPECT_EQ(pagesWith("marker").size(), 1u);
  // Another report replaces the document.
  w.cboReports_Click(1);
  EXPECT_TRUE(pagesWith("marker").empty());
  EXPECT_TRUE(pagesWith("Title Pay").empty());
  EXPECT_EQ(w.CurrentReport(), "Interest");
}

TEST_F(ReportWindowTest, PrintAndSaveBeforeAnyReportOnlyExplain) {
  frmShowReport& w = window();
  ASSERT_TRUE(show(w));
  w.mnuFilePrint_Click();
  w.mnuFileSavePDF_Click();
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].prompt, "You must select a report first before you print it");
  EXPECT_EQ(boxes.shown[0].title, "Print output");
  EXPECT_EQ(boxes.shown[0].style, mb::Information);
  EXPECT_EQ(boxes.shown[1].prompt, "You must select a report first before you can save output to PDF");
  EXPECT_EQ(boxes.shown[1].title, "Save output to PDF");
  EXPECT_EQ(printed, 0);
  EXPECT_TRUE(dialogs.requests.empty());

  w.cboReports_Click(1);
  w.mnuFilePrint_Click();
  EXPECT_EQ(printed, 1);
  EXPECT_TRUE(std::filesystem::exists(folder / "printed.pdf"));
  EXPECT_TRUE(w.vspPension()->isVisibleTo(&w));
}

// "1 AS C1, 2 AS C2, ..." for `count` columns, the first named X.
std::string manyColumns(size_t count) {
  std::string columns = "1 AS X";
  for (size_t i = 2; i <= count; ++i) columns += ", " + std::to_string(i) + " AS C" + std::to_string(i);
  return columns;
}

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

struct ShownFailure {
  const char* name;
  std::string report;
  const char* expected;  // in the message shown
  const char* data = "";  // SQL that changes the pension data first
};

class ReportFailureTest : public ReportWindowTest,
                          public ::testing::WithParamInterface<ShownFailure> {};

TEST_P(ReportFailureTest, IsShownAndTheWindowGoesOn) {
  if (*GetParam().data) {
    ASSERT_NO_FATAL_FAILURE(changeData(GetParam().data));
  }
  frmShowReport& w = window(reportsXml(
      reportXml("Good", "SELECT WeeklyRate FROM StatePension", "WeeklyRate") + GetParam().report));
  ASSERT_TRUE(show(w, "Hush"));
  w.cboReports_Click(1);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].prompt.find(GetParam().expected), std::string::npos)
      << boxes.shown[0].prompt;
  EXPECT_NE(boxes.shown[0].prompt.find("frmShowReport:cboReports_Click"), std::string::npos)
      << boxes.shown[0].prompt;
  EXPECT_EQ(boxes.shown[0].prompt.find("Hush"), std::string::npos);
  EXPECT_TRUE(w.isVisible());
  w.cboReports_Click(0);
  EXPECT_EQ(pagesWith("Title Good").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportFailureTest,
    ::testing::Values(
        ShownFailure{"RefusedRecordSource", reportXml("Bad", "SELECT * FROM NoSuchTable", "X"),
                     "no such table: NoSuchTable"},
        // A name is a stored query's, or else a table's or view's.
        ShownFailure{"NameOfNothing", reportXml("Bad", "NoSuchThing", "X"),
                     "no such table: NoSuchThing"},
        // A report gives no parameter values: the query is not run with
        // Null in their place.
        ShownFailure{"StoredQueryWithParameters", reportXml("Bad", "qCourtInterest", "X"),
                     "(2001): Failed to load report definitions - the record source of report "
                     "Bad names stored query qCOURTINTEREST, which asks for values of "
                     "WhatJurisdiction, WhatStartDate, WhatEndDate: a report has none to give"},
        ShownFailure{"StoredQueryMarkingUndeclaredParameters", reportXml("Bad", "qMarked", "X"),
                     "(2001): Failed to load report definitions - the record source of report "
                     "Bad asks for parameter values: a report has none to give",
                     "INSERT INTO StoredQuery VALUES ('qMarked', '', 'SELECT ? AS X')"},
        ShownFailure{"NoVersionField",
                     reportXml("Bad", "SELECT 1 AS X", "X", false),
                     "has no DataVersion field"},
        ShownFailure{"UnknownColumn", reportXml("Bad", "SELECT 1 AS X", "Y"), "Y"},
        // Rows without end are stopped at a count no real report reaches.
        ShownFailure{"EndlessRows",
                     reportXml("Bad",
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                               "SELECT i AS X FROM n",
                               "X"),
                     "(2001): Failed to load report definitions - the record source of report "
                     "Bad returns more than 100000 rows"},
        // Long values without end are stopped at a size no real report reaches.
        ShownFailure{"EndlessBytes",
                     reportXml("Bad",
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                               "SELECT hex(zeroblob(32768)) AS X FROM n",
                               "X"),
                     "the record source of report Bad returns more than 67108864 bytes of values"},
        ShownFailure{"TooManyFields",
                     reportXml("Bad", "SELECT " + manyColumns(kMaxReportFields + 1), "X"),
                     "the record source of report Bad returns more than 255 columns"},
        // Each value is short enough; drawn many times over they are not.
        ShownFailure{"PreviewBeyondItsBound",
                     R"(<Report name="Bad"><RecordSource>WITH RECURSIVE n(i) AS
                          (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 1000)
                          SELECT hex(zeroblob(4096)) AS X FROM n</RecordSource>
                        <Section kind="ReportHeader"><Field name="DataVersion"/></Section>
                        <Section kind="Detail" height="10">)" +
                         repeated("<Field name=\"X\" column=\"X\" width=\"100\"/>", 5) +
                         R"(</Section></Report>)",
                     "(2001): Failed to load report definitions - report Bad grows beyond "
                     "33554432 bytes of preview"},
        // Each measure is within bounds; a sub-report's rows add up past them.
        ShownFailure{"LayoutBeyondEveryPlace",
                     R"(<Report name="Bad"><Section kind="ReportHeader" height="300">
                        <Field name="DataVersion" width="4000"/>
                        <Field name="Sub"><SubReport><RecordSource>WITH RECURSIVE n(i) AS
                          (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 3000) SELECT i AS X FROM n
                        </RecordSource><Section kind="Detail" height="1000000">
                        <Field name="X" column="X"/></Section></SubReport></Field>
                        </Section></Report>)",
                     "(2001): Failed to load report definitions - report Bad grows beyond"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportWindowTest, ASubReportOfTheHeaderRendersFromItsOwnRecordSource) {
  frmShowReport& w = window(reportsXml(
      R"(<Report name="Main"><RecordSource/><Section kind="ReportHeader" height="300">
         <Field name="DataVersion" width="4000"/>
         <Field name="Sub" top="400"><SubReport>
           <RecordSource>SELECT Basis FROM StatePension GROUP BY Basis ORDER BY Basis</RecordSource>
           <Section kind="Detail" height="200"><Field name="B" column="Basis" width="3000"/></Section>
         </SubReport></Field></Section>
         <Section kind="Detail" height="250"><Field name="Fixed" text="no rows of its own"/></Section>
         </Report>)"));
  ASSERT_TRUE(show(w));
  w.cboReports_Click(0);
  ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt;
  const preview::PreviewPage& page = w.vspPension()->document().page(0);
  std::map<std::string, int> tops;
  for (const auto& item : page.items) tops[item.text.toStdString()] = item.top;
  ASSERT_TRUE(tops.contains("illustrative") && tops.contains("published") &&
              tops.contains("no rows of its own"));
  EXPECT_LT(tops["illustrative"], tops["published"]);
  // The header grew to hold the sub-report; the detail follows it.
  EXPECT_GT(tops["no rows of its own"], tops["published"]);
}

TEST_F(ReportWindowTest, ReopeningReloadsTheListAndForgetsTheCurrentReport) {
  frmShowReport& w = window();
  ASSERT_TRUE(show(w));
  w.cboReports_Click(1);
  w.close();
  writeText(folder / "ZORIQREP.XML",
            reportsXml(reportXml("Only", "SELECT WeeklyRate FROM StatePension", "WeeklyRate")));
  ASSERT_TRUE(show(w));
  EXPECT_EQ(w.cboReports()->count(), 1);
  EXPECT_EQ(w.CurrentReport(), "");
  EXPECT_TRUE(std::filesystem::exists(w.TempDocument()));
}

// Closed and opened again, the window shows no report anywhere: the chooser
// its prompt, the preview nothing, and Save to PDF asks for a report. The
// next report chosen is the one previewed and the one a saved file names.
TEST_F(ReportWindowTest, ReopenedTheChooserThePreviewAndTheSavedFileAgree) {
  frmShowReport& w = window();
  ASSERT_TRUE(show(w));
  w.cboReports()->setCurrentIndex(1);
  w.cboReports_Click(1);
  ASSERT_EQ(pagesWith("Title Interest").size(), 1u);
  w.close();
  ASSERT_TRUE(show(w));

  EXPECT_EQ(w.cboReports()->currentIndex(), -1);
  EXPECT_EQ(w.cboReports()->placeholderText(), "Choose Report");
  EXPECT_EQ(w.vspPension()->document().pageCount(), 0);
  w.mnuFileSavePDF_Click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].prompt, "You must select a report first before you can save output to PDF");
  EXPECT_TRUE(dialogs.requests.empty());

  w.cboReports()->setCurrentIndex(2);
  w.cboReports_Click(2);
  EXPECT_EQ(w.cboReports()->currentText(), "Pay");
  EXPECT_EQ(pagesWith("Title Pay").size(), 1u);
  EXPECT_TRUE(pagesWith("Title Interest").empty());
  const auto pdf = folder / "pay.pdf";
  dialogs.answer = {true, {pdf.string()}, 1, 0};
  w.mnuFileSavePDF_Click();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].initialFile, "Pay - Version 60(01 Dec 2026).pdf");
  const auto text = pc::testing::runProgram({"pdftotext", pdf.string(), "-"}, folder.path());
  EXPECT_NE(text.out.find("Title Pay"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find("Title Interest"), std::string::npos);
}

// Where a window is on the screen: its frame's top left corner and its
// client area's size, as a user sees it placed.
struct Placement {
  QPoint frame;
  QSize client;
  friend bool operator==(const Placement&, const Placement&) = default;
};

std::ostream& operator<<(std::ostream& out, const Placement& p) {
  return out << "frame at " << p.frame.x() << "," << p.frame.y() << ", client " << p.client.width()
             << "x" << p.client.height();
}

// The window as the window manager has placed it: once it is exposed and,
// with a window manager, framed.
Placement placed(QWidget& w) {
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
  if (qEnvironmentVariableIsSet("PC_SCREEN_MANAGED")) {
    // Not every manager tells the frame's size; the place is checked all the same.
    (void)QTest::qWaitFor([&w] { return w.frameGeometry() != w.geometry(); }, 1000);
  }
  // Let the manager's configure events settle.
  for (int i = 0; i < 3; ++i) QTest::qWait(10);
  return {w.frameGeometry().topLeft(), w.size()};
}

// On a real X screen with a window manager, closing and reopening the report
// window puts it back exactly where it was, however often, frame and size;
// the first opening, with no place kept, shows the whole frame. The
// offscreen platform has no frames, so this test runs itself again on a
// virtual X server.
TEST_F(ReportWindowTest, ReopensExactlyWhereItWasClosedOnARealScreen) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    pc::testing::ScreenServer screen(folder.path());
    if (!screen.display()) GTEST_SKIP() << "no X server (Xvfb) could be started";
    ScopedEnv display{"DISPLAY", *screen.display()};
    ScopedEnv platform{"QT_QPA_PLATFORM", "xcb"};
    ScopedEnv managed{"PC_SCREEN_MANAGED",
                      screen.managed() ? std::optional<std::string>("1") : std::optional<std::string>()};
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    const pc::testing::ProgramRun run = pc::testing::runProgram(
        {self.string(), "--gtest_filter=ReportWindowTest.ReopensExactlyWhereItWasClosedOnARealScreen"},
        folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("[  PASSED  ] 1 test"), std::string::npos) << run.out << run.err;
    return;
  }
  frmShowReport& w = window();
  ASSERT_TRUE(show(w));
  const Placement first = placed(w);
  EXPECT_GE(first.frame.x(), 0);
  EXPECT_GE(first.frame.y(), 0);
  // A place of the user's choosing, away from where the window first opened.
  w.move(137, 91);
  w.resize(w.width() + 23, w.height() + 17);
  const Placement chosen = placed(w);
  ASSERT_EQ(chosen.frame, QPoint(137, 91));
  for (int reopening = 1; reopening <= 3; ++reopening) {
    w.close();
    ASSERT_TRUE(show(w));
    EXPECT_EQ(placed(w), chosen) << "at reopening " << reopening;
  }
  // The window manager framed it: the case where the place could drift.
  if (qEnvironmentVariableIsSet("PC_SCREEN_MANAGED")) {
    EXPECT_NE(w.frameGeometry(), w.geometry());
  }
}

// A record source comes from a file: like a stored query it may only
// read. Nothing it says loads code, changes the database or makes a file.
TEST_F(ReportWindowTest, ARecordSourceThatIsNoSelectOrReachesOutsideIsRefused) {
  const pensiondata::testing::LoadMarkerFile marker;
  const std::string made = (folder / "made.db").string();
  const std::string sources[] = {
      "SELECT load_extension('" + pensiondata::testing::LoadMarkerFile::library() + "') AS A",
      "PRAGMA journal_mode = WAL",
      "VACUUM INTO '" + made + "'",
      "ATTACH DATABASE '" + made + "' AS other",
  };
  // Each also as the text of a stored query that a record source names.
  std::vector<std::pair<std::string, std::string>> named;  // record source, refusal
  for (const std::string& source : sources) {
    const std::string name = "qBad" + std::to_string(named.size());
    ASSERT_NO_FATAL_FAILURE(changeData("INSERT INTO StoredQuery VALUES ('" + name + "', '', '" +
                                       pc::text::replaceAll(source, "'", "''") + "')"));
    named.emplace_back(source, "the record source of report Bad ");
    named.emplace_back(name, "the record source of report Bad names stored query " + name +
                                 ", whose text ");
  }
  const std::string before = pc::testing::fileText(folder / "PENDATA.MDB");
  for (const auto& [source, refusal] : named) {
    SCOPED_TRACE(source);
    boxes.shown.clear();
    frmShowReport& w = window(reportsXml(reportXml("Bad", source, "A")));
    ASSERT_TRUE(show(w));
    w.cboReports_Click(0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].prompt.find("(2001): Failed to load report definitions - " + refusal),
              std::string::npos)
        << boxes.shown[0].prompt;
    window_.reset();
    EXPECT_FALSE(marker.loaded());
    EXPECT_FALSE(std::filesystem::exists(made));
    EXPECT_EQ(pc::testing::fileText(folder / "PENDATA.MDB"), before);
    EXPECT_FALSE(std::filesystem::exists(folder / "PENDATA.MDB-wal"));
  }
}

// A record source may name what it reads: a stored query of the pension
// data, a table or a view, in any case, bare or quoted.
TEST_F(ReportWindowTest, ARecordSourceMayNameAStoredQueryATableOrAView) {
  ASSERT_NO_FATAL_FAILURE(changeData(
      "CREATE VIEW \"Pay; View\" AS SELECT WeeklyPay * 100 AS Pence FROM ReferencePay "
      "WHERE Year = 1901"));
  const struct {
    const char* source;
    const char* column;
    std::vector<std::string> shown;  // values the report shows, in order
  } cases[] = {
      {"qgradelist", "Grade", {"Face Worker", "Underground Worker", "Surface Worker"}},
      {"ModelParameter", "ParmName", {"BCSSSPRE90TDATE", "BCSSSENHANCE1DATE"}},
      {" [modelparameter] ; -- all of it", "ParmName", {"BCSSSPRE90TDATE", "BCSSSENHANCE1DATE"}},
      {"\"Pay; View\"", "Pence", {"181.0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    frmShowReport& w = window(reportsXml(reportXml("Named", c.source, c.column)));
    ASSERT_TRUE(show(w));
    w.cboReports_Click(0);
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt;
    const std::string page = pageText(w.vspPension()->document().page(0));
    size_t at = 0;
    for (const std::string& value : c.shown) {
      at = page.find("\n" + value + "\n", at);
      EXPECT_NE(at, std::string::npos) << value << " in\n" << page;
    }
  }
}

// After a call whose connection failed, the open window has no usable
// connection: a report chosen then fails with the driver's own error, not
// with one of the window's, until a later call connects again.
TEST_F(ReportWindowTest, AfterAFailedConnectionAReportFailsWithTheDriversError) {
  const struct {
    const char* dataLinkClass;
    std::string databaseConnect;
  } failures[] = {
      {"QVRPData2.PCData", (folder / "NONE.MDB").string()},
      // The ODBC component's setting is a whole connection string: a path is none.
      {"QVRPADO2.PCData", (folder / "PENDATA.MDB").string()},
  };
  frmShowReport& w = window();
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.databaseConnect);
    ASSERT_TRUE(show(w));
    w.cboReports_Click(1);
    ASSERT_EQ(pagesWith("Title Interest").size(), 1u);
    const auto raised = pc::testing::errorRaisedBy([&] {
      w.ShowReports(failure.dataLinkClass, failure.databaseConnect, "", kVersion);
    });
    ASSERT_TRUE(raised);
    const int32_t number = realErrorNumber(raised->number());
    EXPECT_NE(number, reperr::ConnectFailed);
    const std::string connect = "frmShowReport:ShowReports->frmShowReport:Connect->";
    ASSERT_TRUE(raised->source().starts_with(connect)) << raised->source();
    const std::string driverSource = raised->source().substr(connect.size());

    boxes.shown.clear();
    w.cboReports_Click(2);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt,
              "An error has occurred:\n" + raised->description() + ", number " + std::to_string(number) +
                  " in frmShowReport:cboReports_Click->frmShowReport:DisplayReport->" +
                  driverSource);
    EXPECT_TRUE(pagesWith("Title Pay").empty());

    boxes.shown.clear();
    ASSERT_TRUE(show(w));
    w.cboReports_Click(2);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt;
    EXPECT_EQ(pagesWith("Title Pay").size(), 1u);
  }
}

// The definitions are read once each time the window opens, not once per
// report shown: a file changed meanwhile counts from the next opening.
TEST_F(ReportWindowTest, TheDefinitionsAreReadOncePerOpening) {
  frmShowReport& w = window();
  ASSERT_TRUE(show(w));
  writeText(folder / "ZORIQREP.XML", "no longer a definitions file");
  w.cboReports_Click(0);
  EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt;
  EXPECT_EQ(pagesWith("Title Pay").size(), 1u);
  w.cboReports_Click(1);
  EXPECT_EQ(pagesWith("Title Interest").size(), 1u);
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace pc::reports
