/*
 * Checks where log entries end up and what happens when they cannot be written or shown. The log
 * goes to an absolute PCALC_LOG_DIR if one is set, otherwise to the component's folder, and to a
 * state folder when that cannot be written. Each test builds its own handler after arranging
 * folders and environment. Trouble with logging or showing must not hide the error being raised,
 * so Raise reports it on standard error and carries on, whereas a direct WriteToLog raises it.
 */
#include "common/core/ErrorLog.h"

#include <gtest/gtest.h>

#include "common/core/Date.h"
#include "common/core/ErrorHandler.h"
#include "common/core/Services.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"

namespace pc {
namespace {

using testing::errorRaisedBy;
using testing::readLines;

constexpr const char* kTitle = "QVRPData2";

// A data-component handler whose folder, state folder and clock are the
// test's own.
class ErrorLogTest : public ::testing::Test {
 protected:
  // stateHome() is called while the fixture is still being built. This works because folder_ is
  // declared before state_.
  ErrorLogTest()
      : services_({&clock_, &box_}),
        state_("XDG_STATE_HOME", stateHome().string()),
        logDir_("PCALC_LOG_DIR", std::nullopt) {}

  std::filesystem::path stateHome() const { return folder_.path() / "state"; }
  std::filesystem::path componentLog() const { return folder_.path() / "QVRPData2_Error.log"; }
  // The state folder has a subfolder for each title, and the log keeps the same file name there.
  std::filesystem::path fallbackLog() const {
    return stateHome() / kTitle / "QVRPData2_Error.log";
  }
  // A folder that cannot be created: it would lie under a regular file.
  std::filesystem::path unwritableFolder() const {
    // Each call writes the same file again and returns the same path, so a test may call this more
    // than once. Creating a folder below a regular file fails even for a user whom permissions
    // would not stop.
    const auto file = folder_.path() / "plain-file";
    std::ofstream(file) << "x";
    return file / "component";
  }

