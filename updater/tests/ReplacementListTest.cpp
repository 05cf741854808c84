#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/core/clsINI2.h"
#include "common/tests/support/FileText.h"
#include "common/tests/support/OrdinaryUser.h"
#include "common/tests/support/RaisedError.h"
#include "common/tests/support/TempFolder.h"
#include "updater/core/FileUpdater.h"

namespace pc::updater {
namespace {

namespace fs = std::filesystem;
using pc::testing::fileText;

class ReplacementListTest : public ::testing::Test {
 protected:
  ReplacementListTest() { updater_.setInstallScope({folder_.path(), {}}); }

  std::string file(const std::string& name, const std::string& content) {
    const auto path = folder_ / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }
  std::string list(const std::string& text) { return file("UPDATES/Update.Ini", text); }
  std::string entry(const std::string& section, const std::string& key) {
    clsINI2 ini;
    return ini.GetIniKey((folder_ / "UPDATES/Update.Ini").string(), section, key);
  }

  pc::testing::TempFolder folder_;
  FileUpdater updater_;
};

TEST_F(ReplacementListTest, AMissingListRaises380) {
  const auto raised = pc::testing::errorRaisedBy(
      [&] { updater_.ProcessUpdateIni((folder_ / "UPDATES/Update.Ini").string()); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), 380);
  EXPECT_NE(raised->description().find("not found"), std::string::npos);
}

TEST_F(ReplacementListTest, CopiesEachEntryEmptiesItAndDeletesTheReplacement) {
  const std::string a = file("PENDATA.MDB", "old a"), b = file("OTHER.MDB", "old b");
  const std::string newA = file("UPDATES/PENDATA.MDB", "new a");
  const std::string newB = file("UPDATES/OTHER.MDB", "new b");
  const std::string applied = file("DONE.MDB", "stays");
  const std::string path = list("[COPY]\n" + a + "=" + newA + "\n" + applied + "=\n" + b + "=" + newB + "\n");
  EXPECT_FALSE(updater_.ProcessUpdateIni(path));
  EXPECT_EQ(fileText(a), "new a");
  EXPECT_EQ(fileText(b), "new b");
  EXPECT_EQ(fileText(applied), "stays");
  EXPECT_FALSE(fs::exists(newA));
  EXPECT_FALSE(fs::exists(newB));
  EXPECT_EQ(entry("COPY", a), "");
  EXPECT_EQ(entry("COPY", b), "");
  // A second start finds nothing to do.
  EXPECT_FALSE(updater_.ProcessUpdateIni(path));
  EXPECT_EQ(fileText(a), "new a");
}

TEST_F(ReplacementListTest, AnEntryUnderExecuteIsLeftAlone) {
  const std::string current = file("SETUP.EXE", "old");
  const std::string replacement = file("UPDATES/SETUP.EXE", "new program");
  const std::string path = list("[EXECUTE]\n" + current + "=" + replacement + "\n");
  updater_.ProcessUpdateIni(path);
  EXPECT_EQ(fileText(current), "old");
  EXPECT_EQ(fileText(replacement), "new program");
  EXPECT_EQ(entry("EXECUTE", current), replacement);
}

TEST_F(ReplacementListTest, AReadOnlyCurrentFileIsReplacedAndWritable) {
  const std::string current = file("PENDATA.MDB", "old");
  ::chmod(current.c_str(), 0444);
  const std::string replacement = file("UPDATES/PENDATA.MDB", "new");
  updater_.ProcessUpdateIni(list("[COPY]\n" + current + "=" + replacement + "\n"));
  EXPECT_EQ(fileText(current), "new");
  struct stat st {};
  ASSERT_EQ(::stat(current.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// A replacement that is not there (yet) cannot be copied now: its entry
// stays to be tried at the next start, the others are installed, and 53
// names it. Once it is there, the next start installs it.
TEST_F(ReplacementListTest, AMissingReplacementIsKeptForTheNextStartTheOthersInstalled) {
  const std::string gone = (folder_ / "UPDATES/GONE.MDB").string();
  const std::string a = file("A.MDB", "old"), b = file("B.MDB", "old");
  const std::string newB = file("UPDATES/B.MDB", "new");
  const std::string path = list("[COPY]\n" + a + "=" + gone + "\n" + b + "=" + newB + "\n");
  const auto raised = pc::testing::errorRaisedBy([&] { updater_.ProcessUpdateIni(path); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), 53);
  EXPECT_NE(raised->description().find(gone), std::string::npos);
  EXPECT_EQ(fileText(a), "old");
  EXPECT_EQ(fileText(b), "new");
  EXPECT_EQ(entry("COPY", a), gone);
  EXPECT_EQ(entry("COPY", b), "");
  // The next start installs it once it is there.
  file("UPDATES/GONE.MDB", "new a");
  EXPECT_FALSE(updater_.ProcessUpdateIni(path));
  EXPECT_EQ(fileText(a), "new a");
  EXPECT_EQ(entry("COPY", a), "");
  EXPECT_FALSE(fs::exists(gone));
}

// Copying a file over itself and then deleting the replacement would
// delete it: an entry naming one file twice, by any spelling, is dropped
// and named, and the file stays.
TEST_F(ReplacementListTest, AnEntryNamingOneFileTwiceLeavesTheFile) {
  const std::string inUpdates = file("UPDATES/PENDATA.MDB", "the database in UPDATES");
  const std::string beside = file("PENDATA.MDB", "the database");
  fs::create_symlink(beside, folder_ / "UPDATES" / "LINK.MDB");
  const struct {
    const char* name;
    std::string current, replacement;
  } cases[] = {
      {"SamePath", inUpdates, inUpdates},
      {"DotDot", beside, (folder_ / "UPDATES" / ".." / "PENDATA.MDB").string()},
      {"DoubleSlash", beside, folder_.path().string() + "//PENDATA.MDB"},
      {"Link", beside, (folder_ / "UPDATES" / "LINK.MDB").string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = fileText(c.current);
    const std::string path = list("[COPY]\n" + c.current + "=" + c.replacement + "\n");
    const auto raised = pc::testing::errorRaisedBy([&] { updater_.ProcessUpdateIni(path); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number(), 53);
    EXPECT_NE(raised->description().find(c.replacement + " (that is " + c.current + " itself)"),
              std::string::npos)
        << raised->description();
    EXPECT_EQ(fileText(c.current), before);
    EXPECT_EQ(entry("COPY", c.current), "");
  }
  EXPECT_TRUE(fs::is_symlink(folder_ / "UPDATES" / "LINK.MDB"));
}

TEST_F(ReplacementListTest, LongPathsAndManyEntriesAreReadWhole) {
  // Past 255 characters a value, and past 1022 a section, used to be cut.
  const std::string deep = std::string(120, 'd') + "/" + std::string(120, 'e') + "/" + std::string(40, 'f');
  std::string text = "[COPY]\n";
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int i = 0; i < 6; ++i) {
    const std::string name = "F" + std::to_string(i) + ".MDB";
    pairs.emplace_back(file(name, "old"), file("UPDATES/" + deep + "/" + name, "new " + name));
    text += pairs.back().first + "=" + pairs.back().second + "\n";
  }
  ASSERT_GT(pairs[0].second.size(), 255u);
  ASSERT_GT(text.size(), 1100u);
  updater_.ProcessUpdateIni(list(text));
  for (const auto& [current, replacement] : pairs) {
    EXPECT_EQ(fileText(current).rfind("new ", 0), 0u) << current;
    EXPECT_FALSE(fs::exists(replacement));
  }
}

TEST_F(ReplacementListTest, AFailedCopyRaisesAndKeepsItsEntry) {
  const std::string current = (folder_ / "NOFOLDER" / "PENDATA.MDB").string();
  const std::string replacement = file("UPDATES/PENDATA.MDB", "new");
  const std::string path = list("[COPY]\n" + current + "=" + replacement + "\n");
  EXPECT_EQ(pc::testing::errorNumberOf([&] { updater_.ProcessUpdateIni(path); }), 75);
  EXPECT_EQ(entry("COPY", current), replacement);
  EXPECT_TRUE(fs::exists(replacement));
}

// What the list names is refused unless it is a regular file of the program
// folder going over a regular file of the program folder: the entry goes,
// both files stay as they were, no temporary file is left, and 53 names the
// replacement and why. A pipe is looked at without being opened, so it
// cannot hold up the start (the alarm fails a regression instead of
// hanging it).
TEST_F(ReplacementListTest, EntriesOutsideTheProgramFolderOrOfNoRegularFileAreRefused) {
  pc::testing::TempFolder elsewhere;
  const std::string outside = (elsewhere / "ZORIQ.MDB").string();
  std::ofstream(outside) << "someone else's file";
  const std::string outsideSource = (elsewhere / "NEW.MDB").string();
  std::ofstream(outsideSource) << "from elsewhere";
  const std::string current = file("PENDATA.MDB", "old");
  const std::string replacement = file("UPDATES/PENDATA.MDB", "new");
  const std::string pipe = (folder_ / "UPDATES" / "PIPE.MDB").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_symlink(outside, folder_ / "LINKOUT.MDB");
  fs::create_symlink(outsideSource, folder_ / "UPDATES" / "LINKOUT.MDB");
  fs::create_directories(folder_ / "FOLDER.MDB");
  const std::string big = (folder_ / "UPDATES" / "BIG.MDB").string();
  fs::resize_file(file("UPDATES/BIG.MDB", ""), (uintmax_t{1} << 29) + 1);  // sparse: nothing written
  const struct {
    const char* name;
    std::string current, replacement, why;
  } cases[] = {
      {"CurrentOutside", outside, replacement, outside + " is outside the program folder"},
      {"CurrentLinkedOutside", (folder_ / "LINKOUT.MDB").string(), replacement,
       (folder_ / "LINKOUT.MDB").string() + " is outside the program folder"},
      {"CurrentNoFile", (folder_ / "FOLDER.MDB").string(), replacement,
       (folder_ / "FOLDER.MDB").string() + " is not a regular file"},
      {"ReplacementOutside", current, outsideSource, "outside the program folder"},
      {"ReplacementLinkedOutside", current, (folder_ / "UPDATES" / "LINKOUT.MDB").string(),
       "outside the program folder"},
      {"ReplacementIsAPipe", current, pipe, "not a regular file"},
      {"ReplacementIsADevice", current, "/dev/zero", "not a regular file"},
      {"ReplacementTooLarge", current, big, "larger than 536870912 bytes"},
  };
  ::alarm(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = list("[COPY]\n" + c.current + "=" + c.replacement + "\n");
    const auto raised = pc::testing::errorRaisedBy([&] { updater_.ProcessUpdateIni(path); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number(), 53);
    EXPECT_NE(raised->description().find(c.replacement + " (" + c.why + ")"), std::string::npos)
        << raised->description();
    EXPECT_EQ(entry("COPY", c.current), "");
    EXPECT_EQ(fileText(outside), "someone else's file");
    EXPECT_EQ(fileText(outsideSource), "from elsewhere");
    EXPECT_EQ(fileText(current), "old");
    EXPECT_EQ(fileText(replacement), "new");
    EXPECT_TRUE(fs::exists(fs::symlink_status(pipe)));
    EXPECT_TRUE(fs::exists(big));
    for (const auto& e : fs::recursive_directory_iterator(folder_.path()))
      EXPECT_NE(e.path().extension(), ".tmp") << "left " << e.path();
    for (const auto& e : fs::directory_iterator(elsewhere.path()))
      EXPECT_NE(e.path().extension(), ".tmp") << "left " << e.path();
  }
  ::alarm(0);
}

TEST_F(ReplacementListTest, ARefusedEntryLeavesTheOthersInstalled) {
  pc::testing::TempFolder elsewhere;
  const std::string outside = (elsewhere / "ZORIQ.MDB").string();
  std::ofstream(outside) << "someone else's file";
  const std::string a = file("A.MDB", "old a"), b = file("B.MDB", "old b");
  const std::string newA = file("UPDATES/A.MDB", "new a"), newB = file("UPDATES/B.MDB", "new b");
  const std::string forOutside = file("UPDATES/ZORIQ.MDB", "not for elsewhere");
  const std::string path = list("[COPY]\n" + a + "=" + newA + "\n" + outside + "=" + forOutside +
                                "\n" + b + "=" + newB + "\n");
  EXPECT_EQ(pc::testing::errorNumberOf([&] { updater_.ProcessUpdateIni(path); }), 53);
  EXPECT_EQ(fileText(a), "new a");
  EXPECT_EQ(fileText(b), "new b");
  EXPECT_EQ(fileText(outside), "someone else's file");
  EXPECT_EQ(fileText(forOutside), "not for elsewhere");
  EXPECT_FALSE(fs::exists(newA));
  EXPECT_FALSE(fs::exists(newB));
}

// The data file the settings name may lie anywhere; nothing else outside.
TEST_F(ReplacementListTest, TheDataFileTheSettingsNameIsReplacedWhereverItIs) {
  pc::testing::TempFolder elsewhere;
  const std::string data = (elsewhere / "PENDATA.MDB").string();
  std::ofstream(data) << "old data";
  updater_.setInstallScope({folder_.path(), {(elsewhere.path() / "." / "PENDATA.MDB").string()}});
  const std::string replacement = file("UPDATES/PENDATA.MDB", "new data");
  EXPECT_FALSE(updater_.ProcessUpdateIni(list("[COPY]\n" + data + "=" + replacement + "\n")));
  EXPECT_EQ(fileText(data), "new data");
  EXPECT_FALSE(fs::exists(replacement));
}

// A caller that names no scope has the program's own folder: a list in a
// folder of its own installs nothing.
TEST_F(ReplacementListTest, WithoutAScopeOnlyTheProgramsOwnFolderIsReplaced) {
  FileUpdater unscoped;
  const std::string current = file("PENDATA.MDB", "old");
  const std::string replacement = file("UPDATES/PENDATA.MDB", "new");
  const std::string path = list("[COPY]\n" + current + "=" + replacement + "\n");
  EXPECT_EQ(pc::testing::errorNumberOf([&] { unscoped.ProcessUpdateIni(path); }), 53);
  EXPECT_EQ(fileText(current), "old");
  EXPECT_EQ(fileText(replacement), "new");
}

// Gives `path` (a file, or a folder the test made) to `owner` with `mode`.
void giveTo(const fs::path& path, uid_t owner, mode_t mode) {
  ASSERT_EQ(::chown(path.c_str(), owner, owner), 0) << path;
  ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

struct stat statOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st;
}

// In a program folder every user may write (sticky, as /tmp is), another
// user may create "UPDATES/Update.Ini" naming their own file as the
// replacement of the engine library. Run as root, a list, an update folder
// or a replacement that belongs to neither root nor the program folder's
// owner, or that every user may write, is not used: a list that is not
// trusted (or the folder it is in) is refused with 75 naming it, and
// nothing in it is read or written; an entry whose replacement is not
// trusted is refused with 53 naming it, as other refused entries are. The
// library stays as it was. In a program folder only trusted users may
// write, a colleague's download is installed, as it was.
TEST_F(ReplacementListTest, WhatAnotherUserLeftInASharedProgramFolderIsNotInstalled) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const uid_t other = pc::testing::kAnotherUser;
  struct Case {
    const char* name;
    mode_t programMode;                   // the program folder's, which root owns
    uid_t updatesOwner, listOwner, replacementOwner;
    mode_t updatesMode, listMode, replacementMode;
    const char* refused;                  // what the error names, under the program folder
    int number;                           // 0: installed
  };
  const Case cases[] = {
      {"AnotherUsersList", 01777, 0, other, other, 0755, 0644, 0644, "UPDATES/Update.Ini", 75},
      {"AnotherUsersUpdateFolder", 01777, other, other, other, 0755, 0644, 0644, "UPDATES", 75},
      {"AnUpdateFolderAllMayWrite", 01777, 0, 0, 0, 01777, 0644, 0644, "UPDATES", 75},
      {"AListAllMayWrite", 0777, 0, 0, 0, 0755, 0666, 0644, "UPDATES/Update.Ini", 75},
      {"AnotherUsersReplacement", 01777, 0, 0, other, 0755, 0644, 0644, "UPDATES/libQVRPCalc25.so", 53},
      {"AReplacementAllMayWrite", 01777, 0, 0, 0, 0755, 0644, 0666, "UPDATES/libQVRPCalc25.so", 53},
      {"RootsOwnDownload", 01777, 0, 0, 0, 0755, 0644, 0644, "", 0},
      {"AColleaguesDownloadInATrustedFolder", 0775, other, other, other, 0755, 0644, 0644, "", 0},
      {"InAnUpdateFolderAllMayWriteAnotherUsersReplacement", 0755, 0, 0, other, 01777, 0644, 0644,
       "UPDATES/libQVRPCalc25.so", 53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path program = folder_ / c.name;
    const fs::path library = program / "libQVRPCalc25.so";
    const fs::path replacement = program / "UPDATES" / "libQVRPCalc25.so";
    const fs::path updateList = program / "UPDATES" / "Update.Ini";
    fs::create_directories(program / "UPDATES");
    std::ofstream(library) << "root's library";
    std::ofstream(replacement) << "their library";
    std::ofstream(updateList) << "[COPY]\n" << library.string() << "=" << replacement.string() << "\n";
    giveTo(library, 0, 0755);
    giveTo(replacement, c.replacementOwner, c.replacementMode);
    giveTo(updateList, c.listOwner, c.listMode);
    giveTo(program / "UPDATES", c.updatesOwner, c.updatesMode);
    giveTo(program, 0, c.programMode);
    const std::string listBefore = fileText(updateList);
    updater_.setInstallScope({program, {}});

    const auto raised = pc::testing::errorRaisedBy([&] { updater_.ProcessUpdateIni(updateList.string()); });
    if (c.number == 0) {
      EXPECT_FALSE(raised) << raised->description();
      EXPECT_EQ(fileText(library), "their library");
      EXPECT_FALSE(fs::exists(replacement));
      continue;
    }
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number(), c.number);
    // 75 names the entry refused, 53 the replacement and why.
    const std::string refused = (program / c.refused).string() + (c.number == 75 ? ": " : " (");
    EXPECT_NE(raised->description().find(refused), std::string::npos) << raised->description();
    EXPECT_EQ(fileText(library), "root's library");
    EXPECT_EQ(statOf(library).st_uid, 0u);
    EXPECT_EQ(fileText(replacement), "their library");
    if (c.number == 75) {
      EXPECT_EQ(fileText(updateList), listBefore) << "nothing in the list is written";
      EXPECT_EQ(statOf(updateList).st_uid, c.listOwner);
    } else {
      EXPECT_EQ(clsINI2().GetIniKey(updateList.string(), "COPY", library.string()), "");
    }
  }
}

// The file the list replaces goes through the check of every save: run as
// root, a file another user left in a shared program folder is refused with
// 75, before its read-only mode is touched, and its entry waits.
TEST_F(ReplacementListTest, AFileAnotherUserLeftInASharedProgramFolderIsNotReplaced) {
  const fs::path program = folder_ / "shared";
  const fs::path planted = program / "PENDATA.MDB";
  if (!pc::testing::plantFile(planted, "planted", pc::testing::kAnotherUser, 0444, 0))
    GTEST_SKIP() << "only root can give a file to another user";
  const std::string replacement = file("shared/UPDATES/PENDATA.MDB", "new");
  const std::string path = file("shared/UPDATES/Update.Ini", "[COPY]\n" + planted.string() + "=" + replacement + "\n");
  updater_.setInstallScope({program, {}});
  const auto raised = pc::testing::errorRaisedBy([&] { updater_.ProcessUpdateIni(path); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(realErrorNumber(raised->number()), 75);
  EXPECT_NE(raised->description().find(planted.string()), std::string::npos) << raised->description();
  EXPECT_EQ(fileText(planted), "planted");
  EXPECT_EQ(statOf(planted).st_uid, pc::testing::kAnotherUser);
  EXPECT_EQ(statOf(planted).st_mode & 07777, 0444u);
  EXPECT_EQ(fileText(replacement), "new");
  clsINI2 ini;
  EXPECT_EQ(ini.GetIniKey(path, "COPY", planted.string()), replacement);
}

}  // namespace
}  // namespace pc::updater
