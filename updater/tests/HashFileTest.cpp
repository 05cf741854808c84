/*
 * Checks clsHashFile against known MD5 and SHA-1 digests, at file sizes around its block edges,
 * and on a missing file and a folder. A failure is reported in two places: HashFile returns an
 * empty string, and ErrorMessage says why until a later success clears it. The last argument of
 * HashFile chooses raw bytes or hex.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/tests/support/TempFolder.h"
#include "updater/hash/clsHashFile.h"

namespace pc::updater {
namespace {

void write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

struct DigestCase {
  const char* name;
  std::string content;
  int32_t algorithm;
  // Null where only the length of the digest is checked.
  const char* digest;
};

TEST(HashFile, GivesTheDigestInUpperCaseHex) {
  pc::testing::TempFolder folder;
  const DigestCase cases[] = {
      {"empty MD5", "", clsHashFile::kMD5, "D41D8CD98F00B204E9800998ECF8427E"},
      {"abc MD5", "abc", clsHashFile::kMD5, "900150983CD24FB0D6963F7D28E17F72"},
      {"abc SHA-1", "abc", clsHashFile::kSHA1, "A9993E364706816ABA3E25717850C26C9CD0D89D"},
      // Two whole blocks and one byte: every block goes into the digest.
      {"8193 bytes", std::string(8193, 'a'), clsHashFile::kMD5, nullptr},
  };
  for (const DigestCase& c : cases) {
    const auto file = folder / "f.bin";
    write(file, c.content);
    clsHashFile hash;
    const std::string digest = hash.HashFile(file.string(), c.algorithm, false);
    EXPECT_EQ(hash.ErrorMessage(), "") << c.name;
    if (c.digest) {
      EXPECT_EQ(digest, c.digest) << c.name;
    } else {
      // MD5 gives 16 bytes, so 32 hex digits.
      EXPECT_EQ(digest.size(), 32u) << c.name;
    }
  }
}

TEST(HashFile, BlocksAtTheBufferEdgeChangeTheDigest) {
  // A reader that dropped a last partial or a whole final block would give
  // these files the same digest.
  pc::testing::TempFolder folder;
  clsHashFile hash;
  // The first file fills exactly one block; the second needs a further read for its single last
  // byte.
  write(folder / "a", std::string(4096, 'x'));
  write(folder / "b", std::string(4097, 'x'));
  EXPECT_NE(hash.HashFile((folder / "a").string(), clsHashFile::kMD5, false),
            hash.HashFile((folder / "b").string(), clsHashFile::kMD5, false));
}

TEST(HashFile, RawDigestHasOneCharacterPerByte) {
  pc::testing::TempFolder folder;
  write(folder / "f", "abc");
  clsHashFile hash;
  const std::string raw = hash.HashFile((folder / "f").string(), clsHashFile::kMD5, true);
  // Stops here on a wrong length; the digest bytes are then compared through their hex form.
  ASSERT_EQ(raw.size(), 16u);
  EXPECT_EQ(clsHashFile::ConvertStringToHex(raw), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(HashFile, AMissingFileGivesNoDigestAndSaysWhy) {
  clsHashFile hash;
  EXPECT_EQ(hash.HashFile("/nonexistent/file.mdb", clsHashFile::kMD5, false), "");
  // Only the start is compared, because the rest is the system's own reason.
  EXPECT_EQ(hash.ErrorMessage().rfind("Error opening file /nonexistent/file.mdb to hash: ", 0), 0u)
      << hash.ErrorMessage();
  // The next success clears the message.
  pc::testing::TempFolder folder;
  // An empty file has a valid digest, so hashing it is a success and clears the message.
  write(folder / "f", "");
  hash.HashFile((folder / "f").string(), clsHashFile::kMD5, false);
  EXPECT_EQ(hash.ErrorMessage(), "");
}

TEST(HashFile, AFolderGivesNoDigest) {
  pc::testing::TempFolder folder;
  clsHashFile hash;
  // A folder gets past the open and fails at the first read, hence a different message from that
  // of a missing file.
  EXPECT_EQ(hash.HashFile(folder.path().string(), clsHashFile::kMD5, false), "");
  EXPECT_EQ(hash.ErrorMessage().rfind("Error reading data to hash: ", 0), 0u) << hash.ErrorMessage();
}

TEST(ConvertStringToHex, GivesEveryByteTwoDigits) {
  EXPECT_EQ(clsHashFile::ConvertStringToHex("\n"), "0A");
  // The explicit length keeps the zero byte, where a plain literal would end. 0xFF must give two
  // digits, which a sign-extended char would not.
  EXPECT_EQ(clsHashFile::ConvertStringToHex(std::string("\x00\xFF", 2)), "00FF");
  EXPECT_EQ(clsHashFile::ConvertStringToHex(""), "");
}

}  // namespace
}  // namespace pc::updater
