/*
 * Drives clsHelpDialog against a fake engine that records what it is asked, and checks which
 * requests get through. InitialiseHelp gives the dialog an owner and a help file, ShowHelp turns a
 * command and a Variant key into at most one engine call, and destroying the dialog may add a
 * closing Quit. The tests read engine.calls after a step and empty it first where that step has to
 * be seen alone.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "RecordingServices.h"
#include "common/core/Error.h"
#include "common/qt/clsHelpDialog.h"

namespace pc {
namespace {

using testing::FakeHelpEngine;

class HelpDialogTest : public ::testing::Test {
 protected:
  // Declared first so that it is destroyed last: the dialog goes before its owner, the services
  // and the engine, and its closing Quit still finds all three alive.
  FakeHelpEngine engine;
  ScopedWindowServices services{WindowServices{.help = &engine}};
  QWidget owner;
  std::unique_ptr<clsHelpDialog> help = std::make_unique<clsHelpDialog>();

  void initialise() { help->InitialiseHelp(&owner, "/opt/pcalc/help"); }
};

TEST_F(HelpDialogTest, ShowingHelpBeforeItIsInitialisedRaises999) {
  QWidget* none = nullptr;
  struct Case {
    const char* name;
    QWidget* owner;
    const char* file;
    bool initialise;
  };
  // Each case leaves out something ShowHelp needs: the whole initialisation, the file alone, or
  // the owner alone. All three must end in the same error.
  for (const Case& c : {Case{"never initialised", nullptr, "", false},
                        Case{"no help file", &owner, "", true},
                        Case{"no owner", none, "/opt/pcalc/help", true}}) {
    SCOPED_TRACE(c.name);
    clsHelpDialog dialog;
    if (c.initialise) dialog.InitialiseHelp(c.owner, c.file);
    try {
      dialog.ShowHelp(helpcmd::Context, 9000);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), 999);
      EXPECT_EQ(e.source(), "clsHelpDialog:ShowHelp");
      EXPECT_EQ(e.description(), "Help has not been initialised.");
    }
  }
  EXPECT_TRUE(engine.calls.empty());
}

TEST_F(HelpDialogTest, AnOwnerThatIsGoneCountsAsNone) {
  auto window = std::make_unique<QWidget>();
  help->InitialiseHelp(window.get(), "/opt/pcalc/help");
  // The dialog still holds the owner it was given, so it has to notice that the widget was
  // destroyed instead of passing on a dangling pointer.
  window.reset();
  EXPECT_THROW(help->ShowHelp(helpcmd::Contents, 0), Error);
  EXPECT_TRUE(engine.calls.empty());
}

TEST_F(HelpDialogTest, EachCommandPassesTheDataItTakes) {
  initialise();
  struct Case {
    int32_t command;
    Variant key;
    HelpData data;
  };
  // The command decides what becomes of the key. Contents drops 1001 and sends 0, Context turns
  // the text "2010" into the number 2010, and PartialKey turns the number 12 into the text "12".
  const Case cases[] = {
      {helpcmd::Contents, 1001, 0},         {0, 5, 0},
      {helpcmd::HelpOnHelp, "x", 0},        {helpcmd::ForceFile, 7, 0},
      {helpcmd::Finder, 7, 0},              {helpcmd::Context, 9000, 9000},
      {helpcmd::Context, "2010", 2010},     {helpcmd::SetContents, 1001.0, 1001},
      {helpcmd::ContextPopup, 2000, 2000},  {helpcmd::Key, "Support", std::string("Support")},
      {helpcmd::PartialKey, 12, std::string("12")}, {helpcmd::MultiKey, 3, 3},
      {helpcmd::SetWinPos, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    engine.calls.clear();
    help->ShowHelp(c.command, c.key);
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(engine.calls[0].owner, &owner);
    EXPECT_EQ(engine.calls[0].helpFile, "/opt/pcalc/help");
    EXPECT_EQ(engine.calls[0].command, c.command);
    EXPECT_EQ(engine.calls[0].data, c.data);
  }
}

TEST_F(HelpDialogTest, MacrosAndUnknownCommandsDoNothing) {
  initialise();
  // ShowHelp returns quietly for these codes instead of raising an error, and the macro text goes
  // no further.
  for (const int32_t command : {helpcmd::Command, helpcmd::Quit, 6, 12, 259, 1000, -1}) {
    EXPECT_NO_THROW(help->ShowHelp(command, "ExecFile(\"sh\")")) << command;
  }
  EXPECT_TRUE(engine.calls.empty());
  // Nothing was shown, so nothing is closed either.
  help.reset();
  EXPECT_TRUE(engine.calls.empty());
}

TEST_F(HelpDialogTest, ClosesTheHelpWindowOnlyAfterShowingHelp) {
  help.reset();  // never initialised, never shown
  EXPECT_TRUE(engine.calls.empty());

  help = std::make_unique<clsHelpDialog>();
  initialise();
  help.reset();  // initialised, never shown
  EXPECT_TRUE(engine.calls.empty());

  help = std::make_unique<clsHelpDialog>();
  initialise();
  help->ShowHelp(helpcmd::Context, 9000);
  help.reset();
  // The first call is the Context request, the second the Quit sent by the destructor with the
  // same owner and file.
  ASSERT_EQ(engine.calls.size(), 2u);
  EXPECT_EQ(engine.calls[1].command, helpcmd::Quit);
  EXPECT_EQ(engine.calls[1].helpFile, "/opt/pcalc/help");
  EXPECT_EQ(engine.calls[1].owner, &owner);
}

TEST_F(HelpDialogTest, FailuresComeBackWithTheDialogsSource) {
  initialise();
  // The dialog replaces the source "HelpTopics" with its own name but keeps the number and the
  // description.
  engine.failure = Error(err::FileNotFound, "HelpTopics", "Help topic 1234 not found", "f", 7);
  try {
    help->ShowHelp(helpcmd::Context, 1234);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::FileNotFound);
    EXPECT_EQ(e.source(), "clsHelpDialog:ShowHelp");
    EXPECT_EQ(e.description(), "Help topic 1234 not found");
  }
  // A key that is no number fails its conversion the same way.
  engine.failure.reset();
  try {
    help->ShowHelp(helpcmd::Context, "support");
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::TypeMismatch);
    EXPECT_EQ(e.source(), "clsHelpDialog:ShowHelp");
  }
  // A failed call still counts as help shown, so the window is closed.
  engine.calls.clear();
  help.reset();
  // The list was emptied just before the dialog was destroyed, so this one call can only come from
  // the destructor.
  ASSERT_EQ(engine.calls.size(), 1u);
  EXPECT_EQ(engine.calls[0].command, helpcmd::Quit);
}

}  // namespace
}  // namespace pc
