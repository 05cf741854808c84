// GetInfData and UpdateFile against a real update server on 127.0.0.1.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "common/core/clsINI2.h"
#include "common/tests/support/FileText.h"
#include "common/tests/support/OrdinaryUser.h"
#include "common/tests/support/RaisedError.h"
#include "updater/core/FileUpdater.h"
#include "updater/tests/support/RecordingEvents.h"
#include "updater/tests/support/UpdateServerFixture.h"

namespace pc::updater {
namespace {

namespace fs = std::filesystem;
using pc::testing::fileText;
using pc::testing::UpdateServerFixture;

class UpdateFileTest : public ::testing::Test, protected UpdateServerFixture {
 protected:
  UpdateFileTest() {
    updater_.setEvents(&events_);
    updater_.setTransferLimits({5, 100, 2});
  }

  // UpdateFile as the program calls it: into UPDATES, listed for the next start.
  Enum_DownloadResults update(std::string version = "51") {
    version_ = std::move(version);
    target_ = updateTarget();
    list_ = updateList();
    return updater_.UpdateFile(infUrl(), currentFile(), version_, target_, list_, UP_AddToINI);
  }
  std::string listed() {
    clsINI2 ini;
    ini.CheckFileExists = false;
    return ini.GetIniKey(updateList(), "COPY", currentFile());
  }
  // A failed update leaves the database, the update folder and the list alone.
  void expectNothingChanged(const char* why) {
    EXPECT_EQ(fileText(currentFile()), currentData()) << why;
    EXPECT_FALSE(fs::exists(updateTarget())) << why;
    EXPECT_EQ(listed(), "") << why;
    for (const auto& entry : fs::directory_iterator(programFolder() / "UPDATES"))
      EXPECT_EQ(entry.path().extension(), ".Ini") << why << ": left " << entry.path();
  }