  testing::TempFolder folder_;
  FixedClock clock_{Date::fromYmd(2011, 7, 15)};
  testing::RecordingMessageBox box_;
  ScopedServices services_;
  testing::ScopedEnv state_;
  testing::ScopedEnv logDir_;  // the component's folder decides
};

TEST_F(ErrorLogTest, WriteToLogAppendsOneLinePerEntry) {
  // Text already in the file must survive, as the log is opened for appending.
  std::ofstream(componentLog()) << "earlier entry\n";
  ErrorHandler handler(kTitle, folder_.path(), MessageTable::PensionData);

  handler.WriteToLog("Started", logevent::Information);
  // A line break inside the message becomes a space, which keeps one entry to one line.
  handler.WriteToLog("two\nlines", logevent::Warning);
  // Without an event type, the type column holds 0.
  handler.WriteToLog("no type");

  EXPECT_EQ(readLines(componentLog()),
            (std::vector<std::string>{"earlier entry",
                                      "2011-07-15 12:00:00\tInformation\tStarted",
                                      "2011-07-15 12:00:00\tWarning\ttwo lines",
                                      "2011-07-15 12:00:00\t0\tno type"}));
}

// An administrator (or a test run) can have every component log elsewhere.
TEST_F(ErrorLogTest, PcalcLogDirTakesTheLogOutOfTheComponentFolder) {
  const auto elsewhere = folder_.path() / "logs";
  std::filesystem::create_directory(elsewhere);
  {
    // The variable is set before the handler is built and put back at the end of the block, so it
    // does not affect the checks that follow.
    const testing::ScopedEnv logDir("PCALC_LOG_DIR", elsewhere.string());
    ErrorHandler handler(kTitle, folder_.path(), MessageTable::PensionData);
    EXPECT_EQ(handler.LogFile(), (elsewhere / "QVRPData2_Error.log").string());
    handler.WriteToLog("Started", logevent::Information);
  }
  EXPECT_EQ(readLines(elsewhere / "QVRPData2_Error.log"),
            std::vector<std::string>{"2011-07-15 12:00:00\tInformation\tStarted"});
  EXPECT_FALSE(std::filesystem::exists(componentLog()));
  // A relative folder would depend on where the program was started.
  const testing::ScopedEnv relative("PCALC_LOG_DIR", "logs");
  EXPECT_EQ(ErrorHandler(kTitle, folder_.path(), MessageTable::PensionData).LogFile(),
            componentLog().string());
}

// There is no system event log: every mode but "off" writes the file.
TEST_F(ErrorLogTest, LogModes) {
  const struct {
    int32_t mode;
    bool writes;
  } cases[] = {{0, true}, {1, false}, {2, true}, {3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // Removing the file gives every mode an empty start, so the line count belongs to that mode
    // alone.
    std::filesystem::remove(componentLog());
    ErrorHandler handler(kTitle, folder_.path(), MessageTable::PensionData);
    handler.setLogMode(c.mode);
    // Show mode 6 neither shows nor raises, which leaves the log as the only effect to look at.
    handler.Raise(920, "PCData:GetNRD", "", "", 0, 6);
    EXPECT_EQ(readLines(componentLog()).size(), c.writes ? 1u : 0u);
  }
}

TEST_F(ErrorLogTest, ANewLogFileTakesEffectAtTheNextLogMode) {
  ErrorHandler handler(kTitle, folder_.path(), MessageTable::PensionData);
  const auto other = folder_.path() / "other.log";
  // This only stores the name. "first" still goes to the old file, and setLogMode is what switches
  // to the new one.
  handler.setLogFile(other.string());
  handler.WriteToLog("first", logevent::Error);
  handler.setLogMode(2);
  handler.WriteToLog("second", logevent::Error);

  EXPECT_EQ(readLines(componentLog()).size(), 1u);
  EXPECT_EQ(readLines(other), std::vector<std::string>{"2011-07-15 12:00:00\tError\tsecond"});
}

TEST_F(ErrorLogTest, UnwritableComponentFolderFallsBackToTheStateFolder) {
  ErrorHandler handler(kTitle, unwritableFolder(), MessageTable::PensionData);
  // No show mode is given, so the error is raised as usual; falling back to another folder does
  // not change it.
  const auto raised = errorRaisedBy([&] { handler.Raise(920, "PCData:GetNRD"); });

  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), -2147220584);
  EXPECT_EQ(readLines(fallbackLog()),
            std::vector<std::string>{
                "2011-07-15 12:00:00\tError\tAn error has occurred: 0x80040398(920): No normal "
                "retirement date data found. The normal retirement date table only deals with "
                "birthdays post 1 Jan 1800, number 920 in PCData:GetNRD"});
}

TEST_F(ErrorLogTest, StateFolderDefaultsUnderHome) {
  const testing::ScopedEnv home("HOME", folder_.path().string());
  {
    const testing::ScopedEnv unset("XDG_STATE_HOME", std::nullopt);
    EXPECT_EQ(stateFolder(kTitle), folder_.path() / ".local" / "state" / kTitle);
  }
  {
    // A relative XDG_STATE_HOME is treated as if it were not set.
    const testing::ScopedEnv relative("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(stateFolder(kTitle), folder_.path() / ".local" / "state" / kTitle);
  }
  // Both inner settings have been undone here, so the fixture's absolute folder counts again.
  EXPECT_EQ(stateFolder(kTitle), stateHome() / kTitle);
}

// A log that cannot be written anywhere does not replace the error raised:
// the failure and the error go to standard error.
TEST_F(ErrorLogTest, LogFailureLeavesTheErrorOnItsWay) {
  // Overrides the fixture's state folder for this test, so the fallback fails as well as the
  // component's folder.
  const testing::ScopedEnv state("XDG_STATE_HOME", unwritableFolder().string());
  ErrorHandler handler(kTitle, unwritableFolder(), MessageTable::PensionData);

  ::testing::internal::CaptureStderr();
  const auto raised = errorRaisedBy([&] { handler.Raise(920, "PCData:GetNRD"); });
  const std::string stderrText = ::testing::internal::GetCapturedStderr();

  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), -2147220584);
  EXPECT_EQ(raised->source(), "PCData:GetNRD");
  EXPECT_NE(stderrText.find("logging the error failed"), std::string::npos) << stderrText;
  // The entry itself goes to standard error too, so its text is not lost along with the log.
  EXPECT_NE(stderrText.find("number 920 in PCData:GetNRD"), std::string::npos) << stderrText;

  // Asked for directly, the failure is an error of its own.
  const auto direct = errorRaisedBy([&] { handler.WriteToLog("entry", logevent::Error); });
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->number(), err::PathFileAccess);
}

TEST_F(ErrorLogTest, ShowFailureLeavesTheErrorOnItsWay) {
  testing::FailingMessageBox failing;
  // Takes the place of the fixture's message box until the test ends; the clock stays the same.
  const ScopedServices noDisplay({&clock_, &failing});
  ErrorHandler handler(kTitle, folder_.path(), MessageTable::PensionData);

  ::testing::internal::CaptureStderr();
  const auto raised =
      errorRaisedBy([&] { handler.Raise(920, "PCData:Class_Initialize", "", "", 0, 2); });
  // Mode 3 does not raise, so this call needs no catching: the failed box must not turn into an
  // exception.
  handler.Raise(920, "PCData:Class_Initialize", "", "", 0, 3);
  const std::string stderrText = ::testing::internal::GetCapturedStderr();

  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), -2147220584);
  EXPECT_EQ(handler.Number(), 0);  // mode 3 still cleared
  // Both calls were logged although neither could be shown, as logging comes before showing.
  EXPECT_EQ(readLines(componentLog()).size(), 2u);
  EXPECT_NE(stderrText.find("showing the error failed (no display)"), std::string::npos)
      << stderrText;
}

}  // namespace
}  // namespace pc
