// The calculation command and the statement's File menu in the real window.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include "app/mainwin/MainMenus.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "app/statement/StatementOutput.h"
#include "common/qt/PreviewDocument.h"
#include "common/qt/PreviewWidget.h"
#include "common/tests/support/FileText.h"
#include "controls/combo/QCombo.h"

namespace pc::app {
namespace {

// Joins a gtest fixture to MainWindowFixture, whose window, messages and state the tests work on.
// load() is called in each test body and not in a SetUp(), so a test or a derived fixture can add
// records or change settings before the window is loaded.
class CalculationCommand : public ::testing::Test, public testing::MainWindowFixture {};

// The recorded messages are cleared after load(), so the count of one covers the command alone.
// Besides the message, the test checks that the statement box stays empty and that the preview
// widget exists even with nothing calculated.
TEST_F(CalculationCommand, WithoutRecordsTheCommandSaysSoAndNothingIsCalculated) {
  ASSERT_TRUE(load());
  messages.shown.clear();
  window->cmdCalc_Click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].prompt, "No current record to calculate");
  EXPECT_EQ(messages.shown[0].style, mb::OkOnly);
  EXPECT_FALSE(window->CalcSucceeded());
  EXPECT_TRUE(window->findChild<QTextEdit*>("rtfBox")->toPlainText().isEmpty());
  EXPECT_NE(window->findChild<preview::PreviewWidget*>("vsP"), nullptr);
}

// Printing runs the calculation first, so two messages come in a fixed order: the calculation's
// own reason, then the print command's refusal. An extra or a swapped message fails the test.
TEST_F(CalculationCommand, PrintCalculatesFirstAndStopsWhenThatFails) {
  ASSERT_TRUE(load());
  messages.shown.clear();
  findMenuAction(*window->menuBar(), "mnuFilePrint").trigger();
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].prompt, "No current record to calculate");
  EXPECT_EQ(messages.shown[1].prompt, "Cannot print because calculation failed");
  EXPECT_EQ(messages.shown[1].title, "Print output");
}

// The starting value is read from the settings, so the test holds whichever way the setting
// begins. One trigger must flip both the tick and the stored setting.
TEST_F(CalculationCommand, TheOpenSavedFileTickFollowsTheSetting) {
  ASSERT_TRUE(load());
  QAction* tick = &findMenuAction(*window->menuBar(), "mnuFileSaveOpen");
  const bool before = state.Settings.Navigate;
  ASSERT_EQ(tick->isChecked(), before);
  tick->trigger();
  EXPECT_EQ(tick->isChecked(), !before);
  EXPECT_EQ(state.Settings.Navigate, !before);
}

// The claimant is added in the constructor, which gtest runs before the test body. The record is
// therefore in place by the time a test calls load().
class CalculatedClaimant : public CalculationCommand {
 protected:
  CalculatedClaimant() {
    addCalculableClaimant();
  }

  // Calculates the current record, the output mode set first.
  void calculate(OutputModes mode) {
    state.Settings.OutputMode = mode;
    messages.shown.clear();
    window->cmdCalc_Click();
    // A successful calculation shows no message, so each one recorded becomes a failure that
    // carries its title and text.
    for (const auto& shown : messages.shown) ADD_FAILURE() << shown.title << ": " << shown.prompt;
    // ASSERT_TRUE returns from calculate() only. The calling test goes on to its own checks after
    // a failure here.
    ASSERT_TRUE(window->CalcSucceeded());
  }
};

