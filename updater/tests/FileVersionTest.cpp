/*
 * Checks version numbers in their three forms: text, four 16-bit parts, and the record kept beside
 * a program file. Two readers of text are held apart: StringToVersion wraps, fills in and drops
 * parts, while isVersionText refuses such text. Records are written to a temporary folder and read
 * back through clsFileVersion, whose text methods then name the system, type and flags.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/tests/support/RaisedError.h"
#include "common/tests/support/TempFolder.h"
#include "updater/version/VersionRecord.h"
#include "updater/version/VersionText.h"
#include "updater/version/clsFileVersion.h"

namespace pc::updater {
namespace {

using pc::testing::errorNumberOf;

// One text and what it becomes after conversion to a version and back.
struct TextCase {
  const char* text;
  const char* version;
};

class StringToVersionTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(StringToVersionTest, ReadsTheTextAsFourParts) {
  clsFileVersion v;
  EXPECT_EQ(v.VersionToString(v.StringToVersion(GetParam().text)), GetParam().version);
}

// Missing or empty parts become 0 and a fifth part is dropped. Each part keeps its low 16 bits:
// 65537 - 65536 = 1, and -1 gives 65535.
INSTANTIATE_TEST_SUITE_P(Texts, StringToVersionTest,
                         ::testing::Values(TextCase{"1,2,3,4", "1.2.3.4"}, TextCase{"1.2", "1.2.0.0"},
                                           TextCase{" 1 . 2 . 3 ", "1.2.3.0"},
                                           TextCase{"1..3", "1.0.3.0"},
                                           TextCase{"1.2.3.4.5", "1.2.3.4"},
                                           TextCase{"65537.0.0.0", "1.0.0.0"},
                                           TextCase{"52", "52.0.0.0"},
                                           TextCase{"1.40000.0.0", "1.40000.0.0"},
                                           TextCase{"-1.0.0.0", "65535.0.0.0"}));

TEST(StringToVersion, RaisesTheConversionErrorsForTextsThatAreNoVersion) {
  clsFileVersion v;
  // 13 is the type mismatch error and 6 the overflow error. 99999999999 does not fit in 32 bits
  // and raises, whereas 65537 merely wraps. One empty part is read as 0, but the two in "1...3"
  // are refused.
  const std::pair<const char*, int> cases[] = {
      {"", 13}, {"abc", 13}, {"1.x", 13}, {"1...3", 13}, {"99999999999", 6}};
  for (const auto& [text, number] : cases)
    EXPECT_EQ(errorNumberOf([&] { v.StringToVersion(text); }), number) << text;
}

TEST(CompareVersions, ComparesTheWordsAsSignedNumbers) {
  clsFileVersion v;
  const auto at = [&](const char* t) { return v.StringToVersion(t); };
  // As a signed 16-bit number 32768 is -32768, which is less than 1. Versions with a part above
  // 32767 therefore sort below small ones.
  EXPECT_EQ(v.CompareVersions(at("32768.0.0.0"), at("1.0.0.0")), LessThan);
  EXPECT_EQ(v.CompareVersions(at("52"), at("51")), GreaterThan);
  EXPECT_EQ(v.CompareVersions(at("51.0.0.1"), at("51")), GreaterThan);
  EXPECT_EQ(v.CompareVersions(at("51,0"), at("51.0.0.0")), EqualTo);
  EXPECT_EQ(v.CompareVersions(at("1.0.32768.0"), at("1.0.1.0")), LessThan);
}

TEST(FileVersionRecord, GivesTheVersionsOfTheRecordBesideAFile) {
  pc::testing::TempFolder folder;
  const std::string file = (folder / "libThing.so").string();
  clsFileVersion v;
  VS_FIXEDFILEINFO info;
  // A marker value: it shows that a failed read leaves the caller's structure alone.
  info.dwFileOS = 99;
  EXPECT_FALSE(v.GetFileVersionData(file, info));
  EXPECT_EQ(info.dwFileOS, 99u) << "untouched without a record";

  VS_FIXEDFILEINFO written;
  // Each half of a version number has its own field here. 40000 and 65535 are above the signed
  // range, so the text below shows that parts print as unsigned although they compare as signed.
  written.dwFileVersionMSh = 1, written.dwFileVersionMSl = 40000;
  written.dwFileVersionLSh = 7, written.dwFileVersionLSl = 65535;
  written.dwProductVersionMSh = 2;
  written.dwFileType = 2;
  // The record alone is enough: the test never creates libThing.so itself.
  writeVersionRecord(file, written);
  ASSERT_TRUE(v.GetFileVersionData(file, info));
  EXPECT_EQ(v.FileVersionString(info), "1.40000.7.65535");
  EXPECT_EQ(v.ProductVersionString(info), "2.0.0.0");
  EXPECT_EQ(v.FileTypeString(info), "DLL");
  EXPECT_EQ(v.CompareVersions(v.FileVersion(info), v.StringToVersion("1.40000.7.65535")), EqualTo);
}

TEST(FileVersionRecord, ReadsTheRecordTheBuildWritesBesideTheProgram) {
  clsFileVersion v;
  VS_FIXEDFILEINFO info;
  // Needs the built program's record in PC_PROGRAM_DIR, a string literal that the compiler joins
  // to the name.
  ASSERT_TRUE(v.GetFileVersionData(PC_PROGRAM_DIR "/ZORIQPC", info));
  EXPECT_EQ(v.FileTypeString(info), "App");
  // rfind with position 0 is a prefix test, so only the major version is fixed and later 2.x
  // builds still pass.
  EXPECT_EQ(v.FileVersionString(info).rfind("2.", 0), 0u) << v.FileVersionString(info);
}

TEST(FileVersionRecord, ARecordWithAValueThatIsNotWhatItsKeyTakesIsNoRecord) {
  pc::testing::TempFolder folder;
  const std::string file = (folder / "x.so").string();
  // In turn: three parts instead of four, a part above 65535, a word as type, a word as system,
  // and a key outside the [Version] section. Unlike StringToVersion, the record reader fills in
  // and wraps nothing.
  for (const char* text :
       {"[Version]\nFileVersion=1.2.3\n", "[Version]\nFileVersion=1.2.3.70000\n",
        "[Version]\nFileType=Program\n", "[Version]\nFileOS=NT\n", "FileVersion=1.2.3.4\n"}) {
    // Opening the stream truncates the file, so each case replaces the record of the one before.
    std::ofstream(versionRecordPath(file)) << text;
    VS_FIXEDFILEINFO info;
    EXPECT_FALSE(clsFileVersion().GetFileVersionData(file, info)) << text;
  }
}

struct OsCase {
  uint32_t os;
  const char* text;
};

TEST(FileVersionTexts, NameTheOperatingSystemTypeAndFlags) {
  clsFileVersion v;
  // The high word names the system and the low word the Windows layer. With no known high word the
  // two names join without a space, as in "UnknownWin32", and zero gives a single "Unknown".
  const OsCase cases[] = {{0x00040004, "NT Win32"}, {0x00000004, "UnknownWin32"},
                          {0, "Unknown"},           {0x00010000, "DOS Unknown"},
                          {0x00010001, "DOS Win16"}};
  for (const OsCase& c : cases) {
    VS_FIXEDFILEINFO info;
    info.dwFileOS = c.os;
    EXPECT_EQ(v.FileOSString(info), c.text) << std::hex << c.os;
  }
  VS_FIXEDFILEINFO printer;
  printer.dwFileType = 3, printer.dwFileSubtype = 1;
  EXPECT_EQ(v.FileTypeString(printer), "Driver - Printer driver");
  EXPECT_EQ(v.FileTypeString(printer, TypeOnly), "Driver");
  EXPECT_EQ(v.FileTypeString(printer, SubtypeOnly), "Printer driver");
  VS_FIXEDFILEINFO app;
  app.dwFileType = 1;
  EXPECT_EQ(v.FileTypeString(app), "App");
  // This type has no subtype text, so asking for the subtype alone gives an empty string, and the
  // full text has no dash.
  EXPECT_EQ(v.FileTypeString(app, SubtypeOnly), "");
  VS_FIXEDFILEINFO font;
  // 9 is no known font subtype, so a general name stands in for it.
  font.dwFileType = 4, font.dwFileSubtype = 9;
  EXPECT_EQ(v.FileTypeString(font), "Font - Unknown Font");
  VS_FIXEDFILEINFO flags;
  // The names come out in order of rising bit value, separated by spaces.
  flags.dwFileFlags = 1 | 4 | 32;
  EXPECT_EQ(v.FileFlagsString(flags), "Debug Patched Special");
  flags.dwFileOS = 0x00040004;
  // The high word stays in place: the result is 0x00040000, not 4.
  EXPECT_EQ(v.FileOSHi(flags), 0x00040000u);
  EXPECT_EQ(v.FileOSLo(flags), 4u);
}

// A release's version must say one version exactly: what the conversion
// would quietly cut, wrap or fill in is no version text.
TEST(VersionText, OneToFourNumbersOfSixteenBitsSeparatedBySinglePoints) {
  // A comma counts as a point, and spaces around a number and leading zeros are accepted, but a
  // tab, a sign or an empty part is not.
  const std::pair<const char*, bool> cases[] = {
      {"52", true},           {"1.2.3.4", true},      {"0.0.0.0", true},
      {"65535.65535.65535.65535", true},              {"52,1", true},
      {" 1 . 2 ", true},      {"007", true},
      {"", false},            {" ", false},           {"1.2.3.4.5", false},
      {"-1", false},          {"+1", false},          {"65536.0.0.1", false},
      {"1.65536", false},     {"99999999999", false}, {"1..2", false},
      {".1", false},          {"1.", false},          {"1,,2", false},
      {"5x", false},          {"1.2\t", false},
  };
  for (const auto& [text, ok] : cases) EXPECT_EQ(isVersionText(text), ok) << '"' << text << '"';
}

}  // namespace
}  // namespace pc::updater
