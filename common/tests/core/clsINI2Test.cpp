/*
 * Writes small INI files byte for byte, lets clsINI2 read or change them, and compares values or
 * the whole file afterwards. The object carries a current file, section, key and default; setters
 * fill them, GetIni and PutIni work on them, and GetIniKey takes them as arguments, where an empty
 * one keeps the current setting. Reading follows the Windows profile rules, with a buffer limit
 * that raises 999. Writing must leave the rest of the file as it was, and a failed write must
 * leave the old file whole.
 */
#include "common/core/clsINI2.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "common/core/Error.h"
#include "common/tests/support/FileText.h"
#include "common/tests/support/RaisedError.h"
#include "common/tests/support/TempFolder.h"

namespace pc {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Pairs = clsINI2::Pairs;

// A private folder per test with helpers to write and read files byte for byte.
class IniTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }
  static std::string read(const std::string& file) { return pc::testing::fileText(file); }
  // The INI object set to a file with the given content.
  clsINI2 open(const std::string& bytes, const std::string& name = "test.ini") const {
    // The file is written before its name is set, because setIniFileName refuses a file that does
    // not exist unless CheckFileExists is turned off.
    clsINI2 ini;
    ini.setIniFileName(write(name, bytes));
    return ini;
  }
  // Files left in the folder besides the named ones (temporary files).
  size_t fileCount() const {
    // Counts each entry directly in the folder, the test's own files included, so a test that made
    // one file expects 1. Folders are not entered.
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()));
  }

  pc::testing::TempFolder dir_;
};

// Hands back the error an action raises, so that number, source and description can be checked on
// one object. When none is raised the test is marked as failed and runs on with an error of number
// 0.
template <class F>
Error raised(F&& f) {
  if (auto e = pc::testing::errorRaisedBy(f)) return *e;
  ADD_FAILURE() << "no error raised";
  return Error(0, "", "");
}

// --- Reading single values ---

TEST_F(IniTest, ValueLengthsReadWholeUpToTheBufferLimit) {
  // 29833 is the longest value that still reads; one character more raises 999, as the next test
  // shows.
  for (size_t length : {1u, 253u, 254u, 255u, 300u, 509u, 510u, 29833u}) {
    const std::string value(length, 'v');
    clsINI2 ini = open("[Setup]\nLong=" + value + "\n");
    ini.setSection("Setup");
    ini.setKey("Long");
    EXPECT_EQ(ini.GetIni(), value) << length;
  }
}

TEST_F(IniTest, ValueBeyondTheBufferLimitRaises999) {
  clsINI2 ini = open("[Setup]\nLong=" + std::string(29834, 'v') + "\n");
  const Error e = raised([&] { ini.GetIniKey("", "Setup", "Long"); });
  EXPECT_EQ(e.number(), 999);
  // The source names GetIni even though the call came in through GetIniKey.
  EXPECT_EQ(e.source(), "GetIni");
  EXPECT_EQ(e.description(), "Maximum buffer length exceeded on key Setup/Long");
}

TEST_F(IniTest, LookupFollowsTheProfileRules) {
  // Each line sets up one rule of the lookup. The repeated Path and the repeated Data section show
  // that the first match counts and that later ones are not searched, even for a key that the
  // first section lacks.
  clsINI2 ini = open(
      "; settings\n"
      "Stray=before any section\n"
      "[Setup]\n"
      "  Path  =   /data/x.mdb  \t\n"
      "Eq=b=c\n"
      ";Hidden=comment\n"
      "NoEquals\n"
      "Empty=\n"
      "Quoted=\"  spaced  \"\n"
      "Single='x'\n"
      "Lone=\"\n"
      "PATH=second occurrence\n"
      "[ Data ]\n"
      "Key = first section\n"
      "[DATA]\n"
      "Key=second section\n"
      "Other=only in second\n");
  // The text dflt can only come from the default, so it tells a key that was not found from one
  // whose value is empty.
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"setup", "path", "/data/x.mdb"},    // case-insensitive, trimmed, first wins
      {"Setup", " Path ", "/data/x.mdb"},  // requested names are trimmed too
      {"Setup", "Eq", "b=c"},              // split at the first "="
      {"Setup", ";Hidden", "dflt"},        // comment lines are no keys
      {"Setup", "NoEquals", "dflt"},       // a line without "=" is no key
      {"Setup", "Empty", ""},              // present but empty is not the default
      {"Setup", "Quoted", "  spaced  "},   // one pair of quotes is dropped
      {"Setup", "Single", "x"},
      {"Setup", "Lone", "\""},
      {"data", "key", "first section"},  // the first of two sections wins
      {"Data", "Other", "dflt"},
      {"", "Stray", "dflt"},  // lines before any section belong to none
      {"Missing", "Path", "dflt"},
  };
  // The rows share one object, and an empty section keeps the one already set, so the Stray row
  // searches Data from the row before it. Keep the order in mind when adding rows.
  for (const Case& c : cases) {
    EXPECT_EQ(ini.GetIniKey("", c.section, c.key, "dflt"), c.expected) << c.section << "/" << c.key;
  }
}