// The bad grade is typed over the loaded record, so the rest of the case is still calculable. Two
// messages follow: the first names the step that failed, the second lists what the validation then
// finds empty.
TEST_F(CalculatedClaimant, ACaseInputThatFailsIsReportedAndTheCasesValidationNamesTheGaps) {
  ASSERT_TRUE(load());
  window->findChild<controls::QCombo*>("qcboGrade")->setText("No such grade");
  messages.shown.clear();
  window->cmdCalc_Click();
  ASSERT_EQ(messages.shown.size(), 2u);
  // Only the step's name is looked for, because the prompt may hold other error text around it.
  // The whole prompt is printed on failure.
  EXPECT_NE(messages.shown[0].prompt.find("Setting grade for loss of earnings"), std::string::npos)
      << messages.shown[0].prompt;
  EXPECT_EQ(messages.shown[1].title, "Data Validation Error");
  // The grade refused and every field after it left cleared.
  EXPECT_EQ(messages.shown[1].prompt,
            "Validation Error: \r\n\r\nNo Grade specified\r\n"
            "Whether miner left due to COPD not specified\r\n"
            "Miner's reduction in life expectancy due to COPD not specified\r\n"
            "Miner's reduction in life expectancy due to other conditions not specified\r\n"
            "If prevented from taking other work the proportion of employment must be given\r\n"
            "If prevented from taking other work it must be stated if standard period applies\r\n"
            "Whether or not the miner is deceased must be specified\r\n"
            "You must indicate whether or not the miner is married");
  EXPECT_FALSE(window->CalcSucceeded());
  EXPECT_TRUE(window->findChild<QTextEdit*>("rtfBox")->toPlainText().isEmpty());
}

TEST_F(CalculatedClaimant, TheStatementBoxShowsTheEnginesStatementOfTheCase) {
  ASSERT_TRUE(load());
  calculate(OM_RTFBox);
  const QString shown = window->findChild<QTextEdit*>("rtfBox")->toPlainText();
  // On failure the first 400 characters of the statement are printed, enough to see what was
  // written without flooding the log.
  EXPECT_TRUE(shown.contains("Arthur Pitt")) << shown.left(400).toStdString();
  EXPECT_TRUE(shown.contains("SOL/2024/0001"));
}

TEST_F(CalculatedClaimant, ThePreviewIsBuiltFromTheEnginesDefinitionOfTheCasesScheme) {
  ASSERT_TRUE(load());
  calculate(OM_VSView);
  const preview::PreviewDocument& document =
      window->findChild<preview::PreviewWidget*>("vsP")->document();
  ASSERT_GE(document.pageCount(), 1);
  // The name may stand on any page, so the flag gathers matches over all pages and is checked once
  // after the loop.
  bool named = false;
  for (int page = 0; page < document.pageCount(); ++page)
    for (const auto& item : document.page(page).items) named = named || item.text.contains("Arthur Pitt");
  EXPECT_TRUE(named);
}

// A statement the engine cannot write fails in GetResults, which logs the
// error under its own name and passes it on to the command's report.
TEST_F(CalculatedClaimant, AStatementThatCannotBeWrittenNamesGetResultsInTheReportAndTheLog) {
  // The pension database is copied into the test's own folder before it is changed, so the UPDATE
  // leaves the program folder's copy as it was for other tests.
  const std::filesystem::path data = folder / "PENDATA.MDB";
  std::filesystem::copy_file(testing::programFolder() / "PENDATA.MDB", data);
  claimantdb::testing::runSql(data, "UPDATE OutputLine SET Flags = 'NoSuchFlag' WHERE Scheme = 1");
  // Set before load(), so whatever the window does from loading onwards sees the changed copy.
  state.Settings.PensionDatabase = data.string();
  ASSERT_TRUE(load());
  for (const OutputModes mode : {OM_RTFBox, OM_VSView}) {
    SCOPED_TRACE(mode);
    // The command is clicked directly here because calculate() counts a message as a failure, and
    // this test expects exactly one.
    state.Settings.OutputMode = mode;
    messages.shown.clear();
    window->cmdCalc_Click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].prompt.find("number 438 in Main Form:Calculating->Main Form:GetResults->"),
              std::string::npos)
        << messages.shown[0].prompt;
    const std::string logged = pc::testing::fileText(state.AppErrorHandler->LogFile());
    // Two separate entries are required. The shorter text is not contained in the longer one,
    // since "Calculating->" follows "number 438 in Main Form:" there, so one entry cannot satisfy
    // both searches.
    for (const char* link : {"number 438 in Main Form:GetResults->", "number 438 in Main Form:Calculating->Main Form:GetResults->"})
      EXPECT_NE(logged.find(link), std::string::npos) << link << "\n" << logged;
    // The log is removed after each mode, so the entries of the first pass cannot satisfy the
    // search in the second.
    std::filesystem::remove(state.AppErrorHandler->LogFile());
  }
}

}  // namespace
}  // namespace pc::app
