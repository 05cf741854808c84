// The statement commands of the main window over the real writer and the
// sample statement definitions: what the box shows, what each save writes
// and opens, the clipboard, printing and the preview's notifications.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPrinter>
#include <QTextEdit>
#include <filesystem>
#include <functional>
#include <map>

#include "app/statement/StatementOutput.h"
#include "app/statement/tests/SampleStatements.h"
#include "common/core/Error.h"
#include "common/core/MessageTables.h"
#include "common/qt/PreviewWidget.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "common/tests/qt/RecordingServices.h"
#include "common/tests/support/FileText.h"
#include "common/tests/support/OrdinaryUser.h"
#include "common/tests/support/PdfPages.h"
#include "common/tests/support/RunProgram.h"
#include "common/tests/support/TempFolder.h"

namespace pc::app {
namespace {

using pc::testing::fileText;
using pc::testing::runProgram;
using pc::testing::TempFolder;

// Prints into a PDF file of the test's folder, or cancels.
class PdfPrinter : public PrinterChoice {
 public:
  explicit PdfPrinter(std::filesystem::path file) : file_(std::move(file)) {}
  // Points the printer at a PDF file and accepts, so a print command runs to its end with no
  // dialog or device, and the test can read the pages afterwards.
  bool choose(QPrinter& printer, QWidget*) override {
    ++asked;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file_.string()));
    return true;
  }
  // Counts how often a command got as far as choosing a printer; it stays 0 when printing stops
  // earlier.
  int asked = 0;

 private:
  std::filesystem::path file_;
};

class StatementCommands : public ::testing::Test {
 protected:
  StatementCommands()
      : services_({nullptr, &box_}), windowServices_({&dialogs_, &shell_}),
        printer_(folder_ / "printed.pdf") {
    // The handler gets the temporary folder for its log, so a test can read logged errors back
    // through LogFile() and nothing is left behind elsewhere.
    state_.AppErrorHandler = std::make_unique<ErrorHandler>(std::string(kAppTitle), folder_.path(),
                                                            MessageTable::MainProgram);
    output_.setSource(&source_);
    // The preview only emits codes; it does not know the output object. Without this connection
    // the hiding and showing around a print would not happen in the tests.
    QObject::connect(&vsP_, &preview::PreviewWidget::notification,
                     [this](int code) { output_.PreviewNotification(code); });
  }

  // The save dialog answers with a file of the test's folder.
  std::string answerSave(const std::string& name) {
    // Only prepares the dialog's answer; the file itself is not created. The answer stays in place
    // until it is replaced, and the full path is returned so that callers can look for it in
    // prompts and opened addresses.
    const std::string file = (folder_ / name).string();
    dialogs_.answer = {true, {file}, 1, 0};
    return file;
  }

  // Runs a save command and expects one box refusing `file` with error 75.
  void expectRefused(void (StatementOutput::*command)(), const std::string& file) {
    // Cleared first so that the count of one below belongs to this command, which lets a test call
    // the helper in a loop.
    box_.shown.clear();
    (output_.*command)();
    // A failed ASSERT leaves only this helper, not the calling test, but it does keep shown[0]
    // from being read when there is no box.
    ASSERT_EQ(box_.shown.size(), 1u);
    EXPECT_NE(box_.shown[0].prompt.find("(75)"), std::string::npos) << box_.shown[0].prompt;
    EXPECT_NE(box_.shown[0].prompt.find(file), std::string::npos) << box_.shown[0].prompt;
  }

  // Gives one text per page, width by height in points, such as "595x842" for portrait A4.
  std::vector<std::string> pdfPageSizes(const std::filesystem::path& pdf) {
    return pc::testing::pdfPageSizes(pdf, folder_.path());
  }

