/*
 * Checks the small helpers beside the windows: the version text, the file test, the joining of
 * name parts, the error source, opening a target and closing the windows. The plain functions are
 * called directly, on temporary folders where they need files. Those that show messages or close
 * windows run on the program fixture, which records the message boxes.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/shell/Assemble.h"
#include "app/shell/ProgramFiles.h"
#include "app/shell/modDataEntry.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "common/core/Module.h"
#include "common/qt/WindowServices.h"
#include "common/tests/qt/RecordingServices.h"
#include "common/tests/support/OrdinaryUser.h"

namespace pc::app::testing {
namespace {

TEST(AppVersion, LeavesOutTheBuild) {
  const ProgramVersionInfo version{1, 8, 0, 3, "", "", "", ""};
  EXPECT_EQ(AppVersion(version), "1.8.3");
  EXPECT_EQ(AppVersion({1, 8, 7, 3, "", "", "", ""}), "1.8.3");
}

TEST(AppVersion, OfThisProgramMatchesItsVersionRecord) {
  // The record is a file in the program folder, the constant is compiled in. Whoever changes the
  // version or the legal notice in one must change the other.
  const auto record = readLines(programFolder() / "ZORIQPC.version");
  const ProgramVersionInfo& v = kProgramVersion;
  const std::string fileVersion = "FileVersion=" + std::to_string(v.major) + "." +
                                  std::to_string(v.minor) + "." + std::to_string(v.build) + "." +
                                  std::to_string(v.revision);
  EXPECT_NE(std::find(record.begin(), record.end(), fileVersion), record.end());
  EXPECT_NE(std::find(record.begin(), record.end(), "LegalCopyright=" + std::string(v.legalNotice)),
            record.end());
}

TEST(FileExists, IsTrueForFilesOnly) {
  const TempFolder folder;
  std::ofstream(folder / "a.ini") << "";
  EXPECT_TRUE(FileExists((folder / "a.ini").string()));
  EXPECT_FALSE(FileExists(folder.path().string()));
  EXPECT_FALSE(FileExists((folder / "b.ini").string()));
  EXPECT_FALSE(FileExists(""));
  // Here a file stands where the path needs a folder.
  EXPECT_FALSE(FileExists((folder / "a.ini" / "x").string()));
}

// A path that cannot be examined is simply absent: no error escapes.
TEST(FileExists, IsFalseForAPathThatCannotBeExamined) {
  const TempFolder folder;
  const std::filesystem::path loop = folder / "loop.mdb";
  // The link points to itself, so following it ends in an error and not in a plain "not found".
  std::filesystem::create_symlink(loop.filename(), loop);
  EXPECT_FALSE(FileExists(loop.string()));
  EXPECT_FALSE(FileExists((loop / "x").string()));

  // Under root, as an ordinary user, who may not search the folder that holds the file.
  const std::filesystem::path shut = folder / "shut";
  std::filesystem::create_directory(shut);
  std::ofstream(shut / "RESULTS.MDB") << "";
  // Read and write without the search right: the file exists, but its path cannot be followed.
  std::filesystem::permissions(shut, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  {
    const AsOrdinaryUser user(folder.path());
    EXPECT_FALSE(FileExists((shut / "RESULTS.MDB").string()));
  }
  // Given back so that the folder can be cleaned up afterwards.
  std::filesystem::permissions(shut, std::filesystem::perms::owner_all);
}

TEST(Assemble, JoinsTheNonEmptyPartsTrimmed) {
  // Empty, null and blank parts bring no separator with them, and the number 3 is joined as text.
  const std::array parts{Variant(" Mr "), Variant(""),   Variant::null(),
                         Variant("John"), Variant("  "), Variant(int32_t{3})};
  EXPECT_EQ(Assemble(", ", parts), "Mr, John, 3");
  const std::array blanks{Variant(" "), Variant::null(), Variant()};
  EXPECT_EQ(Assemble(" ", blanks), "");
  EXPECT_EQ(AssembleAddressee(Variant(), Variant("Ann"), Variant::null(), Variant(" Smith")),
            "Ann Smith");
  EXPECT_EQ(AssembleSalutation(Variant("Mrs"), Variant("Smith")), "Mrs Smith");
}

TEST(ErrorSource, NamesTheModule) { EXPECT_EQ(ErrorSource("Main"), "modDataEntry:Main"); }

class ProgramHelpers : public ::testing::Test, public ProgramFixture {};

TEST_F(ProgramHelpers, ShellOpenHandsCheckedTargetsOnAndShowsWhatFails) {
  pc::testing::FakeShellService shell;
  const ScopedWindowServices services(WindowServices{.shell = &shell});
  ShellOpen(nullptr, "https://example.org/help");
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].address, "https://example.org/help");

  // This scheme is refused before the shell service is reached: the count of opened targets stays
  // at 1 and the failure appears as a message.
  ShellOpen(nullptr, "ftp://example.org/statement");
  EXPECT_EQ(shell.opened.size(), 1u);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].prompt.starts_with(
      "Failed to show results in internet browser\nError detail: "));
  EXPECT_EQ(messages.shown[0].title, "Pension Loss Calculator");
}

TEST_F(ProgramHelpers, UnloadAllFormsKeepsOnlyTheWindowOfTheGivenName) {
  QWidget kept, sameName, other;
  kept.setObjectName("frmMAIN");
  sameName.setObjectName("frmMAIN");
  other.setObjectName("frmSearch");
  // A window that was never shown is not visible either, so all three are shown first to make the
  // checks count.
  for (QWidget* w : {&kept, &sameName, &other}) w->show();
  UnloadAllForms(&kept);
  EXPECT_TRUE(kept.isVisible());
  EXPECT_TRUE(sameName.isVisible());
  EXPECT_FALSE(other.isVisible());
  // Without a window to keep, the two spared above are closed as well. They live on the stack and
  // closing only hides them, so they can still be asked.
  UnloadAllForms();
  EXPECT_FALSE(kept.isVisible());
  EXPECT_FALSE(sameName.isVisible());
}

}  // namespace
}  // namespace pc::app::testing
