// The two-step atomic file: opened first (so a path that cannot be written
// fails before any work), filled and renamed into place later; until then,
// and after any failure, the target is as it was and no temporary file stays.
#include "common/core/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/core/Error.h"
#include "common/tests/support/FileText.h"
#include "common/tests/support/OrdinaryUser.h"
#include "common/tests/support/RaisedError.h"
#include "common/tests/support/TempFolder.h"

namespace pc {
namespace {

namespace fs = std::filesystem;
using pc::testing::fileText;
using pc::testing::writeFile;

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFile, TheTargetChangesOnlyAtCommit) {
  pc::testing::TempFolder folder;
  const fs::path target = folder / "statement.rtf";
  writeFile(target, "old");
  {
    AtomicFile file(target.string(), "Test");
    EXPECT_EQ(namesIn(folder.path()).size(), 2u) << "the temporary file sits beside the target";
    file.write("new ");
    file.write("content");
    EXPECT_EQ(fileText(target), "old");
    file.commit();
    EXPECT_EQ(fileText(target), "new content");
  }
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"statement.rtf"});
}

TEST(AtomicFile, AFileNeverCommittedLeavesTheTargetAndNoTemporaryFile) {
  pc::testing::TempFolder folder;
  const fs::path target = folder / "statement.rtf";
  writeFile(target, "old");
  { AtomicFile(target.string(), "Test").write("half a statement"); }
  EXPECT_EQ(fileText(target), "old");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"statement.rtf"});

  { AtomicFile((folder / "new.rtf").string(), "Test"); }
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"statement.rtf"});
}

TEST(AtomicFile, APathThatCannotBeWrittenFailsAtOpening) {
  pc::testing::TempFolder folder;
  fs::create_directory(folder / "sub");
  for (const fs::path& path : {folder / "sub", folder / "missing" / "x.rtf"}) {
    SCOPED_TRACE(path.string());
    const auto e = pc::testing::errorRaisedBy([&] { AtomicFile(path.string(), "Test"); });
    ASSERT_TRUE(e);
    EXPECT_EQ(realErrorNumber(e->number()), err::PathFileAccess);
    EXPECT_NE(e->description().find(path.string()), std::string::npos) << e->description();
    EXPECT_EQ(e->source(), "Test");
  }
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"sub"});
}

// Root may write any file, so only another user sees the refusal.
TEST(AtomicFile, AReadOnlyTargetIsRefusedOnlyWhenItMustBeWritable) {
  pc::testing::TempFolder folder;
  const pc::testing::AsOrdinaryUser user(folder.path());
  const fs::path target = folder / "statement.rtf";
  writeFile(target, "old");
  ::chmod(target.c_str(), 0444);
  EXPECT_TRUE(pc::testing::errorRaisedBy([&] {
    AtomicFile(target.string(), "Test", AtomicFile::Existing::MustBeWritable);
  }));
  EXPECT_EQ(fileText(target), "old");
  AtomicFile file(target.string(), "Test");
  file.write("new");
  file.commit();
  EXPECT_EQ(fileText(target), "new");
}

TEST(AtomicFile, ALinkIsFollowedAndTheModeKept) {
  pc::testing::TempFolder folder;
  const fs::path real = folder / "real.htm";
  writeFile(real, "old");
  ::chmod(real.c_str(), 0640);
  fs::create_symlink(real, folder / "link.htm");
  AtomicFile file((folder / "link.htm").string(), "Test");
  file.write("new");
  file.commit();
  EXPECT_TRUE(fs::is_symlink(folder / "link.htm"));
  EXPECT_EQ(fileText(real), "new");
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// Only a plain file is replaced: a pipe or a device would otherwise become
// a plain file, and a link that leads nowhere says nothing of where to write.
TEST(AtomicFile, ATargetThatIsNoPlainFileIsRefusedAndLeftAsItWas) {
  pc::testing::TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "pipe.rtf").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", folder / "device.rtf");
  fs::create_symlink(folder / "nowhere" / "x.rtf", folder / "dangling.rtf");
  fs::create_directory(folder / "folder.rtf");
  for (const char* name : {"pipe.rtf", "device.rtf", "dangling.rtf", "folder.rtf"}) {
    SCOPED_TRACE(name);
    const fs::path target = folder / name;
    const auto e = pc::testing::errorRaisedBy([&] { AtomicFile(target.string(), "Test"); });
    ASSERT_TRUE(e);
    EXPECT_EQ(realErrorNumber(e->number()), err::PathFileAccess);
    EXPECT_NE(e->description().find(target.string()), std::string::npos) << e->description();
  }
  EXPECT_TRUE(fs::is_fifo(folder / "pipe.rtf"));
  EXPECT_TRUE(fs::is_character_file(folder / "device.rtf"));
  EXPECT_TRUE(fs::is_symlink(folder / "dangling.rtf"));
  EXPECT_FALSE(fs::exists(folder / "nowhere"));
  EXPECT_EQ(namesIn(folder.path()),
            (std::vector<std::string>{"dangling.rtf", "device.rtf", "folder.rtf", "pipe.rtf"}));
}

// The temporary name beside the target must stay within the name limit
// however long the target's own name is.
TEST(AtomicFile, NamesUpToTheFileSystemsLimitSave) {
  pc::testing::TempFolder folder;
  for (const size_t length : {size_t{243}, size_t{250}, size_t{255}}) {
    const fs::path target = folder / (std::string(length - 4, 'n') + ".rtf");
    SCOPED_TRACE(length);
    writeFileAtomically(target.string(), "first", "Test");
    writeFileAtomically(target.string(), "second", "Test");
    EXPECT_EQ(fileText(target), "second");
  }
  EXPECT_EQ(namesIn(folder.path()).size(), 3u) << "no temporary file is left";
}

}  // namespace
}  // namespace pc