  TempFolder folder_;
  pc::testing::RecordingMessageBox box_;
  ScopedServices services_;
  pc::testing::FakeFileDialogs dialogs_;
  pc::testing::FakeShellService shell_;
  ScopedWindowServices windowServices_;
  PdfPrinter printer_;
  // Tests change its settings between commands and expect the next command to follow them.
  modDataEntry state_;
  QWidget window_;
  // The box and the preview are children of window_ but also members. Declared after it, they are
  // destroyed before it and leave its list of children; the other way round, the window would
  // delete objects that are not on the heap.
  QTextEdit rtfBox_{&window_};
  preview::PreviewWidget vsP_{&window_};
  SampleStatementSource source_;
  // Read by the callback each time a command asks, so a test can turn it to false after the output
  // object is built.
  bool calcSucceeded_ = true;
  // Goes up by one for each calculation a command requests; the callback does no real calculating.
  int calculations_ = 0;
  std::string stepText_;
  // The first callback puts "Main Form:" before a procedure name, which is the prefix the error
  // tests look for. The last two capture the fixture, not copies of its fields, so later changes
  // to those fields take effect.
  StatementOutput output_{{state_, stepText_, [](std::string_view p) { return "Main Form:" + std::string(p); },
                           &window_, &rtfBox_, &vsP_, &printer_,
                           [this] { return calcSucceeded_; }, [this] { ++calculations_; }}};
};

TEST_F(StatementCommands, TheScreenGetsTabStopsUnlessTablesAreAskedFor) {
  for (const bool tables : {false, true}) {
    // OM_RTFBox is requested both times; with this setting off, the cached text is expected in the
    // OM_RTFTabs form instead.
    state_.Settings.RTFTables = tables;
    output_.GetResults(OM_RTFBox, true);
    EXPECT_TRUE(source_.writer().ForceLeft());
    // Set again so that the expected text is made with the flag on, even if the check above has
    // failed.
    source_.writer().setForceLeft(true);
    EXPECT_EQ(output_.ScreenOutput(),
              source_.ReturnAllOutput(state_.Settings.Detail, tables ? OM_RTFBox : OM_RTFTabs));
  }
  // ShowResults takes its mode from the settings, not from the last GetResults call, so the mode
  // is set here. The text shown is the table form cached by the last turn of the loop.
  state_.Settings.OutputMode = OM_RTFBox;
  output_.ShowResults();
  // The window is not shown in this test, so isVisible() would be false for both widgets;
  // isHidden() tells which one was hidden explicitly.
  EXPECT_FALSE(rtfBox_.isHidden());
  EXPECT_TRUE(vsP_.isHidden());
  EXPECT_TRUE(rtfBox_.toPlainText().contains(QString::fromStdString(kAwkwardName)));
  // The writer measures in twips and the box wraps in pixels, 15 twips to a pixel at 96 dots per
  // inch. A text width of 10827 twips, for instance, gives 721.8 and wraps at 722.
  EXPECT_EQ(rtfBox_.lineWrapColumnOrWidth(),
            std::lround((source_.writer().PaperWidth() - source_.writer().MarginRight()) / 15.0));
}

TEST_F(StatementCommands, ShowingInHtmlModeLeavesTheScreenAsItWas) {
  state_.Settings.OutputMode = OM_HTML;
  // A marker text: if ShowResults touched the box in this mode, the marker would be gone at the
  // end.
  rtfBox_.setPlainText("before");
  output_.GetResults(OM_HTML, true);
  EXPECT_FALSE(source_.writer().ForceLeft());
  EXPECT_TRUE(output_.HTMLOutput().starts_with("<html>"));
  output_.ShowResults();
  EXPECT_EQ(rtfBox_.toPlainText(), "before");
}

TEST_F(StatementCommands, ClearingEmptiesBothCachesTheBoxAndThePreview) {
  output_.GetResults(OM_RTFBox, true);
  output_.GetResults(OM_HTML, true);
  output_.GetResults(OM_VSView, false);
  // Checked before clearing, because a preview that was empty from the start would satisfy the
  // last check without proving anything.
  ASSERT_GT(vsP_.document().pageCount(), 0);
  output_.ClearCalcResults();
  EXPECT_TRUE(output_.ScreenOutput().empty());
  EXPECT_TRUE(output_.HTMLOutput().empty());
  EXPECT_TRUE(rtfBox_.toPlainText().isEmpty());
  EXPECT_EQ(vsP_.document().pageCount(), 0);
}

