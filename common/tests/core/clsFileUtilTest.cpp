/*
 * Checks the file helpers on real files in a temporary folder: file times as text and numbers,
 * reading and setting dates, temporary files and folders, loading, saving and deleting. Failures
 * are reported in different ways, and the tests hold each method to its own: some return false,
 * some raise a numbered error, and DeleteFile stays silent.
 */
#include "common/core/clsFileUtil.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "common/tests/support/FileText.h"
#include "common/tests/support/RaisedError.h"
#include "common/tests/support/ScopedEnv.h"
#include "common/tests/support/TempFolder.h"

namespace pc {
namespace {

namespace fs = std::filesystem;
using testing::errorNumberOf;
using testing::fileText;

TEST(FileTimeText, IsTheLowWordBangTheHighWord) {
  // The 64-bit time is cut into two 32-bit halves of eight hex digits, low half first:
  // 0x01D5C03669050000 becomes 69050000!01D5C036. With the low half in front, such texts do not
  // sort by time.
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "00000000!00000000"},
      {0x01D5C03669050000, "69050000!01D5C036"},
      {0xFFFFFFFF, "FFFFFFFF!00000000"},
  };
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(clsFileUtil::FileTimeToText(time), text);
    EXPECT_EQ(clsFileUtil::TextToFileTime(text), time);
  }
  // Empty text reads as time 0, whereas text that is not hexadecimal raises a type mismatch.
  EXPECT_EQ(clsFileUtil::TextToFileTime(""), 0u);
  EXPECT_EQ(errorNumberOf([] { clsFileUtil::TextToFileTime("XYZ!00000000"); }), 13);
}

// The epochs lie 11644473600 seconds apart: 1577836800 plus that is 13222310400 seconds, and times
// ten million gives 132223104000000000, which is 0x01D5C03669050000.
TEST(FileTimeText, CountsFrom1601InHundredNanoseconds) {
  // 1 January 2020 00:00:00 UTC.
  EXPECT_EQ(clsFileUtil::UnixToFileTime(1577836800, 0), 0x01D5C03669050000u);
  int64_t seconds = 0, nanoseconds = 0;
  // The 5 added ticks of 100 nanoseconds come back as 500 beside the whole seconds.
  clsFileUtil::FileTimeToUnix(0x01D5C03669050000u + 5, seconds, nanoseconds);
  EXPECT_EQ(seconds, 1577836800);
  EXPECT_EQ(nanoseconds, 500);
}