TEST_F(IniTest, CrLfFileReadsWithoutCarriageReturns) {
  clsINI2 ini = open("[Setup]\r\nA=1\r\nB = two \r\n");
  EXPECT_EQ(ini.GetIniKey("", "Setup", "A"), "1");
  EXPECT_EQ(ini.GetIniKey("", "", "B"), "two");
  // ReadSection keeps the blanks around key and value that GetIniKey trims, but the carriage
  // return is gone from both.
  EXPECT_EQ(ini.ReadSection()[1], (std::pair<std::string, std::string>("B ", " two ")));
}

TEST_F(IniTest, Utf8MarkIsNoPartOfTheFirstSection) {
  clsINI2 ini = open("\xEF\xBB\xBF[Setup]\nName=Caf\xC3\xA9\n");
  EXPECT_EQ(ini.GetIniKey("", "Setup", "Name"), "Caf\xC3\xA9");
  ini.setKey("New");
  ini.PutIni("1");
  // The mark is hidden from the section name, yet it is written back at the front of the file.
  EXPECT_EQ(read(ini.IniFileName()), "\xEF\xBB\xBF[Setup]\nName=Caf\xC3\xA9\nNew=1\n");
}

TEST_F(IniTest, SettingKeyEmptiesTheDefault) {
  clsINI2 ini = open("[Setup]\n");
  ini.setSection("Setup");
  // This default is lost again, since setKey empties it; a default has to be set after the key.
  ini.setDefault("fallback");
  ini.setKey("Missing");
  EXPECT_EQ(ini.Default(), "");
  EXPECT_EQ(ini.GetIni(), "");
  ini.setDefault("fallback  ");  // trailing blanks of a default are dropped
  EXPECT_EQ(ini.GetIni(), "fallback");
}

TEST_F(IniTest, GetIniKeyKeepsUsedArgumentsAsCurrentSettings) {
  clsINI2 ini;
  const std::string file = write("a.ini", "[S]\nK=v\nL=w\n");
  EXPECT_EQ(ini.GetIniKey(file, "S", "K", "d"), "v");
  EXPECT_EQ(ini.IniFileName(), file);
  EXPECT_EQ(ini.Section(), "S");
  EXPECT_EQ(ini.Key(), "K");
  // Setting a key empties the default, so GetIniKey has to apply the default after the key for d
  // to survive the call.
  EXPECT_EQ(ini.Default(), "d");
  EXPECT_EQ(ini.GetIniKey("", "", "L"), "w");  // an empty argument keeps the setting
  EXPECT_EQ(ini.Default(), "");                // the new key emptied the default
  EXPECT_EQ(ini.GetIniKey("", "", "Gone", "x"), "x");
}

TEST_F(IniTest, MissingFileReadsAsDefaults) {
  clsINI2 ini;
  // The check must be off before the name is set, or setIniFileName would raise 380.
  ini.CheckFileExists = false;
  ini.setIniFileName(path("none.ini"));
  EXPECT_EQ(ini.GetIniKey("", "S", "K", "d"), "d");
  // Starts as the opposite of the expected answer, so a call that never wrote to it would fail the
  // test.
  bool exists = true;
  EXPECT_TRUE(ini.ReadSection("S", &exists).empty());
  EXPECT_FALSE(exists);
  exists = true;
  EXPECT_TRUE(ini.SectionList(&exists).empty());
  EXPECT_FALSE(exists);
}