// Without the engine's statement, fetching and showing it fail; each logs
// the error under its own name and passes it on to its caller.
TEST_F(StatementCommands, FetchingAndShowingLogTheirErrorsUnderTheirNamesAndPassThemOn) {
  // Takes away the source the fixture has set, so that both calls fail inside the output object.
  output_.setSource(nullptr);
  state_.Settings.OutputMode = OM_RTFBox;
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"GetResults", [this] { output_.GetResults(OM_RTFBox, true); }},
      {"ShowResults", [this] { output_.ShowResults(); }},
  };
  for (const auto& [procedure, call] : cases) {
    SCOPED_TRACE(procedure);
    // Only the start is compared, for instance "Main Form:GetResults->", since names of deeper
    // procedures may follow the arrow.
    const std::string source = "Main Form:" + std::string(procedure) + "->";
    try {
      call();
      // Records the failure without leaving the loop, so the log is still checked for this case
      // and the next case still runs.
      ADD_FAILURE() << "no error passed on";
    } catch (const Error& e) {
      EXPECT_TRUE(e.source().starts_with(source)) << e.source();
    }
    EXPECT_NE(fileText(state_.AppErrorHandler->LogFile()).find(" in " + source), std::string::npos);
  }
  // Logging and passing on must not also show a box; otherwise the user could see the same error
  // again from the caller.
  EXPECT_TRUE(box_.shown.empty());
}

TEST_F(StatementCommands, SavesFollowTheSettingsAndOpenOnlyWhenAsked) {
  struct Case {
    const char* name;
    bool tables;
    bool navigate;
    void (StatementOutput::*command)();
    OutputModes mode;
    const char* dialogTitle;
  };
  // The two RTF rows differ in the tables setting, which picks the mode passed to the engine, and
  // together the three rows cover opening both on and off.
  const std::vector<Case> cases = {
      {"a.rtf", true, true, &StatementOutput::mnuFileSaveWord_Click, OM_RTFBox, "Save output to RTF file"},
      {"b.rtf", false, false, &StatementOutput::mnuFileSaveWord_Click, OM_RTFTabs, "Save output to RTF file"},
      {"c.htm", false, true, &StatementOutput::mnuFileSaveHTML_Click, OM_HTML, "Save output to HTML file"},
  };
  for (const Case& c : cases) {
    state_.Settings.RTFTables = c.tables;
    state_.Settings.Navigate = c.navigate;
    shell_.opened.clear();
    // Starts from the value that screen output leaves behind, so the check for false below proves
    // that the save itself turned the flag off.
    source_.writer().setForceLeft(true);
    const std::string file = answerSave(c.name);
    (output_.*c.command)();
    // Guards the calls to back(), which are undefined on an empty list.
    ASSERT_FALSE(source_.saves.empty()) << c.name;
    EXPECT_EQ(source_.saves.back().mode, c.mode) << c.name;
    EXPECT_FALSE(source_.saves.back().forceLeft) << c.name;
    // The file must hold the engine's text for that mode byte for byte.
    EXPECT_EQ(fileText(file), source_.ReturnAllOutput(state_.Settings.Detail, c.mode)) << c.name;
    EXPECT_EQ(dialogs_.requests.back().title, c.dialogTitle);
    EXPECT_TRUE(dialogs_.requests.back().overwritePrompt);
    EXPECT_EQ(shell_.opened.size(), c.navigate ? 1u : 0u) << c.name;
    if (c.navigate) {
      EXPECT_EQ(shell_.opened[0].address, file);
    }
  }
  EXPECT_TRUE(box_.shown.empty());
}

