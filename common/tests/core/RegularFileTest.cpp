// A file that must be a regular one of bounded size is read through the
// descriptor it was checked on.
#include "common/core/RegularFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/tests/support/TempFolder.h"

namespace pc {
namespace {

TEST(RegularFile, IsReadUpToItsBoundAndRefusedPastIt) {
  const pc::testing::TempFolder folder;
  const std::string file = (folder / "data").string();
  std::ofstream(file) << "12345678";
  const RegularFileBytes atBound = readRegularFile(file, 8);
  ASSERT_TRUE(atBound.bytes);
  EXPECT_EQ(*atBound.bytes, "12345678");
  // A link is followed to the file it names.
  std::filesystem::create_symlink(file, folder / "link");
  EXPECT_EQ(readRegularFile((folder / "link").string(), 8).bytes, "12345678");

  const RegularFileBytes past = readRegularFile(file, 7);
  EXPECT_FALSE(past.bytes);
  EXPECT_EQ(past.refusal, "is larger than 7 bytes");
  EXPECT_FALSE(past.missing);
}

TEST(RegularFile, AMissingFileIsToldApart) {
  const pc::testing::TempFolder folder;
  const RegularFileBytes none = readRegularFile((folder / "none").string(), 8);
  EXPECT_FALSE(none.bytes);
  EXPECT_TRUE(none.missing);
  EXPECT_EQ(none.refusal, "cannot be read: No such file or directory");
  const RegularFileBytes folderItself = readRegularFile(folder.path().string(), 8);
  EXPECT_FALSE(folderItself.missing);
  EXPECT_EQ(folderItself.refusal, "is not a regular file");
}

}  // namespace
}  // namespace pc