  pc::testing::RecordingEvents events_;
  FileUpdater updater_;
  std::string version_, target_, list_;
};

TEST_F(UpdateFileTest, GetInfDataReadsTheFilesSection) {
  const InfDataType release = updater_.GetInfData(infUrl(), "pendata.mdb");
  EXPECT_EQ(release.LoadResult, DLR_Okay);
  EXPECT_EQ(release.FileName, "");
  EXPECT_EQ(release.VersionString, "52");
  EXPECT_EQ(release.FileSize, static_cast<int32_t>(newData().size()));
  EXPECT_EQ(release.MD5.size(), 32u);
  EXPECT_EQ(release.DownloadK, 9);
  EXPECT_EQ(release.InstallTypeString, "COPY");
  EXPECT_EQ(release.InstallType, IT_Copy);
  EXPECT_EQ(release.ChangeLogTypeString, "TEXT");
  EXPECT_EQ(release.ChangeLog, "New rates for 2026");
}

TEST_F(UpdateFileTest, GetInfDataDefaultsAndKinds) {
  describe("Version= 52,1 \nInstallType=EXECUTE\nChangeLogType=html\n");
  InfDataType release = updater_.GetInfData(infUrl(), "PENDATA.MDB");
  EXPECT_EQ(release.VersionString, "52,1");
  EXPECT_EQ(clsFileVersion().VersionToString(release.VersionNo), "52.1.0.0");
  EXPECT_EQ(release.FileSize, 0);
  EXPECT_EQ(release.InstallType, IT_Execute);
  EXPECT_EQ(release.ChangeLogType, CL_HTML);
  EXPECT_EQ(release.ChangeLogTypeString, "HTML");
  EXPECT_EQ(release.ChangeLog, "No details of changes available");
  // Only "EXECUTE" exactly executes; anything else is a copy.
  describe("Version=52\nInstallType=execute\n");
  EXPECT_EQ(updater_.GetInfData(infUrl(), "PENDATA.MDB").InstallType, IT_Copy);
}

TEST_F(UpdateFileTest, GetInfDataWithoutTheFilesVersionGives1024) {
  EXPECT_EQ(updater_.GetInfData(infUrl(), "OTHER.MDB").LoadResult, UPDT_NoNewVersionInfo);
  // A missing description is the download's own failure, never 512.
  EXPECT_EQ(updater_.GetInfData(server().url("/files/NONE.INF"), "PENDATA.MDB").LoadResult,
            DLR_FailedURLOpen);
}

TEST_F(UpdateFileTest, NumbersThatAreNoNumbersRaiseTypeMismatch) {
  const struct {
    std::string lines;
    int32_t number;
    const char* named;  // the key and its value, as the description names them
  } cases[] = {
      {"Version=5x\n", 13, "Version \"5x\""},
      {"Version=52\nFileSize=\n", 13, "FileSize \"\""},
      {"Version=52\nFileSize=big\n", 13, "FileSize \"big\""},
      {"Version=52\nDownloadK=9k\n", 13, "DownloadK \"9k\""},
      {"Version=52\nFileSize=99999999999\n", 6, "FileSize \"99999999999\""},
      {"Version=52\nDownloadK=1" + std::string(1, '\0') + "2\n", 13, "DownloadK \"1 2\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    describe(c.lines);
    const auto raised = pc::testing::errorRaisedBy([&] { update(); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(realErrorNumber(raised->number()), c.number);
    EXPECT_EQ(raised->source(), "FileUpdater:GetInfData");
    EXPECT_NE(raised->description().find(std::string(c.named) + " in the update description " + infUrl()),
              std::string::npos)
        << raised->description();
    expectNothingChanged(c.named);
  }
  describe("Version=52\n");
  EXPECT_EQ(pc::testing::errorNumberOf([&] { update("fifty"); }), 13);
}

TEST_F(UpdateFileTest, ANewerReleaseIsExpandedCheckedAndListed) {
  EXPECT_EQ(update(), DLR_Okay);
  EXPECT_EQ(fileText(updateTarget()), newData());
  EXPECT_EQ(listed(), updateTarget());
  EXPECT_EQ(fileText(currentFile()), currentData()) << "the database waits for the next start";
  EXPECT_EQ(version_, "51.0.0.0");
  ASSERT_EQ(events_.checks.size(), 1u);
  const auto& check = events_.checks[0];
  EXPECT_EQ(check.file, currentFile());
  EXPECT_EQ(check.newVersion, "52");
  EXPECT_EQ(check.oldVersion, "51.0.0.0");
  EXPECT_EQ(check.updateIs, GreaterThan);
  EXPECT_EQ(check.changeInfo, "New rates for 2026");
  // Only the release's download shows progress, with its estimate.
  ASSERT_FALSE(events_.progress.empty());
  for (const auto& progress : events_.progress) {
    EXPECT_EQ(progress.tag, "PENDATA.MDB");
    EXPECT_EQ(progress.estK, 9);
  }
  // Only the list is left beside the new file: no temporary files.
  EXPECT_EQ(std::distance(fs::directory_iterator(programFolder() / "UPDATES"), {}), 2);
}

TEST_F(UpdateFileTest, TheReleaseGetsItsFileDates) {
  // 1 January 2020 00:00:00 UTC as a file time.
  setRelease(newData(), "FileDateStamp=69050000!01D5C036\n");
  ASSERT_EQ(update(), DLR_Okay);
  std::string modified;
  ASSERT_TRUE(clsFileUtil().GetFileInformation(updateTarget(), nullptr, nullptr, &modified));
  EXPECT_EQ(modified, "69050000!01D5C036");
}

TEST_F(UpdateFileTest, ALaterUpdateReplacesTheListEntry) {
  ASSERT_EQ(update(), DLR_Okay);
  clsINI2 ini;
  ini.CheckFileExists = false;
  ini.setIniFileName(updateList());
  bool exists = false;
  EXPECT_EQ(ini.ReadSection("COPY", &exists).size(), 1u);
  ASSERT_EQ(update(), DLR_Okay);
  EXPECT_EQ(ini.ReadSection("COPY", &exists).size(), 1u);
}

TEST_F(UpdateFileTest, TheSameOrAnOlderReleaseDownloadsNothing) {
  struct Case {
    const char* current;
    Enum_DownloadResults result;
    CompareResults updateIs;
  };
  for (const Case& c : {Case{"52", UPDT_FileIsCurrent, EqualTo}, Case{"53.1", UPDT_FileNewerThanUpdate, LessThan}}) {
    events_.checks.clear();
    events_.cancelVersionCheck = true;  // ignored here
    EXPECT_EQ(update(c.current), c.result) << c.current;
    ASSERT_EQ(events_.checks.size(), 1u);
    EXPECT_EQ(events_.checks[0].updateIs, c.updateIs);
    EXPECT_EQ(events_.checks[0].changeInfo, "");
    EXPECT_EQ(events_.checks[0].changeInfoType, CL_Text);
    expectNothingChanged(c.current);
  }
}

TEST_F(UpdateFileTest, AnEmptyCurrentVersionIsTheFilesOwn) {
  // No version record: 0.0.0.0, so release 52 is newer.
  describe("Version=52\n");
  std::string version, target = updateTarget(), list;
  EXPECT_EQ(updater_.UpdateFile(infUrl(), currentFile(), version, target, list, UP_Direct), DLR_Okay);
  EXPECT_EQ(version, "0.0.0.0");
}

TEST_F(UpdateFileTest, ANewerReleaseWithoutADownloadAddressDownloadsNothing) {
  describe("Version=52\n");
  EXPECT_EQ(update(), DLR_Okay);
  expectNothingChanged("no address");
  EXPECT_TRUE(events_.progress.empty());
}

TEST_F(UpdateFileTest, CancelInTheVersionCheckStops) {
  events_.cancelVersionCheck = true;
  EXPECT_EQ(update(), DLR_UserAbort);
  expectNothingChanged("cancelled");
}

TEST_F(UpdateFileTest, AFileFailingItsChecksIsNeverListedNorLeft) {
  const std::string shortSize = "FileSize=" + std::to_string(newData().size() - 1) + "\n";
  struct Case {
    const char* name;
    std::string extra;
    std::string served;  // replaces the compressed release when set
    int32_t result;
  };
  const Case cases[] = {
      {"wrong MD5", "MD5=00000000000000000000000000000000\n", "", DLR_HashMismatch},
      // A size one short: within what the download may have, but not the file's.
      {"wrong size", shortSize, "", DLR_SizeMismatch},
      {"both wrong", shortSize + "MD5=0\n", "", DLR_HashMismatch | DLR_SizeMismatch},
      // An empty description digest must not match the empty digest of a file
      // that could not be read.
      {"no MD5 given", "MD5=\n", "", DLR_HashMismatch},
      {"malformed SZDD", "", "SZDD\x88\xF0\x27\x33" "A", DLR_HashMismatch | DLR_SizeMismatch},
  };
  for (const Case& c : cases) {
    setRelease(newData(), c.extra);
    if (!c.served.empty()) put("PENDATA.MD_", c.served);
    EXPECT_EQ(update(), c.result) << c.name;
    expectNothingChanged(c.name);
  }
}

// The digest is compared as written: a description's digest is upper case,
// so the right digest in lower case is a mismatch, and nothing is listed.
TEST_F(UpdateFileTest, ALowerCaseDigestInTheDescriptionIsAMismatch) {
  std::string digest = md5Of(served() / "plain.mdb");
  ASSERT_NE(digest.find_first_of("ABCDEF"), std::string::npos) << "a digest with letters to fold";
  for (char& ch : digest) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  setRelease(newData(), "MD5=" + digest + "\n");
  EXPECT_EQ(update(), DLR_HashMismatch);
  expectNothingChanged("lower-case digest");
}

TEST_F(UpdateFileTest, ReplacedInPlaceAFileFailingItsChecksLeavesTheGoodOneStanding) {
  setRelease(newData(), "MD5=00000000000000000000000000000000\n");
  std::string version = "51", target, list;
  EXPECT_EQ(updater_.UpdateFile(infUrl(), currentFile(), version, target, list, UP_Direct),
            DLR_HashMismatch);
  EXPECT_EQ(target, currentFile());
  EXPECT_EQ(fileText(currentFile()), currentData());
  EXPECT_EQ(std::distance(fs::directory_iterator(programFolder()), {}), 1) << "no temporary file";
  // A good one takes its place.
  setRelease(newData());
  EXPECT_EQ(updater_.UpdateFile(infUrl(), currentFile(), version, target, list, UP_Direct), DLR_Okay);
  EXPECT_EQ(fileText(currentFile()), newData());
  EXPECT_EQ(list, "") << "nothing listed directly";
}

// Replaced in place, the file keeps its mode and owner: the new copy is
// made as a temporary file of the program's own, which must not show. Not
// the set-user-id or set-group-id bit, though: the new program file would
// run as the old one's owner or group. A file new to its folder has the
// mode any new file gets.
TEST_F(UpdateFileTest, ReplacedInPlaceTheFileKeepsItsModeAndOwner) {
  const uid_t owner = ::geteuid() == 0 ? pc::testing::nobodyUid() : ::geteuid();
  const struct {
    mode_t before, after;
  } modes[] = {{0644, 0644}, {0640, 0640}, {0444, 0444}, {04755, 0755}, {06755, 0755}, {02750, 0750}};
  for (const auto& [before, after] : modes) {
    SCOPED_TRACE(before);
    write(currentFile(), currentData());
    // Given away first: a change of owner clears the set-id bits.
    ASSERT_EQ(::chown(currentFile().c_str(), owner, ::getegid()), 0);
    ASSERT_EQ(::chmod(currentFile().c_str(), before), 0);
    std::string version = "51", target, list;
    ASSERT_EQ(updater_.UpdateFile(infUrl(), currentFile(), version, target, list, UP_Direct), DLR_Okay);
    EXPECT_EQ(fileText(currentFile()), newData());
    struct stat st {};
    ASSERT_EQ(::stat(currentFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, after);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(std::distance(fs::directory_iterator(programFolder()), {}), 1) << "no temporary file";
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  ASSERT_EQ(update(), DLR_Okay);
  struct stat st {};
  ASSERT_EQ(::stat(updateTarget().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
}

// Run as root, an update over a file another user left in a folder all
// may write would hand the installed file to them (their owner, mode
// 0666): it is refused with 75, and their file stays as it was, whether it
// is the file to update or the download's target in the update folder.
TEST_F(UpdateFileTest, AnUpdateOverAFileAnotherUserLeftInASharedFolderIsRefused) {
  const fs::path shared = programFolder() / "shared";
  const std::string planted = (shared / "PENDATA.MDB").string();
  const std::string plantedTarget = (shared / "UPDATES" / "PENDATA.MDB").string();
  if (!pc::testing::plantFile(planted, "planted", pc::testing::kAnotherUser, 0666, 0) ||
      !pc::testing::plantFile(plantedTarget, "planted", pc::testing::kAnotherUser, 0666, 0))
    GTEST_SKIP() << "only root can give a file to another user";
  const struct {
    const char* name;
    std::string current, target;
    Enum_UpdateType type;
  } cases[] = {
      {"InPlace", planted, "", UP_Direct},
      {"IntoTheUpdateFolder", currentFile(), plantedTarget, UP_AddToINI},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string version = "51", target = c.target, list = updateList();
    const auto raised = pc::testing::errorRaisedBy(
        [&] { updater_.UpdateFile(infUrl(), c.current, version, target, list, c.type); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(realErrorNumber(raised->number()), 75);
    const std::string refused = c.target.empty() ? c.current : c.target;
    EXPECT_NE(raised->description().find(refused), std::string::npos) << raised->description();
    for (const std::string& file : {planted, plantedTarget}) {
      EXPECT_EQ(fileText(file), "planted");
      struct stat st {};
      ASSERT_EQ(::stat(file.c_str(), &st), 0);
      EXPECT_EQ(st.st_uid, pc::testing::kAnotherUser);
      EXPECT_EQ(st.st_mode & 07777, 0666u);
    }
  }
  EXPECT_EQ(fileText(currentFile()), currentData());
  EXPECT_EQ(listed(), "");
  for (const auto& entry : fs::recursive_directory_iterator(programFolder())) {
    const std::string extension = entry.path().extension().string();
    EXPECT_TRUE(extension != ".TMP" && extension != ".tmp") << "left " << entry.path();
  }
}

TEST_F(UpdateFileTest, WithoutAListNameTheListGoesBesideTheTarget) {
  std::string version = "51", target = updateTarget(), list;
  EXPECT_EQ(updater_.UpdateFile(infUrl(), currentFile(), version, target, list, UP_AddToINI), DLR_Okay);
  EXPECT_EQ(list, (programFolder() / "UPDATES" / "UPDATE.INI").string());
  EXPECT_TRUE(fs::exists(list));
}

TEST_F(UpdateFileTest, DownloadFailuresOfTheReleaseLeaveNothing) {
  const std::pair<const char*, Enum_DownloadResults> cases[] = {
      {"/short/PENDATA.MD_", DLR_FailedInternetRead},
      {"/status/404", DLR_FailedURLOpen},
      {"/stall/PENDATA.MD_", DLR_FailedInternetRead},
  };
  for (const auto& [path, result] : cases) {
    setRelease(newData(), "DownloadLocationURL=" + server().url(path) + "\n");
    EXPECT_EQ(update(), result) << path;
    expectNothingChanged(path);
  }
}

// Values that convert but say no version or size exactly are refused
// before anything is downloaded: a version kept to its low 16 bits, a
// fifth number or an empty one; a size beyond the largest file of the
// program (which would let the server set the download's limit near 2.4
// GB), or below nothing.
TEST_F(UpdateFileTest, ValuesThatSayNoVersionOrSizeAreRefusedBeforeTheDownload) {
  const struct {
    const char* lines;
    const char* named;  // the key and its value, as the refusal names them
  } cases[] = {
      {"Version=1.2.3.4.5\n", "Version \"1.2.3.4.5\""},
      {"Version=-1\n", "Version \"-1\""},
      {"Version=65536.0.0.1\n", "Version \"65536.0.0.1\""},
      {"Version=1..2\n", "Version \"1..2\""},
      {"FileSize=2147483647\n", "FileSize \"2147483647\""},
      {"FileSize=536870913\n", "FileSize \"536870913\""},
      {"FileSize=-1\n", "FileSize \"-1\""},
      {"DownloadK=-1\n", "DownloadK \"-1\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    events_.progress.clear();
    events_.checks.clear();
    setRelease(newData(), c.lines);
    const auto raised = pc::testing::errorRaisedBy([&] { update(); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(realErrorNumber(raised->number()), err::InvalidPropertyValue);
    EXPECT_EQ(raised->source(), "FileUpdater:GetInfData");
    EXPECT_NE(raised->description().find(std::string(c.named) + " in the update description " + infUrl()),
              std::string::npos)
        << raised->description();
    EXPECT_TRUE(events_.progress.empty());
    EXPECT_TRUE(events_.checks.empty());
    expectNothingChanged(c.named);
  }
}

TEST_F(UpdateFileTest, TheEdgesOfVersionAndSizeAreAccepted) {
  // The largest size goes on to the download, which is then too short.
  setRelease(newData(), "FileSize=536870912\n");
  EXPECT_EQ(update(), DLR_SizeMismatch);
  // The largest version numbers, with the comma and spaces the conversion takes.
  describe("Version= 65535, 65535 .0.1\nFileSize=0\nDownloadK=0\n");
  const InfDataType release = updater_.GetInfData(infUrl(), "PENDATA.MDB");
  EXPECT_EQ(clsFileVersion().VersionToString(release.VersionNo), "65535.65535.0.1");
}

// A 1.12 MB download of the longest matches, described as a file of
// 1,000,000 bytes, expands to some 9.5 MB: the expansion stops at the
// declared size and 4 KiB, the release is too large, and nothing is left.
TEST_F(UpdateFileTest, AReleaseExpandingBeyondItsSizeIsStoppedAndLeavesNothing) {
  const size_t groups = 1'120'000 / pc::testing::kSzddMatchGroupBytes + 1;
  setRelease(newData(), "FileSize=1000000\n");
  put("PENDATA.MD_", pc::testing::szddLongestMatches(groups, 1'000'000));
  ASSERT_GT(groups * pc::testing::kSzddMatchGroupExpands, 9'400'000u);
  EXPECT_EQ(update(), DLR_SizeMismatch);
  expectNothingChanged("expanded beyond its size");
}

// Only the two sections the list knows: anything else is refused before
// anything is downloaded.
TEST_F(UpdateFileTest, AnUnknownInstallTypeIsRefusedBeforeTheDownload) {
  setRelease(newData(), "InstallType=../../DELETE\n");
  const auto raised = pc::testing::errorRaisedBy([&] { update(); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(realErrorNumber(raised->number()), err::InvalidPropertyValue);
  EXPECT_NE(raised->description().find("InstallType \"../../DELETE\" in the update description " + infUrl()),
            std::string::npos)
      << raised->description();
  EXPECT_TRUE(events_.progress.empty());
  EXPECT_TRUE(events_.checks.empty());
  expectNothingChanged("unknown install type");
}

// Every transfer is bounded: a description and a change text by a
// megabyte, a release by its declared size and an eighth, each by time.
// A limit gives the updater's own failure and text, and leaves nothing.
// The time limit is one for every transfer; it is shown on the first, the
// only one of its update, so that no other fetch shares its short limit.
TEST_F(UpdateFileTest, EveryTransferIsBoundedBySizeAndTime) {
  const std::string endless = server().url("/endless/x");
  const struct {
    const char* name;
    std::string infUrl;  // empty: the fixture's description
    std::string extra;   // lines that win over the description's own
    int32_t totalMilliseconds;
    std::string text;  // how GetError begins
  } cases[] = {
      {"EndlessDescription", endless, "", 60'000, "Error 63: the server sent more than the 1048576 bytes"},
      {"TricklingDescription", server().url("/trickle/x"), "", 300,
       "Error 28: the transfer took longer than the 300 milliseconds allowed"},
      {"EndlessChangeText", "", "ChangeLogURL=" + endless + "\n", 60'000,
       "Error 63: the server sent more than the 1048576 bytes"},
      // A release of some 10,000 bytes described as 593: 593 + 74 + 4096 allowed.
      {"ReleaseLargerThanDescribed", "", "FileSize=593\n", 60'000,
       "Error 63: the server sent more than the 4763 bytes"},
      {"EndlessRelease", "", "DownloadLocationURL=" + endless + "\n", 60'000,
       "Error 63: the server sent more than the " +
           std::to_string(newData().size() + newData().size() / 8 + 4096) + " bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    updater_.setTransferLimits({5, 1, 60, c.totalMilliseconds});
    events_.checks.clear();
    setRelease(newData(), c.extra);
    version_ = "51";
    target_ = updateTarget();
    list_ = updateList();
    const std::string inf = c.infUrl.empty() ? infUrl() : c.infUrl;
    EXPECT_EQ(updater_.UpdateFile(inf, currentFile(), version_, target_, list_, UP_AddToINI),
              DLR_FailedInternetRead);
    EXPECT_EQ(updater_.GetError().rfind(c.text, 0), 0u) << updater_.GetError();
    expectNothingChanged(c.name);
    // A change text that broke its bound is never shown.
    for (const auto& check : events_.checks) EXPECT_LT(check.changeInfo.size(), 1000u);
  }
}

// The description and the change text are fetched without progress, so no
// progress window stands behind the version question; their size and time
// bounds stop a server that sends too much or too slowly. The release's
// download shows progress, and its window can stop it.
TEST_F(UpdateFileTest, OnlyTheReleasesDownloadShowsProgressAndCanBeCancelled) {
  events_.cancelVersionCheck = true;
  EXPECT_EQ(update(), DLR_UserAbort);
  ASSERT_EQ(events_.checks.size(), 1u);
  EXPECT_EQ(events_.checks[0].changeInfo, "New rates for 2026") << "the change text was fetched";
  EXPECT_TRUE(events_.progress.empty()) << events_.progress.front().tag;

  events_.cancelVersionCheck = false;
  events_.cancelTag = "PENDATA.MDB";
  EXPECT_EQ(update(), DLR_UserAbort);
  ASSERT_EQ(events_.progress.size(), 1u);
  EXPECT_EQ(events_.progress[0].tag, "PENDATA.MDB");
  expectNothingChanged("cancelled");
}

TEST_F(UpdateFileTest, TemplateInfWritesTheSectionAMaintainerPublishes) {
  const std::string inf = (programFolder() / "NEW.INF").string();
  const InfDataType file = updater_.TemplateInf(inf, currentFile());
  EXPECT_EQ(file.FileName, "PENDATA.MDB");
  EXPECT_EQ(file.VersionString, "0.0.0.0");
  EXPECT_EQ(file.FileSize, static_cast<int32_t>(currentData().size()));
  EXPECT_EQ(file.MD5, md5Of(currentFile()));
  clsINI2 ini;
  ini.setIniFileName(inf);
  bool exists = false;
  const auto pairs = ini.ReadSection("PENDATA.MDB", &exists);
  std::vector<std::string> keys;
  for (const auto& [key, value] : pairs) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Version", "FileSize", "MD5", "FileDateStamp",
                                            "InstallType", "ChangeLogURL", "ChangeLogType",
                                            "DownloadLocationURL", "CompatibleVersions"}));
  EXPECT_EQ(ini.GetIniKey({}, {}, "MD5"), file.MD5);
}

TEST_F(UpdateFileTest, ParseNameSplitsAtTheLastSeparator) {
  struct Case {
    const char* full;
    const char* path;
    const char* name;
  };
  for (const Case& c : {Case{"/opt/pc/PENDATA.MDB", "/opt/pc/", "PENDATA.MDB"},
                        Case{"C:\\data\\x.mdb", "C:\\data\\", "x.mdb"},
                        Case{"a/b\\c", "a/b\\", "c"},
                        Case{"C:data.mdb", "C:\\", "data.mdb"},
                        Case{"bare.mdb", "", "bare.mdb"}}) {
    std::string path = "old", name = "old";
    updater_.ParseName(c.full, path, name);
    EXPECT_EQ(path, c.path) << c.full;
    EXPECT_EQ(name, c.name) << c.full;
  }
}

}  // namespace
}  // namespace pc::updater
