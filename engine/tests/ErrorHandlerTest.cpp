/*
 * Checks what the engine's error handler does with an error number: raise it, show it in a message
 * box or only remember it, depending on the show mode. Each test runs a fresh handler against a
 * fixed clock, a recording message box and a temporary folder. errorRaisedBy hands back the error
 * that escaped, if one did, and the tests compare it with what the handler still holds.
 */
#include "engine/errors/ErrorHandler.h"

#include <gtest/gtest.h>

#include "common/core/Date.h"
#include "common/core/ErrorHandler.h"
#include "common/core/Services.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"

namespace pc::engine {
namespace {

using pc::testing::errorRaisedBy;

constexpr const char* kTooOld =
    "The pension data database you are using is older than the minimum version (which is 51)";

class EngineErrorHandlerTest : public ::testing::Test {
 protected:
  EngineErrorHandlerTest()
      : services_({&clock_, &box_}),
        state_("XDG_STATE_HOME", folder_.path().string()),
        home_("HOME", folder_.path().string()) {}

  // Declaration order matters: services_ points at clock_ and box_, and state_ and home_ take the
  // path of folder_, so those must be built first and destroyed last.
  pc::testing::TempFolder folder_;
  FixedClock clock_{Date::fromYmd(2009, 1, 4)};
  pc::testing::RecordingMessageBox box_;
  ScopedServices services_;
  pc::testing::ScopedEnv state_;
  pc::testing::ScopedEnv home_;
  ErrorHandler handler_;
};

TEST_F(EngineErrorHandlerTest, TheSharedInstance) {
  ErrorHandler& shared = errorHandler();
  EXPECT_EQ(&shared, &errorHandler());
  EXPECT_EQ(shared.ShowMode(), 1);
  EXPECT_EQ(shared.ErrorStyle(), 16);
  EXPECT_EQ(shared.ErrorTitle(), "QVRPCalc Error");
  EXPECT_EQ(shared.SourcePrefix(), "->");
}

TEST_F(EngineErrorHandlerTest, OldDataLeavesTheEngineInComForm) {
  const auto raised = errorRaisedBy([&] { handler_.Raise(930, "PCalc:Init", "", "", 0, 1); });

  ASSERT_TRUE(raised);
  // The number leaves as 0x80040000 plus the engine's own: 930 is 0x3A2, giving 0x800403A2, which
  // is negative as a signed 32-bit value.
  EXPECT_EQ(raised->number(), -2147220574);  // 0x800403A2
  EXPECT_EQ(raised->description(), std::string("0x800403A2(930): ") + kTooOld);
  EXPECT_EQ(raised->source(), "PCalc:Init");
  EXPECT_EQ(handler_.Number(), 930);
  EXPECT_EQ(handler_.LastError(), kTooOld);
}

TEST_F(EngineErrorHandlerTest, FactorReadBeforeItWasSet) {
  const auto raised =
      errorRaisedBy([&] { handler_.Raise(340, "", "Factor A has not been set"); });
  ASSERT_TRUE(raised);
  // The extra text follows " - " in the raised description, while LastError keeps the bare
  // message.
  EXPECT_EQ(raised->description(),
            "0x80040154(340): Unexpected error - Factor A has not been set");
  EXPECT_EQ(handler_.LastError(), "Unexpected error");
}

TEST_F(EngineErrorHandlerTest, RunTimeSourcesJoinWithSourcePrefix) {
  const auto raiseWhileHandling = [&](const std::string& source) {
    return errorRaisedBy([&] {
      try {
        throw Error(-2147220574, "clsInput:Let_DoC", "0x800403A2(930): text");
      } catch (...) {
        // Number 0 passes on the error now being handled, so the call has to sit inside the catch
        // block. The description already carries its code and gains no second one, and Number is
        // mapped back to 930.
        handler_.Raise(0, source);
      }
    });
  };
  const auto raised = raiseWhileHandling("PCalc:Calculate");
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->source(), "PCalc:Calculate->clsInput:Let_DoC");
  EXPECT_EQ(raised->description(), "0x800403A2(930): text");
  EXPECT_EQ(handler_.Number(), 930);

  handler_.setSourcePrefix(" / ");
  EXPECT_EQ(raiseWhileHandling("PCalc:Calculate")->source(),
            "PCalc:Calculate / clsInput:Let_DoC");
}

TEST_F(EngineErrorHandlerTest, ShowModes) {
  // Only modes 1 and 2 throw, and only 2 and 3 show a box. Mode 3 alone resets the number to 0;
  // the others leave 2000 to be read.
  const struct {
    int32_t mode;
    bool shown, raised, cleared;
  } cases[] = {
      {1, false, true, false}, {2, true, true, false},   {3, true, false, true},
      {4, false, false, false}, {5, false, false, false}, {6, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // The box is shared by all the modes, so boxes from an earlier one must not be counted.
    box_.shown.clear();
    const auto raised =
        errorRaisedBy([&] { handler_.Raise(2000, "PCalc:Calculate", "", "", 0, c.mode); });
    EXPECT_EQ(raised.has_value(), c.raised);
    EXPECT_EQ(box_.shown.size(), c.shown ? 1u : 0u);
    EXPECT_EQ(handler_.Number(), c.cleared ? 0 : 2000);
  }
}

TEST_F(EngineErrorHandlerTest, ShowErrorPromptAndTitle) {
  handler_.Raise(901, "clsQVROutput:ProcessTags", "", "ZORIQPC.HLP", 5, 3);
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_EQ(box_.shown[0].prompt,
            "An error has occurred:\n0x80040385(901): The property does not apply to the case's "
            "circumstances, number 901 in clsQVROutput:ProcessTags");
  EXPECT_EQ(box_.shown[0].title, "QVRPCalc Error");
  EXPECT_EQ(box_.shown[0].style, 16);
  EXPECT_EQ(box_.shown[0].helpFile, "ZORIQPC.HLP");
  EXPECT_EQ(box_.shown[0].helpContext, 5);
}

TEST_F(EngineErrorHandlerTest, NeverLogs) {
  // Modes 1 and 2 throw, so errorRaisedBy is needed to let the loop reach mode 6.
  for (int32_t mode = 1; mode <= 6; ++mode)
    (void)errorRaisedBy([&] { handler_.Raise(930, "PCalc:Init", "", "", 0, mode); });
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

// An engine error reaches the program's handler, which maps it back and
// keeps the engine's prefix and source.
TEST_F(EngineErrorHandlerTest, ProgramHandlerMapsEngineErrorsBack) {
  pc::ErrorHandler program("ZORIQ Pension Loss Calculator", folder_.path(),
                           MessageTable::MainProgram);
  const auto raised = errorRaisedBy([&] {
    try {
      handler_.Raise(930, "PCalc:Init");
    } catch (...) {
      program.Raise(0, "frmMAIN:Form_Load");
    }
  });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), -2147220574);
  EXPECT_EQ(program.Number(), 930);
  EXPECT_EQ(program.Description(), std::string("0x800403A2(930): ") + kTooOld);
  // The outer handler's source goes in front, so the path reads from the outermost caller to the
  // origin.
  EXPECT_EQ(program.Source(), "frmMAIN:Form_Load->PCalc:Init");
}

}  // namespace
}  // namespace pc::engine