TEST_F(StatementCommands, ACancelledDialogWritesAndOpensNothing) {
  state_.Settings.Navigate = true;
  // An answer without a file stands for a cancelled dialog, and it serves all three commands
  // below.
  dialogs_.answer = {};
  output_.mnuFileSaveWord_Click();
  output_.mnuFileSaveHTML_Click();
  output_.mnuFileSavePDF_Click();
  EXPECT_TRUE(source_.saves.empty());
  EXPECT_TRUE(shell_.opened.empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()) ||
              !std::filesystem::exists(folder_ / "printed.pdf"));
  EXPECT_TRUE(box_.shown.empty());
}

TEST_F(StatementCommands, AFileTheEngineDidNotWriteIsNamedAndNotOpened) {
  // Opening is switched on so that the empty list at the end is due to the failed save and not to
  // the setting.
  state_.Settings.Navigate = true;
  source_.failSaving = true;
  const std::string file = answerSave("x.rtf");
  output_.mnuFileSaveWord_Click();
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_NE(box_.shown[0].prompt.find(file), std::string::npos) << box_.shown[0].prompt;
  EXPECT_TRUE(shell_.opened.empty());
}

TEST_F(StatementCommands, ThePdfHasThePreviewsPagesInTheirOrientation) {
  for (const bool detail : {false, true}) {
    state_.Settings.Detail = detail;
    state_.Settings.Navigate = false;
    const std::string file = answerSave(detail ? "detail.pdf" : "summary.pdf");
    // No GetResults call comes first: the save itself fills the preview, whose pages are then
    // compared with those of the file.
    output_.mnuFileSavePDF_Click();
    const auto sizes = pdfPageSizes(file);
    // Besides comparing the counts, this keeps the page index in the loop below within the
    // preview's pages.
    ASSERT_EQ(static_cast<int>(sizes.size()), vsP_.document().pageCount());
    // The summary is landscape throughout; the detailed statement starts
    // portrait and turns for its year-by-year tables.
    EXPECT_EQ(sizes.front(), detail ? "595x842" : "842x595");
    for (size_t i = 0; i < sizes.size(); ++i) {
      const bool landscape =
          vsP_.document().page(static_cast<int>(i)).orientation == preview::Orientation::Landscape;
      EXPECT_EQ(sizes[i], landscape ? "842x595" : "595x842") << "page " << i + 1;
    }
    // The dash sends the extracted text to standard output. Finding the name shows that the pages
    // hold real text and not just a picture of it.
    const auto text = runProgram({"pdftotext", file, "-"}, folder_.path());
    EXPECT_NE(text.out.find("Smith"), std::string::npos) << text.out;
  }
  EXPECT_TRUE(box_.shown.empty());
}

// The summary's amounts, plain and bold, keep their pound signs on paper.
TEST_F(StatementCommands, ThePdfShowsEveryAmountWithItsPoundSign) {
  const auto link = engine::openSampleData();
  ASSERT_TRUE(link);
  const auto values = sampleValues(*link);
  // Each literal is split after the pound sign's two UTF-8 bytes because a hex escape takes in
  // every hex digit that follows: "\xA3170" would be read as one oversized character.
  const std::map<std::string, std::string> amounts = {
      {"TOTALLOSS", "\xC2\xA3" "170,250"}, {"PASTLOSS", "\xC2\xA3" "12,345"},
      {"FUTURELOSS", "\xC2\xA3" "146,834"}, {"TOTALLOSSA", "\xC2\xA3" "159,179"}};
  for (const auto& [tag, amount] : amounts) values->values[tag] = amount;
  // The sample values, with the four amounts replaced, now answer the statement's tags, so the
  // amounts expected in the PDF are known exactly.
  source_.writer().setSubstituteObject(values);
  state_.Settings.Detail = false;
  state_.Settings.Navigate = false;
  const std::string file = answerSave("amounts.pdf");
  output_.mnuFileSavePDF_Click();
  ASSERT_TRUE(box_.shown.empty()) << box_.shown.front().prompt;
  const auto text = runProgram({"pdftotext", file, "-"}, folder_.path());
  for (const auto& [tag, amount] : amounts) EXPECT_NE(text.out.find(amount), std::string::npos) << tag << "\n" << text.out;
  // These bytes are an accented A in UTF-8. They would appear if C2 A3 were taken as two Latin-1
  // characters and encoded again, giving C3 82 C2 A3.
  EXPECT_EQ(text.out.find("\xC3\x82"), std::string::npos) << text.out;
}

