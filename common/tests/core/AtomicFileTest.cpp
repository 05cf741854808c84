// The two-step atomic file: opened first (so a path that cannot be written
// fails before any work), filled and renamed into place later; until then,
// and after any failure, the target is as it was and no temporary file stays.
#include "common/core/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "common/core/Error.h"
#include "common/core/clsFileUtil.h"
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

// What a save through `path` did: with `saved`, it went ahead and `file`
// holds "new"; otherwise it was refused with 75 naming `path`, and `file`
// still holds "old".
void expectSavedOrRefused(const std::optional<Error>& e, bool saved, const std::string& path,
                          const fs::path& file) {
  if (saved) {
    EXPECT_FALSE(e) << e->description();
    EXPECT_EQ(fileText(file), "new");
    return;
  }
  ASSERT_TRUE(e);
  EXPECT_EQ(realErrorNumber(e->number()), err::PathFileAccess);
  EXPECT_NE(e->description().find(path), std::string::npos) << e->description();
  EXPECT_EQ(fileText(file), "old");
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
    AtomicFile(target.string(), "Test", ExistingFile::MustBeWritable);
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

// The new file takes the replaced file's owner and permissions but never
// its set-user-id or set-group-id bit: new content (an installed program
// file, say) would otherwise run as the old file's owner or group. Under
// root a colleague's file in a folder only trusted users may write keeps
// its owner, as it did.
TEST(AtomicFile, TheSetIdBitsOfAReplacedFileAreNotCarriedOver) {
  pc::testing::TempFolder folder;
  const bool root = ::geteuid() == 0;
  const uid_t owner = root ? pc::testing::kAnotherUser : ::geteuid();
  const struct {
    mode_t before, after;
  } cases[] = {{04755, 0755}, {02750, 0750}, {06775, 0775}, {0640, 0640}};
  const fs::path target = folder / "program";
  writeFile(folder / "download", "new");
  const std::pair<const char*, std::function<void()>> saves[] = {
      {"write", [&] { writeFileAtomically(target.string(), "new", "Test"); }},
      {"copy", [&] { copyFileAtomically((folder / "download").string(), target.string(), "Test"); }},
  };
  for (const auto& [name, save] : saves) {
    for (const auto& c : cases) {
      std::ostringstream trace;
      trace << name << " over mode " << std::oct << c.before;
      SCOPED_TRACE(trace.str());
      writeFile(target, "old");
      if (root) {
        ASSERT_EQ(::chown(target.c_str(), owner, ::getegid()), 0);
      }
      ASSERT_EQ(::chmod(target.c_str(), c.before), 0);
      struct stat st {};
      ASSERT_EQ(::stat(target.c_str(), &st), 0);
      ASSERT_EQ(st.st_mode & 07777, c.before);
      save();
      ASSERT_EQ(::stat(target.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, c.after);
      EXPECT_EQ(st.st_uid, owner);
      EXPECT_EQ(fileText(target), "new");
    }
  }
}

// Every way of saving a file the user chose refuses one the user may not
// write, however the rename could have replaced it, and leaves it as it was.
TEST(AtomicFile, EverySaveRefusesAFileTheUserMayNotWrite) {
  pc::testing::TempFolder folder;
  const fs::path target = folder / "statement.rtf";
  writeFile(target, "old");
  writeFile(folder / "source.mdb", "copy");
  pc::testing::keepFromOrdinaryUser(target);
  const pc::testing::AsOrdinaryUser user(folder.path());
  const std::pair<const char*, std::function<void()>> saves[] = {
      {"write", [&] { writeFileAtomically(target.string(), "new", "Test", ExistingFile::MustBeWritable); }},
      {"copy", [&] {
         copyFileAtomically((folder / "source.mdb").string(), target.string(), "Test",
                            ExistingFile::MustBeWritable);
       }},
      {"replace", [&] { clsFileUtil().SaveToFile(target.string(), "new"); }},
      {"append", [&] { clsFileUtil().SaveToFile(target.string(), "new", 1); }},
  };
  for (const auto& [name, save] : saves) {
    SCOPED_TRACE(name);
    expectSavedOrRefused(pc::testing::errorRaisedBy(save), false, target.string(), target);
  }
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"source.mdb", "statement.rtf"}));
}

