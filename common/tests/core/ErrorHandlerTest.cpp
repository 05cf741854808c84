/*
 * Follows an error through the handler: Raise works out number, text and source, writes a log
 * line, may show a message box, and then raises, clears or just keeps the error according to the
 * show mode. A raised error carries the number in COM form, while the handler's own properties
 * keep the plain application number. The fixture supplies the clock, message box and folders, so
 * log lines can be compared word for word. Later tests build handlers of their own to check the
 * message tables, number mapping and system queries.
 */
#include "common/core/ErrorHandler.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "common/core/Date.h"
#include "common/core/Services.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"

namespace pc {
namespace {

using testing::errorRaisedBy;
using testing::readLines;

constexpr const char* kProgram = "ZORIQ Pension Loss Calculator";
// 807 is 0x327, and added to the COM base 0x80040000 it gives 0x80040327. The prefix shows both
// forms.
constexpr const char* kMissingDatabase = "0x80040327(807): Failed to find the data database";

// A main-program handler logging into a temporary folder, with a fixed clock,
// a recording message box and the state folder pointed into the same place.
class ErrorHandlerTest : public ::testing::Test {
 protected:
  // Members are built in the order of their declaration, not of this list. The folder comes first
  // because later members take its path, and the handler last so that services and environment are
  // already in place when it is built.
  ErrorHandlerTest()
      : services_({&clock_, &box_}),
        state_("XDG_STATE_HOME", (folder_.path() / "state").string()),
        logDir_("PCALC_LOG_DIR", std::nullopt),
        handler_(kProgram, folder_.path(), MessageTable::MainProgram) {}

  std::filesystem::path logFile() const {
    return folder_.path() / (std::string(kProgram) + "_Error.log");
  }
  std::vector<std::string> logLines() const { return readLines(logFile()); }

  testing::TempFolder folder_;
  // A clock fixed to a date reads 12:00:00, the time seen in the log lines.
  FixedClock clock_{Date::fromYmd(2009, 1, 4)};
  testing::RecordingMessageBox box_;
  ScopedServices services_;
  testing::ScopedEnv state_;
  testing::ScopedEnv logDir_;  // the component's folder decides
  ErrorHandler handler_;
};

TEST_F(ErrorHandlerTest, StartsWithTheDocumentedSettings) {
  EXPECT_EQ(handler_.ShowMode(), 1);
  EXPECT_EQ(handler_.ErrorStyle(), 16);
  EXPECT_EQ(handler_.ErrorTitle(), "ZORIQ Pension Loss Calculator Error");
  EXPECT_EQ(handler_.SourcePrefix(), "");
  EXPECT_EQ(handler_.LogFile(), logFile().string());
  EXPECT_EQ(handler_.Number(), 0);
  EXPECT_EQ(handler_.Description(), "");
}

TEST_F(ErrorHandlerTest, ApplicationErrorIsLoggedAndRaisedInComForm) {
  const auto raised = errorRaisedBy([&] { handler_.Raise(807, "modDatabase:Open"); });

  ASSERT_TRUE(raised);
  // The COM base is -2147221504 as a signed number, and -2147221504 + 807 = -2147220697.
  EXPECT_EQ(raised->number(), -2147220697);
  EXPECT_EQ(raised->description(), kMissingDatabase);
  EXPECT_EQ(raised->source(), "modDatabase:Open");
  EXPECT_EQ(handler_.Number(), 807);
  EXPECT_EQ(handler_.Description(), kMissingDatabase);
  // LastError holds the message text alone, without the prefix that Description carries.
  EXPECT_EQ(handler_.LastError(), "Failed to find the data database");
  EXPECT_TRUE(box_.shown.empty());
  EXPECT_EQ(logLines(),
            std::vector<std::string>{
                "2009-01-04 12:00:00\tError\tAn error has occurred: 0x80040327(807): Failed to "
                "find the data database, number 807 in modDatabase:Open"});
}

// Each level's trap raises again with number 0: the prefix stays single, the
// sources chain outermost first, and every level logs.
TEST_F(ErrorHandlerTest, ReRaiseKeepsThePrefixAndChainsTheSource) {
  const auto raised = errorRaisedBy([&] {
    try {
      try {
        // The source is empty here, which is why the chain expected below ends in a bare "->".
        handler_.Raise(807, "", "while opening");
      } catch (...) {
        handler_.Raise(0, "modDatabase:Open");
      }
    } catch (...) {
      handler_.Raise(0, "frmMAIN:Form_Load");
    }
  });

  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), -2147220697);
  EXPECT_EQ(raised->source(), "frmMAIN:Form_Load->modDatabase:Open->");
  EXPECT_EQ(raised->description(), std::string(kMissingDatabase) + " - while opening");
  EXPECT_EQ(handler_.Number(), 807);
  // The run-time levels take the incoming description as their message text.
  EXPECT_EQ(handler_.LastError(), std::string(kMissingDatabase) + " - while opening");
  const auto lines = logLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[2].ends_with(
      "Failed to find the data database - while opening, number 807 in "
      "frmMAIN:Form_Load->modDatabase:Open->"))
      << lines[2];
}

