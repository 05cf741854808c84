/*
 * Checks how the program reads its settings from an INI file and writes them back, through
 * ReadIniSettings and WriteIniSettings. Content goes into ZORIQPC.INI in a temporary program
 * folder, is read into the fixture's state, and is then judged by the settings, the recorded
 * message boxes and the event log. Writing works on the file that state.IniPath names, so a test
 * either reads first or sets that path itself. Two tables of cases cover values that convert and
 * values that stop the reader. The last group covers the pension database password, which is kept
 * in a file of its own and picked up by the same read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/shell/PasswordFile.h"
#include "app/shell/SettingsFile.h"
#include "app/shell/tests/ShellTestSupport.h"

namespace pc::app::testing {
namespace {

class SettingsFile : public ::testing::Test, public ProgramFixture {
 protected:
  // Reads a settings file of that content from the program folder.
  bool read(const std::string& content) {
    // The path is needed twice: the reader takes it as an argument, while WriteIniSettings gets
    // only the state and finds the file through IniPath.
    const std::string path = writeFile("ZORIQPC.INI", content);
    state.IniPath = path;
    return ReadIniSettings(state, path);
  }
  // Needs at least one recorded box, since back() on an empty vector is undefined. Streaming it
  // into ASSERT_TRUE keeps to that, because the streamed part is evaluated only when the assertion
  // fails.
  const std::string& lastMessage() const { return messages.shown.back().prompt; }
};

TEST_F(SettingsFile, AnEmptyFileGivesEveryDefault) {
  ASSERT_TRUE(read(""));
  const IniSettings& s = state.Settings;
  EXPECT_EQ(s.SystemIni, "");
  EXPECT_FALSE(s.AllowAllCalc);
  EXPECT_EQ(s.UpdateInfURL, "https://updates.example.org/pension/updates/PENUPDT.INF");
  EXPECT_EQ(s.MakerWebAddress, "https://www.example.org/");
  EXPECT_EQ(s.MailCommand, "xdg-email");
  EXPECT_EQ(s.PensionDatabase, inFolder("PENDATA.MDB"));
  EXPECT_EQ(s.LastPensionDataVersion, "");
  // The same day as the fixture clock's fixed today, 4 January 2009.
  EXPECT_EQ(s.NextOldDataWarnDate, ymd(2009, 1, 4));
  EXPECT_EQ(s.DataLinkClass, "QVRPData2.PCData");
  EXPECT_EQ(s.Database, inFolder("ZORIQ.MDB"));
  EXPECT_EQ(s.TestResults, "");
  EXPECT_EQ(s.Jurisdiction, 1);
  EXPECT_EQ(s.LastEmployer, 1);
  EXPECT_FALSE(s.AllowDustEdit);
  EXPECT_EQ(s.HTMLFile, inFolder("QVRPENL.HTM"));
  EXPECT_FALSE(s.AutoCalc);
  EXPECT_FALSE(s.RTFTables);
  EXPECT_EQ(s.OutputMode, 0);
  EXPECT_FALSE(s.Detail);
  EXPECT_TRUE(s.Navigate);
  EXPECT_FALSE(s.BCSSSArrayClip);
  // No password file exists in a fresh configuration folder. That counts as an empty password, not
  // as an error.
  EXPECT_EQ(state.PensionPassword, "");
  EXPECT_TRUE(messages.shown.empty());
  // A successful read hands over to the office part for its sections, once, and causes no other
  // event.
  EXPECT_EQ(log, EventLog{"excel sections"});
}

TEST_F(SettingsFile, TheUpdateAddressFollowsTheConfiguredServer) {
  // The server is given with a trailing slash, yet the expected address has a single slash where
  // the two parts join.
  ASSERT_TRUE(read("[Setup]\nUpdateServer=https://pensions.example.org/\n"));
  EXPECT_EQ(state.Settings.UpdateInfURL,
            "https://pensions.example.org/pension/updates/PENUPDT.INF");
}

// Values that convert: each line read alone, and what the setting becomes.
struct Conversion {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  // The whole content of the settings file. Keys it leaves out take their defaults.
  const char* file;
  // True when the settings came out as expected. A failure reports just false, so the case name
  // has to tell what was tested.
  std::function<bool(const IniSettings&)> holds;
};

class SettingConversions : public SettingsFile, public ::testing::WithParamInterface<Conversion> {};

TEST_P(SettingConversions, AreRead) {
  ASSERT_TRUE(read(GetParam().file)) << lastMessage();
  EXPECT_TRUE(GetParam().holds(state.Settings));
}

// Booleans are taken as words in either letter case or as numbers, where -1 counts as true. Halves
// go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Dates are day first, so 04/01/2010 is
// 4 January. A key that is present but empty gives an empty text, whereas an absent Database key
// gives the path of ZORIQ.MDB.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingConversions,
    ::testing::Values(
        Conversion{"BooleanWords", "[Output]\nAutoCalc=true\nDetail=False\n",
                   [](const IniSettings& s) { return s.AutoCalc && !s.Detail; }},
        Conversion{"BooleanNumbers", "[Output]\nRTFTables=-1\nNavigate=0\n",
                   [](const IniSettings& s) { return s.RTFTables && !s.Navigate; }},
        Conversion{"IntegerHalfRoundsToEven", "[Data]\nJurisdiction=2.5\nLastEmployer=3.5\n",
                   [](const IniSettings& s) { return s.Jurisdiction == 2 && s.LastEmployer == 4; }},
        Conversion{"CodesOutsideTheListAreKept", "[Data]\nJurisdiction=7\nLastEmployer=0\n",
                   [](const IniSettings& s) { return s.Jurisdiction == 7 && s.LastEmployer == 0; }},
        Conversion{"ShortDate", "[PensionModel]\nNextOldDataWarnDate=04/01/2010\n",
                   [](const IniSettings& s) { return s.NextOldDataWarnDate == ymd(2010, 1, 4); }},
        Conversion{"DateWithMonthName", "[PensionModel]\nNextOldDataWarnDate=04 Jan 2010\n",
                   [](const IniSettings& s) { return s.NextOldDataWarnDate == ymd(2010, 1, 4); }},
        Conversion{"EmptyTextIsNotTheDefault", "[Data]\nDatabase=\nTestResults=\n",
                   [](const IniSettings& s) { return s.Database.empty(); }},
        Conversion{"ReadOnlyKeys",
                   "[Setup]\nAllowAllCalc=1\nMailCommand=/opt/mail\n[Data]\nTestResults=/t.mdb\nAllowDustEdit=True\n"
                   "[PensionModel]\nDataLinkClass=QVRPADO2.PCData\n",
                   [](const IniSettings& s) {
                     // These values all differ from what an empty file gives, so a key that was
                     // skipped would make the condition false.
                     return s.AllowAllCalc && s.TestResults == "/t.mdb" && s.AllowDustEdit &&
                            s.DataLinkClass == "QVRPADO2.PCData" && s.MailCommand == "/opt/mail";
                   }}),
    [](const auto& info) { return info.param.name; });

// Values that do not convert: the step the message names.
struct Malformed {
  const char* name;
  const char* file;
  // The step as it stands in the message, between the heading line and the error detail.
  const char* step;
  // The error number that must close the message.
  int number;
};

class MalformedSettings : public SettingsFile, public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedSettings, StopTheReaderNamingTheStep) {
  // Reading stops at the first value that fails, so one box is expected and not one for each key.
  EXPECT_FALSE(read(GetParam().file));
  // Has to be an ASSERT: the next line indexes the vector, which would be undefined if no box was
  // shown.
  ASSERT_EQ(messages.shown.size(), 1u);
  const auto& box = messages.shown[0];
  EXPECT_EQ(box.title, "Pension Loss Calculator");
  EXPECT_EQ(box.style, mb::Critical);
  const std::string expected =
      std::string("An error occurred reading INI while: \n") + GetParam().step + "\nError detail: ";
  // Only the beginning and the end of the prompt are compared. The wording of the error detail
  // between them is left open.
  EXPECT_EQ(box.prompt.substr(0, expected.size()), expected) << box.prompt;
  EXPECT_TRUE(box.prompt.ends_with("\nNumber: " + std::to_string(GetParam().number))) << box.prompt;
}

// The step named is not always that of the malformed key: an empty AutoCalc is reported under
// AllowDustEdit, AllowAllCalc=Yes under the system INI file path, and a bad warning date under the
// pension database. Anyone who moves a step or a key in the reader has to revisit these texts.
// Numbers that are too large are told apart from text that is no number: 40000 gives 6, "one"
// gives 13. 31/02/2010 has the right form but is no day of the calendar, and fails like an empty
// date.
INSTANTIATE_TEST_SUITE_P(
    Values, MalformedSettings,
    ::testing::Values(Malformed{"EmptyBoolean", "[Output]\nAutoCalc=\n",
                                "Getting settings: AllowDustEdit", 13},
                      Malformed{"BooleanWord", "[Setup]\nAllowAllCalc=Yes\n",
                                "Getting settings: System INI file path", 13},
                      Malformed{"IntegerText", "[Data]\nLastEmployer=one\n",
                                "Getting settings: Last Employer", 13},
                      Malformed{"IntegerTooLarge", "[Data]\nJurisdiction=40000\n",
                                "Getting settings: Jurisdiction", 6},
                      Malformed{"EmptyDate", "[PensionModel]\nNextOldDataWarnDate=\n",
                                "Getting settings: Pension Data Database", 13},
                      Malformed{"NoDate", "[PensionModel]\nNextOldDataWarnDate=31/02/2010\n",
                                "Getting settings: Pension Data Database", 13},
                      Malformed{"DustEditIsCheckedToo", "[Data]\nAllowDustEdit=x\n",
                                "Getting settings: AllowDustEdit", 13},
                      Malformed{"ClipIsCheckedToo", "[Output]\nBCSSSArrayClip=x\n",
                                "Getting settings: BCSSSArrayClip", 13}),
    [](const auto& info) { return info.param.name; });

TEST_F(SettingsFile, SettingsReadBeforeAFailureKeepTheirNewValues) {
  // Jurisdiction stands after the bad LastEmployer in the file and is still taken, so the order of
  // reading is the reader's own and not that of the lines.
  EXPECT_FALSE(read("[Data]\nDatabase=/claims.mdb\nLastEmployer=x\nJurisdiction=2\n"));
  EXPECT_EQ(state.Settings.Database, "/claims.mdb");
  EXPECT_EQ(state.Settings.Jurisdiction, 2);
  // Not 1, which is what an absent key would give: the failed conversion does not fall back to the
  // default.
  EXPECT_EQ(state.Settings.LastEmployer, 0);
}

TEST_F(SettingsFile, AMissingFileOpensTheOptionsWindowWithoutUpdates) {
  // Set to true beforehand so that the false seen by the options window below proves that the
  // reader cleared it.
  state.CanUpdate = true;
  const std::string path = inFolder("NOPE.INI");
  EXPECT_FALSE(ReadIniSettings(state, path));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].prompt, "Cannot find INI file " + path);
  EXPECT_EQ(messages.shown[0].style, mb::Critical);
  ASSERT_EQ(options.openings.size(), 1u);
  EXPECT_TRUE(options.openings[0].modal);
  // The fake records CanUpdate at the moment it is opened, so the flag must have been cleared
  // before the window was shown, not after.
  EXPECT_FALSE(options.openings[0].canUpdate);
  // The box comes before the window, and "excel sections" is absent because the read never got
  // that far.
  EXPECT_EQ(log, (EventLog{"box: Pension Loss Calculator", "options: modal"}));
}

TEST_F(SettingsFile, AFileThatCannotBeReadIsRefusedRatherThanTakenAsEmpty) {
  // The kernel refuses to read this file even for the superuser.
  const std::string path = "/proc/self/mem";
  state.IniPath = path;
  EXPECT_FALSE(ReadIniSettings(state, path));
  ASSERT_EQ(messages.shown.size(), 1u);
  // The failure is reported at the step that opens the file, before any single setting is looked
  // at.
  EXPECT_TRUE(messages.shown[0].prompt.starts_with(
      "An error occurred reading INI while: \nSetting reference to local INI file " + path + "\n"))
      << messages.shown[0].prompt;
  // An empty file would have put the path of ZORIQ.MDB here, so the empty text shows that no
  // defaults were filled in.
  EXPECT_EQ(state.Settings.Database, "");
}

TEST_F(SettingsFile, TheSystemFileOverridesPathsLinkAndJurisdiction) {
  // AutoCalc=1 is the odd one out: it is in the system file but not among the settings that file
  // may override.
  const std::string system = writeFile(
      "SYSTEM.INI",
      "[PensionModel]\nPensionDatabase=/shared/PENDATA.MDB\nDataLinkClass=QVRPADO2.PCData\n"
      "[Data]\nDatabase=/shared/ZORIQ.MDB\nJurisdiction=2\n[Output]\nHTMLFile=/tmp/out.htm\n"
      "AutoCalc=1\n");
  // Jurisdiction and AutoCalc are given here with values opposed to the system file's, which shows
  // which of the two files wins for each.
  ASSERT_TRUE(read("[Setup]\nSystemIni=" + system +
                   "\n[Data]\nJurisdiction=1\nLastEmployer=3\n[Output]\nAutoCalc=0\n"));
  const IniSettings& s = state.Settings;
  EXPECT_EQ(s.PensionDatabase, "/shared/PENDATA.MDB");
  EXPECT_EQ(s.DataLinkClass, "QVRPADO2.PCData");
  EXPECT_EQ(s.Database, "/shared/ZORIQ.MDB");
  EXPECT_EQ(s.Jurisdiction, 2);
  EXPECT_EQ(s.HTMLFile, "/tmp/out.htm");
  // Only those five: the rest stays as the settings file has it.
  EXPECT_FALSE(s.AutoCalc);
  EXPECT_EQ(s.LastEmployer, 3);
}

TEST_F(SettingsFile, KeysTheSystemFileLacksKeepTheirValues) {
  const std::string system = writeFile("SYSTEM.INI", "[Data]\nDatabase=/shared/ZORIQ.MDB\n");
  ASSERT_TRUE(read("[Setup]\nSystemIni=" + system + "\n[Data]\nJurisdiction=2\n"));
  EXPECT_EQ(state.Settings.Database, "/shared/ZORIQ.MDB");
  EXPECT_EQ(state.Settings.Jurisdiction, 2);
  // Neither file names the pension database. The default from the first pass survives the second
  // one instead of being blanked.
  EXPECT_EQ(state.Settings.PensionDatabase, inFolder("PENDATA.MDB"));
}

TEST_F(SettingsFile, AMissingSystemFileIsNamedInTheMessage) {
  const std::string system = inFolder("GONE.INI");
  EXPECT_FALSE(read("[Setup]\nSystemIni=" + system + "\n"));
  ASSERT_EQ(messages.shown.size(), 1u);
  // The whole prompt is compared here, including source and number. It has the form used for a
  // failed step, not the "Cannot find INI file" text of a missing settings file.
  EXPECT_EQ(messages.shown[0].prompt,
            "An error occurred reading INI while: \nSetting reference to system INI file " +
                system + "\nError detail: Ini file " + system +
                " not found\nSource: IniFileName\nNumber: 380");
}

TEST_F(SettingsFile, ASystemFileNamingTheSettingsFileItselfIsIgnored) {
  // Another letter case and blanks around: still the same file, so its
  // values are not read a second time as overrides.
  const std::string self = inFolder("zoriqpc.ini");
  // The quotes keep the blanks in the value. On a file system that tells letter case apart,
  // zoriqpc.ini does not exist, so treating it as a system file would end in the "not found" error
  // of the test above.
  ASSERT_TRUE(read("[Setup]\nSystemIni=\"  " + self + "  \"\n[Data]\nJurisdiction=2\n"));
  // The blanks are disregarded for the comparison only. The setting itself keeps them.
  EXPECT_EQ(state.Settings.SystemIni, "  " + self + "  ");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SettingsFile, WritingStoresTheWritableKeysInTheirForms) {
  // Starts from a file with some lines in it, to show what writing does to lines that are already
  // there.
  ASSERT_TRUE(read("[Setup]\nAllowAllCalc=1\nMailCommand=/opt/mail\n[Data]\nTestResults=/t.mdb\n"));
  IniSettings& s = state.Settings;
  s.RTFTables = true;
  s.Detail = true;
  s.Navigate = false;
  s.OutputMode = 2;
  s.Jurisdiction = 2;
  s.LastEmployer = 3;
  s.NextOldDataWarnDate = ymd(2009, 1, 4);
  s.LastPensionDataVersion = "60";
  ASSERT_TRUE(WriteIniSettings(state));
  // Existing lines stay in place, new keys go to the end of their section, and new sections follow
  // after an empty line. Booleans have two forms: RTFTables and AutoCalc are written as True or
  // False, Detail and Navigate as 1 or 0. The date is written day first, so 4 January becomes
  // 04/01. DataLinkClass and UpdateInfURL hold values after the read but are not written.
  EXPECT_EQ(settingsLines(), (std::vector<std::string>{
                                 "[Setup]",
                                 "AllowAllCalc=1",
                                 "MailCommand=/opt/mail",
                                 "SystemIni=",
                                 "[Data]",
                                 "TestResults=/t.mdb",
                                 "Database=" + inFolder("ZORIQ.MDB"),
                                 "Jurisdiction=2",
                                 "LastEmployer=3",
                                 "",
                                 "[PensionModel]",
                                 "PensionDatabase=" + inFolder("PENDATA.MDB"),
                                 "LastPensionDataVersion=60",
                                 "NextOldDataWarnDate=04/01/2009",
                                 "",
                                 "[Output]",
                                 "HTMLFile=" + inFolder("QVRPENL.HTM"),
                                 "RTFTables=True",
                                 "AutoCalc=False",
                                 "OutputMode=2",
                                 "Detail=1",
                                 "Navigate=0",
                             }));
}

TEST_F(SettingsFile, WrittenSettingsReadBackAsThemselves) {
  ASSERT_TRUE(read(""));
  // Day and month are both below 13 and differ, so a mix-up of the two between writing and reading
  // would give 12 March instead of 3 December.
  state.Settings.NextOldDataWarnDate = ymd(2011, 12, 3);
  state.Settings.AutoCalc = true;
  state.Settings.Detail = true;
  ASSERT_TRUE(WriteIniSettings(state));
  const IniSettings written = state.Settings;
  // Wiped so that what is checked below can come only from the file. The copy taken above keeps
  // the path for comparison.
  state.Settings = {};
  ASSERT_TRUE(ReadIniSettings(state, state.IniPath));
  EXPECT_EQ(state.Settings.NextOldDataWarnDate, ymd(2011, 12, 3));
  EXPECT_TRUE(state.Settings.AutoCalc);
  EXPECT_TRUE(state.Settings.Detail);
  EXPECT_EQ(state.Settings.Database, written.Database);
}

TEST_F(SettingsFile, AFailedWriteIsReportedNotPassedAsSaved) {
  // A file the kernel lets nobody replace.
  state.IniPath = "/proc/version";
  EXPECT_FALSE(WriteIniSettings(state));
  ASSERT_EQ(messages.shown.size(), 1u);
  // The file exists, so getting a reference to it succeeds and the failure shows up at the first
  // value saved.
  EXPECT_TRUE(messages.shown[0].prompt.starts_with(
      "An error occurred writing INI while: \nSaving settings: System INI file path\n"
      "Error detail: "))
      << messages.shown[0].prompt;
}

TEST_F(SettingsFile, WritingToAMissingFileFailsAtItsReference) {
  state.IniPath = inFolder("GONE.INI");
  EXPECT_FALSE(WriteIniSettings(state));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].prompt.starts_with(
      "An error occurred writing INI while: \nSetting reference to local INI file " +
      state.IniPath + "\n"));
  // Writing does not create the file: a missing one is an error, and it is still missing
  // afterwards.
  EXPECT_FALSE(std::filesystem::exists(state.IniPath));
}

// The pension database password file.
class PasswordSettings : public SettingsFile {
 protected:
  // The modes used here all leave the owner read and write access, so a later call can overwrite
  // the same file.
  void writePassword(const std::string& content, mode_t mode) {
    const auto file = pensionPasswordFile();
    // The configuration folder does not exist in a fresh program folder, and an ofstream does not
    // create folders.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the content is on file
    // before the mode is set. The mode is set explicitly because a newly created file's mode
    // depends on the umask.
    std::ofstream(file) << content;
    ::chmod(file.c_str(), mode);
  }
};

TEST_F(PasswordSettings, LivesInThePerUserConfigurationFolder) {
  // The fixture points XDG_CONFIG_HOME to "config" inside the temporary folder, so the tests leave
  // the user's real configuration alone.
  EXPECT_EQ(pensionPasswordFile(),
            folder.path() / "config" / kAppTitle / "PensionDatabase.password");
}

TEST_F(PasswordSettings, AnOwnerOnlyFileGivesThePassword) {
  writePassword("s3cret word\n", 0600);
  ASSERT_TRUE(read(""));
  // The line break at the end is dropped, the blank inside the password is kept.
  EXPECT_EQ(state.PensionPassword, "s3cret word");
}

TEST_F(PasswordSettings, AFileOthersMayReadIsRefusedWithoutItsContent) {
  // Read access for everyone, read access for the group, and write access alone for others: each
  // of these is enough for a refusal.
  for (const mode_t mode : {0644, 0640, 0602}) {
    // The modes share one fixture, so without this the count of one box would fail from the second
    // round on.
    messages.shown.clear();
    writePassword("s3cret word", mode);
    // On failure the mode is printed in decimal: 0644 appears as 420.
    EXPECT_FALSE(read("")) << mode;
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string& prompt = messages.shown[0].prompt;
    EXPECT_TRUE(
        prompt.starts_with("An error occurred reading INI while: \n"
                           "Getting settings: Pension database password\n"))
        << prompt;
    // The message has to tell the user which file to change and to what mode, but must not repeat
    // the password it found there.
    EXPECT_NE(prompt.find(pensionPasswordFile().string()), std::string::npos) << prompt;
    EXPECT_NE(prompt.find("mode 0600"), std::string::npos) << prompt;
    EXPECT_EQ(prompt.find("s3cret"), std::string::npos) << prompt;
    EXPECT_EQ(state.PensionPassword, "");
  }
}

}  // namespace
}  // namespace pc::app::testing