TEST_F(StatementCommands, APdfThatCannotBeWrittenIsReportedAndLeavesNoFile) {
  state_.Settings.Navigate = true;
  // The folder "missing" does not exist, so the file cannot be created; the last check makes sure
  // the save does not create the folder either.
  const std::string file = answerSave("missing/statement.pdf");
  output_.mnuFileSavePDF_Click();
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_NE(box_.shown[0].prompt.find(file), std::string::npos) << box_.shown[0].prompt;
  // The box also says which step was under way, not only which file failed.
  EXPECT_NE(box_.shown[0].prompt.find("Trying to output calculation results to a PDF file"),
            std::string::npos);
  EXPECT_TRUE(shell_.opened.empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

// A pipe, a device or a link to nowhere is no file to save into: each is
// refused naming it, and stays what it was.
TEST_F(StatementCommands, ATargetThatIsNoPlainFileIsRefusedNamingIt) {
  state_.Settings.Navigate = true;
  // Opening a pipe for writing normally waits for a reader, and there is none here, so the refusal
  // has to come before such an open or the test would hang.
  ASSERT_EQ(::mkfifo((folder_ / "pipe.rtf").c_str(), 0600), 0);
  // Writing through this link would appear to succeed while the statement vanished into the
  // device.
  std::filesystem::create_symlink("/dev/null", folder_ / "device.pdf");
  std::filesystem::create_symlink(folder_ / "nowhere" / "x.htm", folder_ / "dangling.htm");
  const std::pair<const char*, void (StatementOutput::*)()> cases[] = {
      {"pipe.rtf", &StatementOutput::mnuFileSaveWord_Click},
      {"device.pdf", &StatementOutput::mnuFileSavePDF_Click},
      {"dangling.htm", &StatementOutput::mnuFileSaveHTML_Click},
  };
  for (const auto& [name, command] : cases) {
    SCOPED_TRACE(name);
    const std::string file = answerSave(name);
    expectRefused(command, file);
  }
  // These checks show that a refused save did not replace the entry by a plain file; is_symlink
  // looks at the link itself and does not follow it.
  EXPECT_TRUE(std::filesystem::is_fifo(folder_ / "pipe.rtf"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "device.pdf"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "dangling.htm"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "nowhere"));
  EXPECT_TRUE(shell_.opened.empty());
}

// A file the user may not write is refused in every format, with the same
// error, and stays as it was; nothing is opened.
TEST_F(StatementCommands, AFileTheUserMayNotWriteIsRefusedInEveryFormat) {
  state_.Settings.Navigate = true;
  const std::pair<const char*, void (StatementOutput::*)()> cases[] = {
      {"kept.rtf", &StatementOutput::mnuFileSaveWord_Click},
      {"kept.htm", &StatementOutput::mnuFileSaveHTML_Click},
      {"kept.pdf", &StatementOutput::mnuFileSavePDF_Click},
  };
  // The files are prepared in a loop of their own, because this has to be done before the switch
  // to the ordinary user below.
  for (const auto& [name, command] : cases) {
    pc::testing::writeFile(folder_ / name, "an earlier statement");
    pc::testing::keepFromOrdinaryUser(folder_ / name);
  }
  // File permissions do not hold root back, so the saves must run as an ordinary user to be
  // refused. The object lives to the end of the test body and so covers the three saves and the
  // reading back.
  const pc::testing::AsOrdinaryUser user(folder_.path());
  for (const auto& [name, command] : cases) {
    SCOPED_TRACE(name);
    const std::string file = answerSave(name);
    expectRefused(command, file);
    EXPECT_EQ(fileText(file), "an earlier statement");
  }
  EXPECT_TRUE(shell_.opened.empty());
}

// A PDF saved through a link another user left in a shared folder (as /tmp
// is) is refused and what the link points at stays as it was.
TEST_F(StatementCommands, APdfThroughALinkAnotherUserLeftIsRefused) {
  state_.Settings.Navigate = true;
  const std::filesystem::path target = folder_ / "statement.pdf";
  pc::testing::writeFile(target, "an earlier statement");
  const std::filesystem::path planted = folder_ / "shared" / "statement.pdf";
  // Planted before the switch of user below, since giving a link to another owner takes root's
  // rights; elsewhere the test is skipped, not failed.
  if (!pc::testing::plantLink(target, planted, pc::testing::kAnotherUser, 0))
    GTEST_SKIP() << "only root can give a link to another user";
  const pc::testing::AsOrdinaryUser user(folder_.path());
  answerSave("shared/statement.pdf");
  output_.mnuFileSavePDF_Click();
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_NE(box_.shown[0].prompt.find("(75)"), std::string::npos) << box_.shown[0].prompt;
  // The box must name the path the user chose, that is the link, and not the file it leads to.
  EXPECT_NE(box_.shown[0].prompt.find(planted.string()), std::string::npos) << box_.shown[0].prompt;
  EXPECT_EQ(fileText(target), "an earlier statement");
  EXPECT_TRUE(shell_.opened.empty());
}

// A name up to the file system's limit saves, however long the temporary
// name beside it would be.
TEST_F(StatementCommands, NamesOfUpTo255BytesSave) {
  state_.Settings.Navigate = false;
  // With their extensions the names come to 243, 255 and 255 bytes; 255 is the usual limit for a
  // single name on Linux file systems.
  const std::pair<std::string, void (StatementOutput::*)()> cases[] = {
      {std::string(239, 'r') + ".rtf", &StatementOutput::mnuFileSaveWord_Click},
      {std::string(251, 'h') + ".htm", &StatementOutput::mnuFileSaveHTML_Click},
      {std::string(251, 'p') + ".pdf", &StatementOutput::mnuFileSavePDF_Click},
  };
  for (const auto& [name, command] : cases) {
    // The trace gives the length, as printing a name of some 250 equal letters would tell the
    // reader nothing.
    SCOPED_TRACE(name.size());
    const std::string file = answerSave(name);
    (output_.*command)();
    EXPECT_TRUE(box_.shown.empty()) << box_.shown[0].prompt;
    // file_size throws when the file does not exist, so a save that silently wrote nothing fails
    // here too.
    EXPECT_GT(std::filesystem::file_size(file), 0u);
  }
}

TEST_F(StatementCommands, TheClipboardGetsTheTableRtfInPreviewMode) {
  state_.Settings.OutputMode = OM_VSView;
  // With tables off the screen would get the tab-stop form; in preview mode the clipboard is still
  // expected to carry the table form.
  state_.Settings.RTFTables = false;
  output_.mnuFileSaveClip_Click();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  // The expected text is made by the same writer, so its flag is set to the value the clipboard
  // text is compared under.
  source_.writer().setForceLeft(false);
  const std::string expected = source_.ReturnAllOutput(state_.Settings.Detail, OM_RTFBox);
  // The same RTF is offered under two type names, so that a program asking for either one finds
  // it; plain text goes with it.
  EXPECT_EQ(data->data("text/rtf").toStdString(), expected);
  EXPECT_EQ(data->data("application/rtf").toStdString(), expected);
  EXPECT_TRUE(data->text().contains(QString::fromStdString(kAwkwardName)));
}

TEST_F(StatementCommands, CommandsCalculateFirstAndStopWhenItFails) {
  calcSucceeded_ = false;
  output_.mnuFilePrint_Click();
  EXPECT_EQ(calculations_, 1);
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_EQ(box_.shown[0].prompt, "Cannot print because calculation failed");
  EXPECT_EQ(box_.shown[0].title, "Print output");
  EXPECT_EQ(box_.shown[0].style, mb::OkOnly);
  // The failed calculation must stop the command before a printer is chosen, so no file appears
  // either.
  EXPECT_EQ(printer_.asked, 0);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "printed.pdf"));

  output_.mnuFileSaveClip_Click();
  // The list is not cleared in between, so the second command's box is at index 1.
  ASSERT_EQ(box_.shown.size(), 2u);
  EXPECT_EQ(box_.shown[1].prompt, "Cannot save output to clipboard as calculation failed");
  EXPECT_EQ(box_.shown[1].style, mb::OkOnly | mb::Information);
}