// --- The file name check ---

TEST_F(IniTest, MissingFileRaises380AndKeepsTheOldName) {
  const std::string good = write("good.ini", "");
  clsINI2 ini;
  ini.setIniFileName(good);
  // A folder counts as not found, just like a missing file. In both cases the name set earlier
  // stays in force.
  for (const std::string& bad : {path("missing.ini"), dir_.path().string()}) {
    const Error e = raised([&] { ini.setIniFileName(bad); });
    EXPECT_EQ(e.number(), 380);
    EXPECT_EQ(e.source(), "IniFileName");
    EXPECT_EQ(e.description(), "Ini file " + bad + " not found");
    EXPECT_EQ(ini.IniFileName(), good);
  }
  // A file name passed to GetIniKey goes through the same check.
  EXPECT_EQ(raised([&] { ini.GetIniKey(path("missing.ini")); }).number(), 380);
}

TEST_F(IniTest, UncheckedNameIsTakenAndPutIniCreatesTheFile) {
  clsINI2 ini;
  ini.CheckFileExists = false;
  ini.setIniFileName(path("new.ini"));
  ini.setSection("Setup");
  ini.setKey("Path");
  // One call makes the file, the section and the key. The first section of a new file gets no
  // blank line before it.
  EXPECT_TRUE(ini.PutIni("/x"));
  EXPECT_EQ(read(path("new.ini")), "[Setup]\nPath=/x\n");
  EXPECT_EQ(ini.GetIni(), "/x");
}

// --- Sections ---

TEST_F(IniTest, ReadSectionSplitsLinesUntrimmedAtTheFirstEquals) {
  clsINI2 ini = open(
      "[Excel]\n"
      "A=b=c\n"
      "  Spaced = x \n"
      "\n"
      "; note\n"
      "NoEquals\n"
      "=lead\n"
      "[Next]\n"
      "Z=1\n");
  bool exists = false;
  // Blank lines and comments are left out. A line without an equals sign comes back as a key with
  // an empty value, and =lead as an empty key with a value. The name asked for becomes the current
  // section, in the spelling given.
  const Pairs pairs = ini.ReadSection("excel", &exists);
  EXPECT_TRUE(exists);
  EXPECT_EQ(ini.Section(), "excel");
  EXPECT_EQ(pairs, (Pairs{{"A", "b=c"}, {"  Spaced ", " x "}, {"NoEquals", ""}, {"", "lead"}}));
}

TEST_F(IniTest, ReadSectionOfMissingOrEmptySectionIsEmpty) {
  clsINI2 ini = open("[Empty]\n\n; only a note\n[Full]\nA=1\n");
  // A section that holds nothing but blank lines and comments is reported like a missing one:
  // exists tells whether there were entries, not whether the header was found.
  for (const char* section : {"Missing", "Empty"}) {
    bool exists = true;
    EXPECT_TRUE(ini.ReadSection(section, &exists).empty()) << section;
    EXPECT_FALSE(exists) << section;
  }
  bool exists = false;
  EXPECT_EQ(ini.ReadSection("Full", &exists).size(), 1u);
  EXPECT_TRUE(exists);
}

// Each line counts with its terminating NUL; the whole list needs one more.
std::string sectionOfChars(size_t chars) {
  std::string body;
  while (chars > 0) {
    // A rest of 101 is taken as one line instead of 100 and 1, so 201 splits into 100 and 101.
    const size_t line = chars > 101 ? 100 : chars;  // never a line of 1 (no room for "K")
    // K, line - 2 fillers and the line end, which stands for the NUL, make exactly line
    // characters.
    body += "K" + std::string(line - 2, 'x') + "\n";
    chars -= line;
  }
  return "[Big]\n" + body;
}