class FileUtilTest : public ::testing::Test {
 protected:
  std::string put(const std::string& name, const std::string& content) {
    const auto path = folder_ / name;
    // The unnamed stream closes at the end of this statement, so the content is written before a
    // test uses the path.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }
  testing::TempFolder folder_;
  clsFileUtil util_;
};

TEST_F(FileUtilTest, FileInformationGivesSizeAndDatesOnlyForAFileThatOpens) {
  const std::string file = put("a.bin", "12345");
  // Start values that no successful call would give, so an argument left unset shows up.
  std::string created = "x", accessed = "x", modified = "x";
  int32_t size = -1;
  ASSERT_TRUE(util_.GetFileInformation(file, &created, &accessed, &modified, &size));
  EXPECT_EQ(size, 5);
  // Eight hex digits, the bang at index 8 and eight more digits.
  EXPECT_EQ(modified.size(), 17u);
  EXPECT_EQ(modified[8], '!');
  EXPECT_FALSE(util_.GetFileInformation((folder_ / "missing").string(), &created, nullptr, nullptr, &size));
  EXPECT_EQ(size, 5) << "out arguments untouched";
}

TEST_F(FileUtilTest, SetFileDatesSetsOnlyTheSelectedTimes) {
  const std::string file = put("a.bin", "x");
  const std::string when = "69050000!01D5C036";
  std::string before, accessed, modified;
  // Last access is noted before the change, to show that setting the write time alone leaves it as
  // it was.
  util_.GetFileInformation(file, nullptr, &before, nullptr);
  ASSERT_TRUE(util_.SetFileDates(file, when, clsFileUtil::kLastWrite));
  util_.GetFileInformation(file, nullptr, &accessed, &modified);
  EXPECT_EQ(modified, when);
  EXPECT_EQ(accessed, before) << "last access untouched";
  // 7 sets the three lowest selection bits, and last access is now among the times changed.
  ASSERT_TRUE(util_.SetFileDates(file, when, 7));
  util_.GetFileInformation(file, nullptr, &accessed, nullptr);
  EXPECT_EQ(accessed, when);
  EXPECT_FALSE(util_.SetFileDates((folder_ / "missing").string(), when, 7));
  // Unreadable time text gives false here, not an error.
  EXPECT_FALSE(util_.SetFileDates(file, "not a time", 7));
}

TEST_F(FileUtilTest, TemporaryFilesAreNewAndEmptyWithTheirPrefixAndExtension) {
  // Just three characters of the prefix are used, so the X of QVRX does not appear in the name.
  const std::string a = util_.CreateTempFile("QVRX", folder_.path().string());
  const std::string b = util_.CreateTempFile("QVRX", folder_.path().string());
  EXPECT_NE(a, b);
  EXPECT_EQ(fs::path(a).parent_path(), folder_.path());
  EXPECT_EQ(fs::path(a).filename().string().rfind("QVR", 0), 0u);
  EXPECT_EQ(fs::path(a).filename().string().size(), 13u);  // QVR, six characters, .TMP
  EXPECT_EQ(fs::path(a).extension(), ".TMP");
  EXPECT_EQ(fs::file_size(a), 0u);
  const std::string txt = util_.CreateTempFileExt("txt", "QVR", folder_.path().string());
  EXPECT_EQ(fs::path(txt).extension(), ".txt");
  EXPECT_TRUE(fs::exists(txt));
  // Swaps .txt for .TMP to make sure no file of that name stays behind beside the one asked for.
  EXPECT_FALSE(fs::exists(txt.substr(0, txt.size() - 4) + ".TMP"));
  EXPECT_EQ(errorNumberOf([&] { util_.CreateTempFile("QVR", (folder_ / "missing").string()); }), 75);
}

TEST_F(FileUtilTest, TheTemporaryFolderEndsWithASlash) {
  // Both the default place of CreateTempFile and the parent of CreateTempSubDir follow TMPDIR, so
  // it is set before either is called.
  testing::ScopedEnv tmp("TMPDIR", folder_.path().string());
  EXPECT_EQ(util_.GetTempDir(), folder_.path().string() + "/");
  EXPECT_EQ(fs::path(util_.CreateTempFile("QVR")).parent_path(), folder_.path());
  const std::string sub = util_.CreateTempSubDir("a/b");
  EXPECT_EQ(sub, folder_.path().string() + "/a/b");
  EXPECT_TRUE(fs::is_directory(sub));
}

TEST_F(FileUtilTest, ExistenceTests) {
  const std::string file = put("a.bin", "");
  EXPECT_TRUE(util_.FileExists(file));
  EXPECT_FALSE(util_.FileExists(folder_.path().string()));
  EXPECT_FALSE(util_.FileExists((folder_ / "missing").string()));
  EXPECT_TRUE(util_.DirExists(folder_.path().string()));
  // DirExists is true for a plain file as well, whereas FileExists is false for a folder; a caller
  // that needs a real folder cannot rely on DirExists alone.
  EXPECT_TRUE(util_.DirExists(file));
  EXPECT_FALSE(util_.DirExists((folder_ / "missing").string()));
}

TEST_F(FileUtilTest, MkDeepDirMakesEveryLevelAndRaisesWhenItCannot) {
  const std::string deep = (folder_ / "a" / "b" / "c").string();
  util_.MkDeepDir(deep);
  EXPECT_TRUE(fs::is_directory(deep));
  // Folders that are already there, and a trailing slash, are no error.
  util_.MkDeepDir(deep + "/");
  const std::string file = put("plain", "");
  EXPECT_EQ(errorNumberOf([&] { util_.MkDeepDir(file + "/sub"); }), 75);
}

TEST_F(FileUtilTest, LoadAndSaveFiles) {
  const std::string file = (folder_ / "t.txt").string();
  util_.SaveToFile(file, "one");
  // The length 4 keeps the NUL after two, so appending and loading must carry bytes past a NUL.
  // Mode 1 appends.
  util_.SaveToFile(file, std::string("two\0", 4), 1);
  EXPECT_EQ(util_.LoadFile(file), std::string("onetwo\0", 7));
  // Mode 2 replaces the content, so nothing of onetwo is left.
  util_.SaveToFile(file, "three", 2);
  EXPECT_EQ(fileText(file), "three");
  // A missing file on loading is 53; a missing folder on saving is 75, when appending too.
  EXPECT_EQ(errorNumberOf([&] { util_.LoadFile((folder_ / "missing").string()); }), 53);
  EXPECT_EQ(errorNumberOf([&] { util_.SaveToFile((folder_ / "no" / "f").string(), "x"); }), 75);
  EXPECT_EQ(errorNumberOf([&] { util_.SaveToFile((folder_ / "no" / "f").string(), "x", 1); }), 75);
}

TEST_F(FileUtilTest, DeleteFileIgnoresFailuresAndLeavesFolders) {
  const std::string file = put("a", "");
  util_.DeleteFile(file);
  EXPECT_FALSE(fs::exists(file));
  // Neither deleting a file that is already gone nor naming a folder raises.
  util_.DeleteFile(file);
  util_.DeleteFile(folder_.path().string());
  EXPECT_TRUE(fs::exists(folder_.path()));
}

TEST(NavigateTo, HandsTheAddressOnAndNamesItInAnError) {
  clsFileUtil util;
  std::string opened;
  util.NavigateTo("https://example.org/", [&](const std::string& a) { opened = a; });
  EXPECT_EQ(opened, "https://example.org/");
  // The opener is passed in, so nothing is really opened. Its error keeps number and source, and
  // only the description gains the address in front.
  const auto raised = testing::errorRaisedBy([&] {
    util.NavigateTo("ftp://x", [](const std::string&) { raiseError(5, "ShellOpen", "Not allowed."); });
  });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), 5);
  EXPECT_EQ(raised->source(), "ShellOpen");
  EXPECT_EQ(raised->description(), "Trying to open ftp://x Not allowed.");
}

}  // namespace
}  // namespace pc