TEST_F(StatementCommands, PrintingHidesThePreviewAndShowsItAgain) {
  state_.Settings.OutputMode = OM_VSView;
  state_.Settings.Detail = true;
  // A child widget counts as visible only while its window is shown, so without this the
  // visibility checks would fail whatever the command does.
  window_.show();
  output_.GetResults(OM_VSView, true);
  output_.ShowResults();
  ASSERT_TRUE(vsP_.isVisible());
  std::vector<bool> visibleDuring;
  // Qt calls slots in the order they were connected, so this one runs after the fixture's
  // forwarding and records the visibility the output object has left.
  QObject::connect(&vsP_, &preview::PreviewWidget::notification,
                   [&](int) { visibleDuring.push_back(vsP_.isVisible()); });
  output_.mnuFilePrint_Click();
  EXPECT_EQ(printer_.asked, 1);
  // Two notifications arrive during the print and the preview is hidden at both; it is back by the
  // time the command returns.
  EXPECT_EQ(visibleDuring, (std::vector<bool>{false, false}));
  EXPECT_TRUE(vsP_.isVisible()) << "shown again after printing";
  EXPECT_EQ(static_cast<int>(pdfPageSizes(folder_ / "printed.pdf").size()),
            vsP_.document().pageCount());
  EXPECT_TRUE(box_.shown.empty());
}