// One call to Raise and what must come of it: number is what the handler reports afterwards,
// raisedNumber the COM form carried by the error. The two differ by the COM base, so 91 goes out
// as -2147221413.
struct NumberCase {
  const char* name;
  std::function<void(ErrorHandler&)> raise;
  int32_t number;
  std::string description;
  std::string lastError;
  std::string source;
  int32_t raisedNumber;
};

TEST_F(ErrorHandlerTest, NumbersAndPrefixes) {
  // Builds an action that calls Raise inside a catch block, since Raise looks at the exception
  // being handled when its number is 0. The values are captured by copy because the action runs
  // after this lambda has returned.
  const auto handling = [](Error incoming, int32_t appNumber, std::string extra) {
    return [=](ErrorHandler& h) {
      try {
        throw incoming;
      } catch (...) {
        h.Raise(appNumber, "cls:Proc", extra);
      }
    };
  };
  // With number 0 the incoming error supplies number and text, and its source is chained after
  // "->". A given number wins outright: 803 drops the incoming text and source. A text that
  // already starts with the prefix does not get a second one, but a foreign text such as
  // "Unspecified error" does.
  const NumberCase cases[] = {
      {"no text, extra text", [](ErrorHandler& h) { h.Raise(999, "cls:Proc", "extra"); }, 999,
       "0x800403E7(999): Unexpected error - extra", "Unexpected error", "cls:Proc", -2147220505},
      {"run-time error", handling(Error(91, "", runtimeErrorText(91)), 0, ""), 91,
       "0x8004005B(91): Object variable or With block variable not set",
       "Object variable or With block variable not set", "cls:Proc->", -2147221413},
      {"foreign COM error", handling(Error(-2147467259, "ADODB", "Unspecified error"), 0, ""),
       -245755, "0x80004005(-245755): Unspecified error", "Unspecified error", "cls:Proc->ADODB",
       -2147467259},
      {"data component error",
       handling(Error(-2147220584, "PCData:Get", "0x80040398(920): x"), 0, ""),
       920, "0x80040398(920): x", "0x80040398(920): x", "cls:Proc->PCData:Get", -2147220584},
      {"no error being handled", [](ErrorHandler& h) { h.Raise(0, "cls:Proc"); }, 0,
       "0x80040000(0): ", "", "cls:Proc->", -2147221504},
      {"number given while handling another",
       handling(Error(91, "inner", "ignored"), 803, ""), 803,
       "0x80040323(803): Unable to determine claimant database version - VERSION row missing "
       "from PARMS table",
       "Unable to determine claimant database version - VERSION row missing from PARMS table",
       "cls:Proc", -2147220701},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto raised = errorRaisedBy([&] { c.raise(handler_); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number(), c.raisedNumber);
    EXPECT_EQ(raised->description(), c.description);
    EXPECT_EQ(raised->source(), c.source);
    EXPECT_EQ(handler_.Number(), c.number);
    EXPECT_EQ(handler_.Description(), c.description);
    EXPECT_EQ(handler_.LastError(), c.lastError);
    EXPECT_EQ(handler_.Source(), c.source);
  }
}

TEST(ErrorPrefix, HexOfTheComNumberWithoutLeadingZeros) {
  EXPECT_EQ(errorPrefix(920), "0x80040398(920): ");
  // The sum wraps within 32 bits: -2147221504 - 262144 is the lowest 32-bit value, 0x80000000.
  EXPECT_EQ(errorPrefix(-262144), "0x80000000(-262144): ");
  // This number cancels the COM base exactly, so a lone 0 has to remain.
  EXPECT_EQ(errorPrefix(2147221504), "0x0(2147221504): ");
  EXPECT_EQ(errorPrefix(2147221535), "0x1F(2147221535): ");
}

struct ModeCase {
  int32_t mode;
  bool shown;
  bool raised;
  bool cleared;
};

// Every mode writes to the log; the modes differ in what follows. Mode 3 shows and clears, mode 5
// clears silently, and mode 6 does neither and leaves the error in the handler for the caller to
// read.
TEST_F(ErrorHandlerTest, ShowModesLogThenShowThenRaiseOrClear) {
  const ModeCase cases[] = {
      {1, false, true, false}, {2, true, true, false},  {3, true, false, true},
      {4, false, true, false}, {5, false, false, true}, {6, false, false, false},
  };
  size_t entries = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // The box is shared by all cases, so what an earlier mode showed has to go first.
    box_.shown.clear();
    const auto raised = errorRaisedBy([&] { handler_.Raise(807, "src", "", "", 0, c.mode); });
    EXPECT_EQ(raised.has_value(), c.raised);
    EXPECT_EQ(box_.shown.size(), c.shown ? 1u : 0u);
    EXPECT_EQ(handler_.Number(), c.cleared ? 0 : 807);
    EXPECT_EQ(handler_.Description(), c.cleared ? "" : kMissingDatabase);
    EXPECT_EQ(handler_.Source(), c.cleared ? "" : "src");
    // The log file is not reset between cases, so it must grow by exactly one line each time.
    EXPECT_EQ(logLines().size(), ++entries);
  }
}