// A link in a sticky folder all may write (as /tmp is) is followed only when
// it belongs to the saving user or to the folder's owner: anyone else's may
// have been planted there to make the save overwrite what it points at. The
// rule holds whatever the saver asks of an existing file, and for a link to
// a folder on the way as much as for the file's own.
TEST(AtomicFile, ALinkAnotherUserLeftInASharedFolderIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  pc::testing::TempFolder folder;
  const uid_t saver = pc::testing::nobodyUid();
  const uid_t other = pc::testing::kAnotherUser;
  struct Case {
    const char* link;    // the name saved to, under the folder
    uid_t linkOwner;     // who owns the link
    uid_t folderOwner;   // who owns the shared folder it is in
    const char* saveTo;  // what is saved to, through the link
    bool followed;
  };
  const Case cases[] = {
      {"shared/other.rtf", other, 0, "", false},
      {"shared/saver.rtf", saver, 0, "", true},
      {"shared/root.rtf", 0, 0, "", true},
      {"owned/other.rtf", other, other, "", true},
      {"shared/folder", other, 0, "/real.rtf", false},
  };
  // Each link leads to a file (or a folder) of the saver's own.
  const auto reached = [&](const Case& c) {
    return *c.saveTo ? folder / "sub" : folder / ("real-" + std::to_string(&c - cases) + ".rtf");
  };
  fs::create_directory(folder / "sub");
  writeFile(folder / "sub" / "real.rtf", "old");
  for (const Case& c : cases) {
    if (!*c.saveTo) writeFile(reached(c), "old");
    ASSERT_EQ(::chown(reached(c).c_str(), saver, saver), 0);
    ASSERT_TRUE(pc::testing::plantLink(reached(c), folder / c.link, c.linkOwner, c.folderOwner));
  }
  const pc::testing::AsOrdinaryUser user(folder.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const fs::path written = *c.saveTo ? reached(c) / "real.rtf" : reached(c);
    const std::string path = (folder / c.link).string() + c.saveTo;
    for (const ExistingFile existing : {ExistingFile::Replace, ExistingFile::MustBeWritable}) {
      const auto e = pc::testing::errorRaisedBy([&] {
        writeFileAtomically(path, c.followed ? "new" : "planted", "Test", existing);
      });
      expectSavedOrRefused(e, c.followed, path, written);
    }
    EXPECT_TRUE(fs::is_symlink(folder / c.link));
  }
}

// A file in a folder all may write is written over only when it belongs to
// the saving user or to the folder's owner: another user's file there (mode
// 0666, as a planted one would be) would otherwise receive what is saved,
// and the new file would take their ownership and mode, so they could read
// and change it. In a folder only its owner may write, a colleague's file
// is replaced as before and keeps its owner.
TEST(AtomicFile, AFileAnotherUserLeftInASharedFolderIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  pc::testing::TempFolder folder;
  const uid_t other = pc::testing::kAnotherUser;
  struct Case {
    const char* file;    // the name saved to, under the folder
    uid_t fileOwner;     // who owns the file already there
    uid_t folderOwner;   // who owns the folder it is in
    mode_t folderMode;   // the folder's mode: 01777 or 0777 shared, 0755 not
    bool asNobody;       // saved as "nobody" rather than as root
    bool replaced;
  };
  const uid_t nobody = pc::testing::nobodyUid();
  const Case cases[] = {
      {"sticky/other.rtf", other, 0, 01777, false, false},
      {"open/other.rtf", other, 0, 0777, false, false},
      {"sticky/root.rtf", 0, 0, 01777, false, true},
      {"ownfolder/other.rtf", other, other, 01777, false, true},
      {"team/other.rtf", other, other, 0755, false, true},
      {"sticky/nobody-other.rtf", other, 0, 01777, true, false},
      {"sticky/nobody.rtf", nobody, 0, 01777, true, true},
  };
  for (const Case& c : cases)
    ASSERT_TRUE(pc::testing::plantFile(folder / c.file, "old", c.fileOwner, 0666, c.folderOwner,
                                       c.folderMode));
  for (const ExistingFile existing : {ExistingFile::Replace, ExistingFile::MustBeWritable}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.file);
      const fs::path path = folder / c.file;
      std::optional<pc::testing::AsOrdinaryUser> user;
      if (c.asNobody) user.emplace(folder.path());
      const auto e = pc::testing::errorRaisedBy(
          [&] { writeFileAtomically(path.string(), "new", "Test", existing); });
      user.reset();
      struct stat after {};
      ASSERT_EQ(::stat(path.c_str(), &after), 0);
      EXPECT_EQ(after.st_uid, c.fileOwner);
      EXPECT_EQ(after.st_mode & 07777, 0666u);
      expectSavedOrRefused(e, c.replaced, path.string(), path);
    }
  }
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
