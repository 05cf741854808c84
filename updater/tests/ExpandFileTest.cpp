/*
 * Drives the expander with small SZDD files built in memory, and checks the result value, the
 * bytes written and the destination name. Most tests go through FileUpdater::ExpandFile, whose
 * destination string is both input and output; the bound is tested on expandWithin directly. A
 * fixture gives each test its own temporary folder, where put() writes the source and path() only
 * builds a name.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/tests/support/FileText.h"
#include "common/tests/support/TempFolder.h"
#include "updater/core/FileUpdater.h"
#include "updater/expand/Expansion.h"
#include "updater/tests/support/Szdd.h"

namespace pc::updater {
namespace {

using pc::testing::fileText;

class ExpandFileTest : public ::testing::Test {
 protected:
  // The stream is a temporary, so it is flushed and closed at the end of its statement, before the
  // expander opens the file. Binary mode keeps the packed bytes as given.
  std::string put(const std::string& name, const std::string& bytes) {
    const auto path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  std::string path(const std::string& name) { return (folder_ / name).string(); }

  pc::testing::TempFolder folder_;
  FileUpdater updater_;
};

TEST_F(ExpandFileTest, ExpandsBackReferencesIntoTheWindow) {
  // "ABC" as literals, then a three-byte match at the window position where
  // the first literal went (4096 - 16): "ABCABC".
  const std::string packed =
      pc::testing::szddHeader('B', 6) + std::string("\x07" "ABC" "\xF0\xF0", 6);
  // Control byte 0x07 has bits 0 to 2 set for three literals, and bit 3 clear for a match. The
  // pair F0 F0 gives position 0xFF0 = 4080 and length 0 + 3.
  std::string out = path("out.mdb");
  EXPECT_EQ(updater_.ExpandFile(put("in.md_", packed), out), EXP_Okay);
  EXPECT_EQ(fileText(out), "ABCABC");
}

TEST_F(ExpandFileTest, ExpandsAFileOfManyGroups) {
  std::string data;
  // Since 7 and 256 share no factor, the data runs through all 256 byte values, and 10000 bytes go
  // more than twice round the 4096-byte window.
  for (int i = 0; i < 10000; ++i) data += static_cast<char>(i * 7);
  std::string out = path("out.mdb");
  EXPECT_EQ(updater_.ExpandFile(put("in.md_", pc::testing::szddLiterals(data)), out), EXP_Okay);
  EXPECT_EQ(fileText(out), data);
}

TEST_F(ExpandFileTest, CopiesAFileThatIsNotCompressedAsItIs) {
  // An empty file and "SZ" are both shorter than the signature, and 70000 bytes exceed what a
  // 16-bit count can hold.
  for (const std::string& plain : {std::string(), std::string("SZ"), std::string(70000, 'p')}) {
    std::string out = path("out.mdb");
    EXPECT_EQ(updater_.ExpandFile(put("plain.mdb", plain), out), EXP_Okay);
    EXPECT_EQ(fileText(out), plain);
  }
}

TEST_F(ExpandFileTest, AnEmptyDestinationTakesTheNameTheFileRecords) {
  std::string destination;
  // The header records 'B' as the character that the underscore replaced, so the name becomes
  // PENDATA.MDB in the source's own folder and is handed back through destination.
  EXPECT_EQ(updater_.ExpandFile(put("PENDATA.MD_", pc::testing::szddLiterals("data", 'B')), destination),
            EXP_Okay);
  EXPECT_EQ(destination, path("PENDATA.MDB"));
  EXPECT_EQ(fileText(destination), "data");
  // A plain file records no other name: it is never copied onto itself.
  std::string none;
  EXPECT_EQ(updater_.ExpandFile(put("plain.mdb", "data"), none), EXP_CannotGetDestName);
  EXPECT_EQ(none, "");
  EXPECT_EQ(fileText(path("plain.mdb")), "data");
}

TEST_F(ExpandFileTest, FailuresGiveTheExpandersErrorValues) {
  std::string out = path("out.mdb");
  EXPECT_EQ(updater_.ExpandFile(path("missing.md_"), out), EXP_LZERROR_BADINHANDLE);
  std::string nowhere = path("no/such/folder/out.mdb");
  EXPECT_EQ(updater_.ExpandFile(put("in.md_", pc::testing::szddLiterals("abc")), nowhere),
            EXP_LZERROR_BADOUTHANDLE);
  // A signature with a header cut short is a malformed file, not a plain one.
  std::string cut = path("cut.mdb");
  // The nine bytes are the eight of the signature and the mode 'A'; the name character and the
  // four size bytes are absent. The literal is split because "\x33A" would be read as one longer
  // hex escape.
  EXPECT_EQ(updater_.ExpandFile(put("cut.md_", "SZDD\x88\xF0\x27\x33" "A"), cut), EXP_LZERROR_READ);
}

// A few hundred bytes of matches expand to kilobytes: the expansion stops
// at its bound, whatever the header declares, and removes what it wrote.
TEST_F(ExpandFileTest, TheExpansionStopsAtItsBoundAndLeavesNothing) {
  using pc::testing::kSzddMatchGroupExpands;
  // A group is one control byte and eight two-byte matches of 18 bytes: 17 bytes in, 144 out.
  const size_t groups = 100;  // 1,700 bytes expanding to 14,400
  const std::string packed = put("bomb.md_", pc::testing::szddLongestMatches(groups, 1000));
  const std::string plain = put("plain.mdb", std::string(14400, 'p'));
  const size_t whole = groups * kSzddMatchGroupExpands;
  const struct {
    const char* name;
    std::string source;
    size_t bound;
    Enum_ExpandResults result;
  } cases[] = {
      {"CompressedWithinItsBound", packed, whole, EXP_Okay},
      {"CompressedOneByteOver", packed, whole - 1, EXP_LZERROR_WRITE},
      {"CompressedFarOver", packed, 1000 + 4096, EXP_LZERROR_WRITE},
      {"PlainWithinItsBound", plain, whole, EXP_Okay},
      {"PlainOneByteOver", plain, whole - 1, EXP_LZERROR_WRITE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = path("out.mdb");
    const Expansion done = expandWithin(c.source, out, c.bound);
    EXPECT_EQ(done.result, c.result);
    EXPECT_EQ(done.overLimit, c.result != EXP_Okay);
    if (c.result == EXP_Okay) {
      EXPECT_EQ(fileText(out).size(), whole);
      // The matches copy from a window that starts filled with spaces, so the packed source
      // expands to spaces alone.
      EXPECT_EQ(fileText(out).find_first_not_of(c.source == packed ? ' ' : 'p'), std::string::npos);
    } else {
      EXPECT_FALSE(std::filesystem::exists(out)) << "the part written is removed";
    }
    // Without this, a file left by a successful case would fail the next case's check that nothing
    // remains. Removing a file that does not exist is no error.
    std::filesystem::remove(out);
  }
}

}  // namespace
}  // namespace pc::updater
