/*
 * Checks how loading the main window reacts to what the pension data say of themselves: data the
 * engine refuses, a data component that cannot be created, and data past their next-data date. The
 * load tests work on a private copy of the sample data, so the settings and the stored parameters
 * are arranged first and load() comes last. Results are read from the state, the recorded message
 * boxes and, for old data, the modal warning window, which a callback reads and closes from within
 * the load. The last group opens that warning window directly, without a load.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "app/mainwin/EngineBinding.h"
#include "app/mainwin/frmOldData.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "app/shell/SettingsFile.h"
#include "common/tests/qt/RecordingServices.h"

namespace pc::app {
namespace {

using namespace testing;

// The version the sample data report, number and date together. The tests compare it with the
// version the settings remember after a load, and the update test expects its number, 60, in the
// request, so new sample data mean changing both.
constexpr const char* kSampleFullVersion = "60(01 Dec 2026)";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The main window over a copy of the sample pension data that a test may change.
class EngineBindingTest : public ::testing::Test, public MainWindowFixture {
 protected:
  // The copy has to exist before a test changes a parameter or loads, and the settings must name
  // the copy, or the load would read other data than setParameter() writes.
  EngineBindingTest() {
    std::filesystem::copy_file(programFolder() / "PENDATA.MDB", folder / "PENDATA.MDB");
    state.Settings.PensionDatabase = inFolder("PENDATA.MDB");
  }
  // Changes a row that is already there; a name not in ModelParameter matches nothing and leaves
  // the data as they were. It has to run before load() for the engine to meet the new value.
  void setParameter(const std::string& name, const std::string& value) {
    claimantdb::testing::runSql(folder / "PENDATA.MDB", "UPDATE ModelParameter SET ParmValue = '" + value +
                                                            "' WHERE ParmName = '" + name + "'");
  }
};

// One version written into the data, with the version the state must then report.
struct RefusedVersion {
  const char* stored;
  const char* dataVersion;  // what the program then names as the data's version
  // GoogleTest finds this by argument-dependent lookup and prints the stored version in failures
  // instead of the raw bytes of the struct.
  friend void PrintTo(const RefusedVersion& v, std::ostream* out) { *out << v.stored; }
};

class OldVersionTest : public EngineBindingTest, public ::testing::WithParamInterface<RefusedVersion> {};

// The refusal must show in three places: load() returns false, the state carries the failure and
// the data's version, and one message names both the error and the step that failed.
TEST_P(OldVersionTest, TheEngineRefusesTheDataAndNamesTheirVersion) {
  setParameter("VERSION", GetParam().stored);
  EXPECT_FALSE(load());
  EXPECT_TRUE(state.EngineSetupFailed);
  EXPECT_EQ(state.DataVersion, GetParam().dataVersion);
  // An assertion rather than an expectation, since the next line indexes the first box. Exactly
  // one also means the failure is not reported a second time further up.
  ASSERT_EQ(messages.shown.size(), 1u);
  const std::string& prompt = messages.shown[0].prompt;
  EXPECT_TRUE(contains(prompt, "(930)")) << prompt;
  EXPECT_TRUE(contains(prompt, "Passing pension data link object to calculator")) << prompt;
}

// The value 50.9 shows that a fractional version is refused too and is named with its fraction,
// not rounded.
INSTANTIATE_TEST_SUITE_P(EngineError930, OldVersionTest,
                         ::testing::Values(RefusedVersion{"45", "45"}, RefusedVersion{"5", "5"},
                                           RefusedVersion{"50.9", "50.9"}));

// The connection string names a file that is not in the test's folder and NoCreat=1 keeps the
// driver from making one, so the open fails with a string that holds a password. The check for at
// least one box matters: without it the loop would pass with nothing to look at.
TEST_F(EngineBindingTest, AConnectionPasswordNeverReachesTheMessage) {
  state.Settings.DataLinkClass = "QVRPADO2.PCData";
  state.Settings.PensionDatabase = "Driver=SQLite3;Database=" + inFolder("NONE.MDB") + ";NoCreat=1;PWD=hunter2";
  EXPECT_FALSE(load());
  ASSERT_FALSE(messages.shown.empty());
  for (const auto& box : messages.shown) EXPECT_FALSE(contains(box.prompt, "hunter2")) << box.prompt;
}

// The class name cannot be created, so the load stops at that step, with one message and no
// follow-on errors.
TEST_F(EngineBindingTest, AMissingDataComponentIsReportedAndStopsTheLoad) {
  state.Settings.DataLinkClass = "QVRNone.PCData";
  EXPECT_FALSE(load());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(contains(messages.shown[0].prompt, "Creating pension data link object")) << messages.shown[0].prompt;
}

// The clock past the data's next-data date (31 Dec 2027): the data are old.
class OldDataTest : public EngineBindingTest {
 protected:
  // Loads with `today`, recording what the warning window showed; it is closed with OK.
  bool loadOn(Date today) {
    FixedClock late(today);
    ScopedServices services(Services{&late, &messages});
    // Registered before load(), because the warning window is modal and load() does not return
    // until it is closed. The labels are read before the click on OK ends the window.
    onModal([this](QWidget& w) {
      auto& window = static_cast<frmOldData&>(w);
      warnings.push_back(window.lblWarning()->text().toStdString());
      links.push_back(window.lblURL()->text().toStdString());
      window.cmdOK()->click();
    });
    return load();
  }
  // One entry for each warning window shown, so an empty list means that none appeared.
  std::vector<std::string> warnings, links;
  // Ten days past the data's next-data date.
  const Date kLate = ymd(2028, 1, 10);
};

// The reminder is still 30 days off, yet the warning shows, because the remembered version 59 is
// not that of the data. The load then remembers the new version, and the settings file must carry
// it too.
TEST_F(OldDataTest, ANewDataVersionShowsTheWarningWithTheSupportLink) {
  state.Settings.LastPensionDataVersion = "59(01 Jun 2026)";
  state.Settings.NextOldDataWarnDate = kLate.addDays(30);
  ASSERT_TRUE(loadOn(kLate));
  ASSERT_EQ(warnings.size(), 1u);
  // The clock is set late again, since the age warning is asked of the engine after loadOn() has
  // put the earlier services back.
  FixedClock late(kLate);
  ScopedServices services(Services{&late, &messages});
  const std::string ageWarning = window->engine()->objPCalc()->getProperty("DataAgeWarning").toString();
  EXPECT_FALSE(ageWarning.empty());
  EXPECT_EQ(warnings[0], "Warning: \n\n" + ageWarning);
  EXPECT_EQ(links[0], "https://example.org/pension");
  EXPECT_EQ(state.Settings.LastPensionDataVersion, kSampleFullVersion);
  state.IniPath = writeFile("ZORIQPC.INI", "");
  ASSERT_TRUE(WriteIniSettings(state));
  const auto lines = settingsLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("LastPensionDataVersion=") + kSampleFullVersion),
            lines.end());
}

// With the version already known the reminder date decides: due tomorrow gives no warning, due
// today gives one, so the day itself counts as due.
TEST_F(OldDataTest, TheSameVersionWarnsAgainOnlyOnceTheReminderIsDue) {
  struct Case {
    int reminderInDays;
    size_t warnings;
  };
  for (const Case c : {Case{1, 0u}, Case{0, 1u}}) {
    SCOPED_TRACE(c.reminderInDays);
    // Each round starts afresh: the count covers this round's load alone, and the window and
    // opening of the round before are gone.
    warnings.clear();
    window.reset();
    opening.reset();
    state.Settings.LastPensionDataVersion = kSampleFullVersion;
    state.Settings.NextOldDataWarnDate = kLate.addDays(c.reminderInDays);
    ASSERT_TRUE(loadOn(kLate));
    EXPECT_EQ(warnings.size(), c.warnings);
  }
}

// The update is asked for once in both rounds and load() still succeeds; only a completed download
// sets QuitRequested.
TEST_F(OldDataTest, CheckForUpdatesFetchesAndADownloadEndsTheProgram) {
  FixedClock late(kLate);
  ScopedServices services(Services{&late, &messages});
  for (const bool downloaded : {false, true}) {
    SCOPED_TRACE(downloaded);
    log.clear();
    window.reset();
    opening.reset();
    state.QuitRequested = false;
    updates.downloaded = downloaded;
    onModal([](QWidget& w) { static_cast<frmOldData&>(w).cmdUpdate()->click(); });
    ASSERT_TRUE(load());
    EXPECT_EQ(std::count(log.begin(), log.end(), "updates: get 60"), 1);
    EXPECT_EQ(state.QuitRequested, downloaded);
  }
}

// The next-data date itself still counts as current, and a changed version alone brings no
// warning.
TEST_F(OldDataTest, DataStillCurrentShowNoWarning) {
  state.Settings.LastPensionDataVersion = "59(01 Jun 2026)";
  ASSERT_TRUE(loadOn(ymd(2027, 12, 31)));
  EXPECT_TRUE(warnings.empty());
}

// The warning window on its own.
class OldDataWindowTest : public ::testing::Test, public ProgramFixture {
 protected:
  OldDataWindowTest() : windowServices_(WindowServices{.shell = &shell}) {}
  FakeShellService shell;
  FixedClock christmas{ymd(2026, 12, 25)};

 private:
  // Declared after the shell it points to, so it is destroyed first and never refers to a shell
  // that is gone.
  ScopedWindowServices windowServices_;
};

// Ten days from 25 December 2026 run over the year's end to 4 January 2027, which must appear both
// in the settings and in the message.
TEST_F(OldDataWindowTest, RemindInTenDaysMovesTheNextWarningAndSaysWhen) {
  ScopedServices services(Services{&christmas, &messages});
  frmOldData window(state);
  window.prepare("Warning: \n\nold", "https://example.org/pension");
  window.cmdRemindLater()->click();
  EXPECT_EQ(state.Settings.NextOldDataWarnDate, ymd(2027, 1, 4));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].prompt,
            "Unless the data has been updated in the interim you will next be reminded on 04 Jan 2027");
  EXPECT_EQ(messages.shown[0].title, "Next Data Warning");
  EXPECT_FALSE(window.UpdateRequested());
}

TEST_F(OldDataWindowTest, CheckForUpdatesShowsOnlyWhenAnUpdateCanBeTried) {
  for (const bool canUpdate : {false, true}) {
    state.CanUpdate = canUpdate;
    frmOldData window(state);
    window.prepare("w", "https://example.org");
    // The window is never shown here, so isVisible() would be false in both rounds; isVisibleTo()
    // tells whether the button would appear with its window.
    EXPECT_EQ(window.cmdUpdate()->isVisibleTo(&window), canUpdate);
    if (canUpdate) {
      window.cmdUpdate()->click();
      EXPECT_TRUE(window.UpdateRequested());
    }
  }
}

// OK, Esc and the close box must each close the window without asking for an update or moving the
// reminder date.
TEST_F(OldDataWindowTest, EveryPlainWayOutLeavesTheSettingsAlone) {
  const Date before = ymd(2026, 11, 1);
  const std::pair<const char*, std::function<void(frmOldData&)>> ways[] = {
      {"OK", [](frmOldData& w) { w.cmdOK()->click(); }},
      {"Esc", [](frmOldData& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
      {"close box", [](frmOldData& w) { w.close(); }},
  };
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    state.Settings.NextOldDataWarnDate = before;
    frmOldData window(state);
    window.prepare("w", "https://example.org");
    // Shown first, so that being invisible afterwards proves that the way out closed it.
    window.show();
    leave(window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.UpdateRequested());
    EXPECT_EQ(state.Settings.NextOldDataWarnDate, before);
  }
}

// The scheme is compared without regard to case, so HTTP passes. A file link, a bare path and a
// mail link open nothing and give one message instead.
TEST_F(OldDataWindowTest, OnlyAWebPageLinkIsOpened) {
  struct Case {
    const char* link;
    bool opened;
  };
  for (const Case c : {Case{"https://example.org/pension", true}, Case{"HTTP://example.org", true},
                       Case{"file:///etc/passwd", false}, Case{"/bin/sh", false}, Case{"mailto:a@b.c", false}}) {
    SCOPED_TRACE(c.link);
    shell.opened.clear();
    messages.shown.clear();
    frmOldData window(state);
    window.prepare("w", c.link);
    window.lblURL_Click();
    EXPECT_EQ(shell.opened.size(), c.opened ? 1u : 0u);
    if (!c.opened) {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_TRUE(contains(messages.shown[0].prompt, "5")) << messages.shown[0].prompt;
    }
  }
}

}  // namespace
}  // namespace pc::app
