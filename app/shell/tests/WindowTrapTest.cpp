// The windows' error trap against the program's real error object.
#include "app/shell/WindowTrap.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/shell/tests/ShellTestSupport.h"
#include "common/tests/support/RaisedError.h"

namespace pc::app::testing {
namespace {

// The fixture's state is handed to the traps, and messages.shown records the boxes they open, so a
// test reads the outcome from there and from the program's error object.
class WindowTrapTest : public ::testing::Test, public ProgramFixture {
 protected:
  // The one box shown, which the error object titles and prefixes itself.
  std::string shownPrompt() const {
    // A fatal assertion cannot be used in a function that returns a value, so a wrong count is
    // only recorded here. The empty check below then keeps back() from being called on an empty
    // list.
    EXPECT_EQ(messages.shown.size(), 1u);
    return messages.shown.empty() ? "" : messages.shown.back().prompt;
  }
  ErrorHandler& errors() const { return *state.AppErrorHandler; }
};

// The source "Inner" is what the tests expect after the arrow in a joined source. The attribute
// tells the compiler that statements after a call are not reached.
[[noreturn]] void failWith(int32_t number, const char* description) {
  raiseError(number, "Inner", description);
}

TEST_F(WindowTrapTest, ABodyThatRunsThroughReportsNothingAndGivesItsValue) {
  int ran = 0;
  EXPECT_TRUE(trapped(state, {"Main Form:Form_Load"}, [&] { ++ran; }));
  // The first body left ran at 1, so this one gives 2 * 10 = 20; a body run twice would give 30.
  EXPECT_EQ(trapped(errors(), {"Main Form:Form_Load"}, [&] { return ++ran * 10; }), 20);
  EXPECT_EQ(trappedInBox("Loading", [&] { return std::string("done"); }), "done");
  EXPECT_EQ(ran, 2);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(errors().Number(), 0);
}

TEST_F(WindowTrapTest, AnErrorIsShownWithItsSourceAndTheStepThatFailedThenCleared) {
  // The step is read when the error comes, not when the trap is set.
  std::string step = "Setting output options";
  bool after = false;
  const bool ranThrough = trapped(state, {"Main Form:Form_Load", StepText::kept(step)}, [&] {
    step = "Loading available grades";
    failWith(err::InvalidCall, "No grades");
    after = true;
  });
  EXPECT_FALSE(ranThrough);
  EXPECT_FALSE(after);
  // The number appears twice: in full as 0x80040000 + 5, and as the plain 5 at the end.
  EXPECT_EQ(shownPrompt(),
            "An error has occurred:\n0x80040005(5): No grades - Loading available grades, number 5 in "
            "Main Form:Form_Load->Inner");
  EXPECT_EQ(messages.shown.back().title, errors().ErrorTitle());
  EXPECT_EQ(errors().Number(), 0) << "shown and cleared: the user goes on";
}

TEST_F(WindowTrapTest, StepTextsAreFixedKeptOrAKeptStepAfterALead) {
  struct Case {
    const char* name;
    StepText step;
    std::string expected;  // the description's end
  };
  state.CurrentStep = "Opening claimant database";
  // The kept entries refer to state.CurrentStep instead of copying it, so their expected texts
  // hold the step set later inside the body.
  const Case cases[] = {
      {"none", {}, "No file"},
      {"fixed", "Error in validation procedure", "No file - Error in validation procedure"},
      {"kept", StepText::kept(state.CurrentStep), "No file - Reading settings"},
      {"lead and kept", StepText::kept(state.CurrentStep, "While :"), "No file - While :Reading settings"},
  };
  for (const Case& c : cases) {
    messages.shown.clear();
    // The previous case's body left "Reading settings" here. Without this reset a trap that read
    // the step too early would still pass.
    state.CurrentStep = "Opening claimant database";
    // The unreachable return gives the body the type int, so the trap yields an optional that is
    // empty after a failure.
    const std::optional<int> value = trapped(state, {"modDataEntry:Main", c.step}, [&] {
      state.CurrentStep = "Reading settings";
      failWith(err::FileNotFound, "No file");
      return 1;
    });
    EXPECT_FALSE(value) << c.name;
    EXPECT_NE(shownPrompt().find(c.expected + ", number 53 in modDataEntry:Main->Inner"), std::string::npos)
        << c.name << ": " << shownPrompt();
  }
}

TEST_F(WindowTrapTest, AShowModeThatRaisesPassesTheErrorOnWithTheSourceJoined) {
  const std::optional<Error> raised = errorRaisedBy([&] {
    trapped(state, {"Sending output by email", {}, show::Raise}, [] { failWith(err::ObjectNotSet, "No link"); });
  });
  ASSERT_TRUE(raised);
  EXPECT_EQ(realErrorNumber(raised->number()), err::ObjectNotSet);
  EXPECT_EQ(raised->source(), "Sending output by email->Inner");
  // No box may come from the raising mode. The list being empty here also lets shownPrompt below
  // count exactly one.
  EXPECT_TRUE(messages.shown.empty());
  // Errors that are no error of ours are trapped as well.
  EXPECT_FALSE(trapped(state, {"Test run routine"}, [] { throw std::runtime_error("disk gone"); }));
  // A standard exception carries neither number nor source: its text becomes the description, the
  // number is 51 and the trap's source stands alone.
  EXPECT_NE(shownPrompt().find("disk gone, number 51 in Test run routine"), std::string::npos) << shownPrompt();
}

TEST_F(WindowTrapTest, TheBoxFormShowsTheMessageThenTheErrorsDetail) {
  state.CurrentStep = "Initialising INI object";
  const bool ranThrough = trappedInBox(StepText::kept(state.CurrentStep, "An error occurred writing INI while: \n"), [&] {
    state.CurrentStep = "Writing Data/Database";
    failWith(err::PathFileAccess, "Could not write");
  });
  EXPECT_FALSE(ranThrough);
  using Shown = LoggingMessageBox::Shown;
  // Comparing the whole list checks the count, text, style and title together. In this form the
  // source stays "Inner", with nothing joined in front.
  EXPECT_EQ(messages.shown, std::vector<Shown>{(Shown{"An error occurred writing INI while: \nWriting Data/Database\n"
                                                      "Error detail: Could not write\nSource: Inner\nNumber: 75",
                                                      mb::Critical | mb::OkOnly, "Pension Loss Calculator"})});
}

}  // namespace
}  // namespace pc::app::testing