TEST_F(IniTest, LongSectionsReadWholeUpToTheBufferLimit) {
  // The limit is no plain maximum: 29695 still reads, while 29694 just below it is refused in the
  // next test.
  for (size_t chars : {1100u, 5000u, 29693u, 29695u}) {
    clsINI2 ini = open(sectionOfChars(chars));
    const Pairs pairs = ini.ReadSection("Big");
    size_t total = 0;
    // The lines hold no equals sign, so each comes back whole as a key. Its length plus one for
    // the NUL must add up to the count asked for, which proves that nothing was cut.
    for (const auto& p : pairs) total += p.first.size() + 1;
    EXPECT_EQ(total, chars);
  }
}

TEST_F(IniTest, SectionBeyondTheBufferLimitRaises999) {
  // 29694 exactly looked like a cut list to the last buffer as well.
  for (size_t chars : {29694u, 29696u, 40000u}) {
    clsINI2 ini = open(sectionOfChars(chars));
    const Error e = raised([&] { ini.ReadSection("Big"); });
    EXPECT_EQ(e.number(), 999) << chars;
    EXPECT_EQ(e.source(), "ReadSection");
    EXPECT_EQ(e.description(), "Maximum buffer length exceeded on section Big");
  }
}

TEST_F(IniTest, SectionListGivesEachSectionOnceInFileOrder) {
  // [setup] repeats [Setup] apart from case, so it is dropped and the first spelling stays. Blanks
  // inside the brackets are trimmed, text after the closing bracket is ignored, and a bracket in
  // the middle of a line starts no section.
  clsINI2 ini = open("x=1\n[Setup]\n[ Data ]\n[setup]\n[Screen]  ; window\nnot[a]section=1\n");
  bool exists = false;
  EXPECT_EQ(ini.SectionList(&exists), (std::vector<std::string>{"Setup", "Data", "Screen"}));
  EXPECT_TRUE(exists);
}

TEST_F(IniTest, SectionListBeyondTheBufferLimitRaises999) {
  std::string file;
  // Each name has 78 to 80 characters, so 400 of them with their NULs come to 32290, above the
  // lengths that still read.
  for (int i = 0; i < 400; ++i)
    file += "[Section" + std::string(70, 'x') + std::to_string(i) + "]\n";
  clsINI2 ini = open(file);
  const Error e = raised([&] { ini.SectionList(); });
  EXPECT_EQ(e.number(), 999);
  EXPECT_EQ(e.source(), "SectionList");
  EXPECT_EQ(e.description(), "Maximum buffer length exceeded listing INI sections");
}

// --- Writing ---

TEST_F(IniTest, PutIniChangesOnlyItsLine) {
  // A replaced line loses the blanks around its equals sign, and later duplicates stay. A new key
  // goes after the last line that is not blank, so the gap before the next section is kept. A new
  // section is set off by a blank line unless the file is empty, and added lines take the line end
  // the file uses.
  struct Case {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* after;
  } cases[] = {
      {"replace first occurrence, keep CRLF",
       "; top\r\n[Setup]\r\nPath = old\r\npath=dup\r\n\r\n[Data]\r\nA=1\r\n", "SETUP", "PATH",
       "; top\r\n[Setup]\r\nPath=new\r\npath=dup\r\n\r\n[Data]\r\nA=1\r\n"},
      {"add key after the section's last line", "[Setup]\nA=1\n; note\n\n\n[Data]\nB=2\n", "Setup",
       "Path", "[Setup]\nA=1\n; note\nPath=new\n\n\n[Data]\nB=2\n"},
      {"add key to the last section without a final line end", "[Setup]\nA=1", "Setup", "Path",
       "[Setup]\nA=1\nPath=new\n"},
      {"add section at the end", "[Setup]\r\nA=1\r\n", "Data", "Path",
       "[Setup]\r\nA=1\r\n\r\n[Data]\r\nPath=new\r\n"},
      {"comment and key-less line are not the key", "[Setup]\n;Path=c\nPath\n", "Setup", "Path",
       "[Setup]\n;Path=c\nPath\nPath=new\n"},
      {"empty file", "", "Setup", "Path", "[Setup]\nPath=new\n"},
  };
  for (const Case& c : cases) {
    clsINI2 ini = open(c.before);
    ini.setSection(c.section);
    ini.setKey(c.key);
    EXPECT_TRUE(ini.PutIni("new")) << c.name;
    EXPECT_EQ(read(ini.IniFileName()), c.after) << c.name;
    // Read through the same object, which must see the new content and not an earlier state.
    EXPECT_EQ(ini.GetIni(), "new") << c.name;
  }
}