TEST_F(ErrorHandlerTest, ShowModeZeroTakesTheInstancesMode) {
  handler_.setShowMode(3);
  // No mode is passed to Raise, so the one set on the handler applies: 3 shows and clears, and
  // nothing is thrown.
  EXPECT_FALSE(errorRaisedBy([&] { handler_.Raise(807, "src"); }));
  EXPECT_EQ(box_.shown.size(), 1u);
  handler_.setShowMode(1);
  EXPECT_TRUE(errorRaisedBy([&] { handler_.Raise(807, "src"); }));
}

TEST_F(ErrorHandlerTest, ShowErrorUsesTheMessageBoxSeam) {
  // 48 differs from the default style of 16, so the check below proves that the setting reaches
  // the box.
  handler_.setErrorStyle(48);
  handler_.Raise(807, "frmMAIN:mnuCalc_Click", "", "ZORIQPC.HLP", 42, 3);

  ASSERT_EQ(box_.shown.size(), 1u);
  const auto& shown = box_.shown.front();
  EXPECT_EQ(shown.prompt, std::string("An error has occurred:\n") + kMissingDatabase +
                              ", number 807 in frmMAIN:mnuCalc_Click");
  EXPECT_EQ(shown.style, 48);
  EXPECT_EQ(shown.title, "ZORIQ Pension Loss Calculator Error");
  EXPECT_EQ(shown.helpFile, "ZORIQPC.HLP");
  EXPECT_EQ(shown.helpContext, 42);
  // Mode 3 cleared the error: the help context goes, the help file stays.
  EXPECT_EQ(handler_.HelpContext(), 0);
  EXPECT_EQ(handler_.HelpFile(), "ZORIQPC.HLP");
  // Clearing empties Description but leaves LastError, so the text can still be read after the box
  // is closed.
  EXPECT_EQ(handler_.LastError(), "Failed to find the data database");
}