TEST_F(StatementCommands, ThePreviewHidesOnCodeFiveAndComesBackOnTwo) {
  window_.show();
  vsP_.show();
  // The codes are emitted by hand, so the reaction to each one is tested without printing.
  emit vsP_.notification(preview::PreviewWidget::kPrintStarting);
  EXPECT_FALSE(vsP_.isVisible());
  // A code that is neither the start nor the end of printing must leave the preview hidden.
  emit vsP_.notification(7);
  EXPECT_FALSE(vsP_.isVisible());
  emit vsP_.notification(preview::PreviewWidget::kPrintEnded);
  EXPECT_TRUE(vsP_.isVisible());
  // A preview hidden by someone else stays hidden.
  vsP_.hide();
  // This time the start finds the preview already hidden, so the end must not show it. Reacting to
  // the end code alone would not do: what matters is whether the start did the hiding.
  emit vsP_.notification(preview::PreviewWidget::kPrintStarting);
  emit vsP_.notification(preview::PreviewWidget::kPrintEnded);
  EXPECT_FALSE(vsP_.isVisible());
}

TEST_F(StatementCommands, TheOpenTickAndTheRefresh) {
  bool tick = true;
  // The tick is passed by reference and flipped along with the setting: true becomes false here,
  // and the second call turns the same variable back on.
  output_.mnuFileSaveOpen_Click(tick);
  EXPECT_FALSE(tick);
  EXPECT_FALSE(state_.Settings.Navigate);
  output_.mnuFileSaveOpen_Click(tick);
  EXPECT_TRUE(state_.Settings.Navigate);
  output_.mnuFileRefreshOutput_Click();
  EXPECT_EQ(source_.reloads, 1);
}

}  // namespace
}  // namespace pc::app