TEST_F(IniTest, WriteSectionRoundTripKeepsTheFile) {
  const std::string file =
      "[Setup]\nA=1\n\n[Excel]\nCell1=B2\nCell2=C3=x\nNoEquals=\n\n[Screen]\nLeft=10\n";
  clsINI2 ini = open(file);
  // This call also makes Excel the current section, which is where WriteSection then writes.
  const Pairs pairs = ini.ReadSection("Excel");
  EXPECT_TRUE(ini.WriteSection(pairs));
  // Works because a pair with an empty value is written with its equals sign. A bare line without
  // one reads as the same pair, so it would not come back in its old form.
  EXPECT_EQ(read(ini.IniFileName()), file);
  EXPECT_EQ(ini.ReadSection("Excel"), pairs);
}

TEST_F(IniTest, WriteSectionReplacesOnlyItsSectionsContent) {
  clsINI2 ini =
      open("[Setup]\r\nA=1\r\n[Excel]\r\nOld=1\r\n; gone\r\nOld2=2\r\n\r\n[Screen]\r\nLeft=10\r\n");
  // The name matches without regard to case, and the header keeps the spelling it has in the file.
  // Old keys and comments of the section go, while the blank line before [Screen] stays.
  ini.setSection("EXCEL");
  EXPECT_TRUE(ini.WriteSection({{"K1", "v1"}, {"K2", "v2"}, {"K3", "v3"}}));
  EXPECT_EQ(read(ini.IniFileName()),
            "[Setup]\r\nA=1\r\n[Excel]\r\nK1=v1\r\nK2=v2\r\nK3=v3\r\n\r\n[Screen]\r\nLeft=10\r\n");
  EXPECT_EQ(ini.ReadSection().size(), 3u);

  ini.setSection("New");
  EXPECT_TRUE(ini.WriteSection({{"X", "1"}}));
  EXPECT_EQ(ini.GetIniKey("", "New", "X"), "1");
  // Adding a section at the end must not disturb the ones before it.
  EXPECT_EQ(ini.GetIniKey("", "Screen", "Left"), "10");
}

TEST_F(IniTest, EntriesThatWouldNotReadBackAreRefused) {
  const std::string before = "[Setup]\nA=1\n";
  // Written as they stand, these would read back as something else: a line end in the value opens
  // another section, a=b splits into key a with value b=1, ;A becomes a comment and [X] a section
  // header.
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"Setup", "A", "1\n[Other]\nB=2"},
      {"Setup", "A\r", "1"},
      {"Se]tup", "A", "1"},
      {"Setup", "a=b", "1"},
      {"Setup", ";A", "1"},
      {"Setup", "[X]", "1"},
      {"Set\nup", "A", "1"},
  };
  for (const Case& c : cases) {
    clsINI2 ini = open(before);
    ini.setSection(c.section);
    ini.setKey(c.key);
    const Error e = raised([&] { ini.PutIni(c.value); });
    EXPECT_EQ(e.number(), err::InvalidCall) << c.key;
    EXPECT_EQ(e.source(), "PutIni");
    // The entry is refused before anything is written, so the file is still the same.
    EXPECT_EQ(read(ini.IniFileName()), before);
  }
  clsINI2 ini = open(before);
  ini.setSection("Setup");
  // The last pair looks harmless in its parts, but joined it gives the line [X=], which has the
  // form of a section header. The check therefore has to consider the whole line.
  for (const Pairs& pairs : {Pairs{{"A", "1\nB=2"}}, Pairs{{"[X]", ""}}, Pairs{{"[X", "]"}}}) {
    const Error e = raised([&] { ini.WriteSection(pairs); });
    EXPECT_EQ(e.number(), err::InvalidCall);
    EXPECT_EQ(e.source(), "WriteSection");
    EXPECT_EQ(read(ini.IniFileName()), before);
  }
}