TEST_F(ErrorHandlerTest, HelpValuesAreKeptWhenNotGiven) {
  // Mode 6 keeps the error without raising it, which leaves the help values in place for the next
  // call.
  handler_.Raise(807, "a", "", "ZORIQPC.HLP", 7, 6);
  // An empty help file and a context of 0 count as not given, so the earlier values are used
  // again.
  const auto raised = errorRaisedBy([&] { handler_.Raise(808, "b", "", "", 0, 1); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->helpFile(), "ZORIQPC.HLP");
  EXPECT_EQ(raised->helpContext(), 7);
  handler_.Clear();
  EXPECT_EQ(handler_.HelpContext(), 0);
  EXPECT_EQ(handler_.HelpFile(), "ZORIQPC.HLP");
  EXPECT_EQ(handler_.Number(), 0);
  EXPECT_EQ(handler_.Source(), "");
  EXPECT_EQ(handler_.Description(), "");
}

// The same number can have a text in one table and none in another: 920 is known to the data
// component only, 807 to the main program. A number missing from the handler's own table gives
// "Unexpected error" rather than a text from elsewhere.
TEST(ErrorHandlerMessages, EachComponentReadsOnlyItsOwnTable) {
  testing::TempFolder folder;
  const testing::ScopedEnv logDir("PCALC_LOG_DIR", std::nullopt);
  const ErrorHandler program(kProgram, folder.path(), MessageTable::MainProgram);
  const ErrorHandler data("QVRPData2", folder.path(), MessageTable::PensionData);
  const ErrorHandler reports("QVRPenDR", folder.path(), MessageTable::Reports);

  // Only the first 40 characters are compared.
  EXPECT_EQ(program.ErrorMsg(800).substr(0, 40), "The PARMS table cannot be found in the c");
  EXPECT_EQ(program.ErrorMsg(808), "Pension Data is below minimum version");
  EXPECT_EQ(program.ErrorMsg(802), "Unexpected error");
  EXPECT_EQ(program.ErrorMsg(920), "Unexpected error");
  EXPECT_EQ(data.ErrorMsg(920),
            "No normal retirement date data found. The normal retirement date table only deals "
            "with birthdays post 1 Jan 1800");
  EXPECT_EQ(data.ErrorMsg(807), "Unexpected error");
  EXPECT_EQ(reports.ErrorMsg(2000), "Failed to connect to Pension Data database");
  EXPECT_EQ(reports.ErrorMsg(2001), "Failed to load report definitions");
  EXPECT_EQ(reports.ErrorMsg(2002), "Failed to locate report definitions");
  EXPECT_EQ(reports.ErrorMsg(0), "Unexpected error");
  EXPECT_EQ(data.ErrorTitle(), "QVRPData2 Error");
  EXPECT_EQ(reports.LogFile(), (folder.path() / "QVRPenDR_Error.log").string());
}

TEST(ErrorHandlerNumbers, RealErrorNumberMapsComFormBack) {
  testing::TempFolder folder;
  const ErrorHandler handler(kProgram, folder.path(), MessageTable::MainProgram);
  EXPECT_EQ(handler.RealErrorNumber(-2147220584), 920);
  // A foreign COM number maps back by the same subtraction, -2147467259 + 2147221504 = -245755, so
  // the result may be negative. Numbers that are not negative come back unchanged.
  EXPECT_EQ(handler.RealErrorNumber(-2147467259), -245755);
  EXPECT_EQ(handler.RealErrorNumber(807), 807);
  EXPECT_EQ(handler.RealErrorNumber(0), 0);
}

TEST(ErrorHandlerSystem, LastDllErrorAndItsText) {
  testing::TempFolder folder;
  const ErrorHandler handler(kProgram, folder.path(), MessageTable::MainProgram);
  errno = ENOENT;
  EXPECT_EQ(handler.LastDllError(), ENOENT);
  // Set again because library calls made since then may have changed errno.
  errno = ENOENT;
  EXPECT_EQ(handler.WinAPIError(), "No such file or directory");
  errno = 0;
  // No error gives an empty text, not the C library's wording for error 0.
  EXPECT_EQ(handler.WinAPIError(), "");
}

TEST(ErrorHandlerSystem, WindowsMembersDescribeTheRunningSystem) {
  testing::TempFolder folder;
  const ErrorHandler handler(kProgram, folder.path(), MessageTable::MainProgram);
  const SystemVersion expected = systemVersion();
  // The platform is a fixed 2, while the version numbers and text come from the running system.
  EXPECT_EQ(handler.WindowsPlatform(), 2);
  EXPECT_EQ(handler.WindowsMajorVersion(), expected.major);
  EXPECT_EQ(handler.WindowsMinorVersion(), expected.minor);
  EXPECT_EQ(handler.WindowsBuild(), expected.build);
  EXPECT_EQ(handler.WindowsVersion(), expected.text);
  EXPECT_TRUE(handler.WindowsVersion().starts_with("Linux "));
}

}  // namespace
}  // namespace pc