TEST_F(IniTest, WriteKeepsModeAndFollowsLinks) {
  const std::string target = write("real.ini", "[S]\nK=1\n");
  ::chmod(target.c_str(), 0640);
  fs::create_symlink(target, path("link.ini"));
  clsINI2 ini;
  ini.setIniFileName(path("link.ini"));
  ini.setSection("S");
  ini.setKey("K");
  // The new content goes through a temporary file. Putting that in place of the link itself would
  // leave a plain file there and the target unchanged, and the mode 0640 has to be carried over.
  ini.PutIni("2");
  EXPECT_TRUE(fs::is_symlink(path("link.ini")));
  EXPECT_EQ(read(target), "[S]\nK=2\n");
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(fileCount(), 2u);  // no temporary file left
}

// --- Failed writes raise and leave the old file whole ---

void expectAccessError(const Error& e, const char* source, const std::string& file,
                       const char* reason) {
  EXPECT_EQ(e.number(), err::PathFileAccess);
  EXPECT_EQ(e.source(), source);
  // The description is matched in parts, so its layout may change as long as the fixed text, the
  // file and the system's reason are in it.
  EXPECT_THAT(e.description(), HasSubstr("Path/File access error"));
  EXPECT_THAT(e.description(), HasSubstr(file));
  EXPECT_THAT(e.description(), HasSubstr(reason));
}

TEST_F(IniTest, WriteToMissingFolderRaises75) {
  clsINI2 ini;
  ini.CheckFileExists = false;
  ini.setIniFileName(path("no/such/folder.ini"));
  ini.setSection("S");
  ini.setKey("K");
  expectAccessError(raised([&] { ini.PutIni("1"); }), "PutIni", ini.IniFileName(),
                    "No such file or directory");
  expectAccessError(raised([&] {
                      ini.WriteSection({{"K", "1"}});
                    }),
                    "WriteSection", ini.IniFileName(), "No such file or directory");
  // A failed write must not have made the missing folders on its way.
  EXPECT_FALSE(fs::exists(path("no")));
}

TEST_F(IniTest, WriteOverAFolderRaises75AndLeavesIt) {
  fs::create_directory(path("folder.ini"));
  write("folder.ini/inside", "keep");
  clsINI2 ini;
  // With the check on, a folder would already be refused by setIniFileName with 380, and the write
  // would not be reached.
  ini.CheckFileExists = false;
  ini.setIniFileName(path("folder.ini"));
  ini.setSection("S");
  ini.setKey("K");
  expectAccessError(raised([&] { ini.PutIni("1"); }), "PutIni", ini.IniFileName(), "directory");
  EXPECT_EQ(read(path("folder.ini/inside")), "keep");
  // The one entry is the folder itself, so no temporary file was left beside it.
  EXPECT_EQ(fileCount(), 1u);
}

// Restores the file size limit and SIGXFSZ handling of the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // A write past the limit sends SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead, and that is what the test needs.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Only the soft limit is lowered; the hard one stays, so the destructor can raise the soft
    // limit again.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is lifted before the old handler returns, so no write in between can end the
  // process.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

// Tests run as root, so a read-only folder cannot make the write fail: a file
// size limit cuts the temporary file short instead.
TEST_F(IniTest, CutWriteRaises75AndLeavesTheOldFileWhole) {
  const std::string before = "[Setup]\nPath=/old\n\n[Data]\nA=1\n";
  clsINI2 ini = open(before);
  ini.setSection("Setup");
  ini.setKey("Path");
  {
    // Both new contents hold 10000 characters and are cut at 4096 bytes, whereas the old file is
    // far shorter. The block ends before the file is checked, which puts the limit back.
    FileSizeLimit limit(4096);
    const Error put = raised([&] { ini.PutIni(std::string(10000, 'x')); });
    const Error section = raised([&] { ini.WriteSection({{"Path", std::string(10000, 'x')}}); });
    expectAccessError(put, "PutIni", ini.IniFileName(), "File too large");
    expectAccessError(section, "WriteSection", ini.IniFileName(), "File too large");
  }
  EXPECT_EQ(read(ini.IniFileName()), before);
  EXPECT_EQ(fileCount(), 1u);  // the temporary file is gone
  EXPECT_EQ(ini.GetIni(), "/old");
}

}  // namespace
}  // namespace pc
