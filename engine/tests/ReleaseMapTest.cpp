#include "engine/pcalc/ReleaseMapFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/tests/support/OrdinaryUser.h"
#include "common/tests/support/TempFolder.h"
#include "engine/tests/PCalcTestSupport.h"

namespace pc::engine {
namespace {

class ReleaseMap : public ::testing::Test {
 protected:
  std::filesystem::path write(const std::string& text) {
    const auto file = folder / "RELEASE.MAP";
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  pc::testing::TempFolder folder;
};

TEST_F(ReleaseMap, KeysAreUpperCaseWithTheFrontEndPartOnlyWhenGiven) {
  EXPECT_EQ(releaseKey("2.2.0 - dao 2.0.7", "60(01 mar 2024)", ""), "2.2.0 - DAO 2.0.7/60(01 MAR 2024)");
  EXPECT_EQ(releaseKey("2.2.0", "60", "5.1a"), "2.2.0/60/5.1A");
}

TEST_F(ReleaseMap, TheFirstLineStartingWithTheKeyNamesTheRelease) {
  struct MapCase {
    const char* text;
    const char* key;
    const char* name;
  };
  const MapCase cases[] = {
      // A matching line: the text after the first " : ", then the key.
      {"2.2.0/60 : Spring 2024\r\n", "2.2.0/60", "Spring 2024 (2.2.0/60)"},
      {"Remarks first\n2.2.0/60/5.1 : A : B\n", "2.2.0/60/5.1", "A : B (2.2.0/60/5.1)"},
      // Compared without regard to case.
      {"2.2.0 - dao 2.0.7/60 : Lower\n", "2.2.0 - DAO 2.0.7/60", "Lower (2.2.0 - DAO 2.0.7/60)"},
      // A line whose key goes on past a shorter key matches it; the first wins.
      {"2.2.0/60/5.1 : Longer\n2.2.0/60 : Exact\n", "2.2.0/60", "Longer (2.2.0/60)"},
      // A matching line without " : ".
      {"2.2.0/60:Tight\n2.2.0/60 : Later\n", "2.2.0/60", "Mixed 2.2.0/60"},
      // No matching line; an empty file.
      {"2.2.1/60 : Other\n", "2.2.0/60", "Mixed 2.2.0/60"},
      {"", "2.2.0/60", "Mixed 2.2.0/60"},
  };
  for (const auto& c : cases) EXPECT_EQ(releaseName(write(c.text), c.key), c.name) << c.text;
}

TEST_F(ReleaseMap, NoFileOrAFolderOfThatNameIsNoReleaseMap) {
  EXPECT_EQ(releaseName(folder / "RELEASE.MAP", "2.2.0/60"), "No Release Map 2.2.0/60");
  std::filesystem::create_directory(folder / "RELEASE.MAP");
  EXPECT_EQ(releaseName(folder / "RELEASE.MAP", "2.2.0/60"), "No Release Map 2.2.0/60");
}

TEST_F(ReleaseMap, AFileThatCannotBeReadIsAnError) {
  const pc::testing::AsOrdinaryUser user(folder.path());
  const auto file = write("2.2.0/60 : Spring\n");
  std::filesystem::permissions(file, std::filesystem::perms::none);
  if (std::ifstream(file)) GTEST_SKIP() << "running with rights that read any file";
  EXPECT_EQ(raisedBy([&] { releaseName(file, "2.2.0/60"); }).number, err::PathFileAccess);
}

// The engine reads the map beside its own file; the tests' folder has none.
TEST_F(ReleaseMap, TheEngineBuildsTheKeyFromTheVersionsItIsGiven) {
  PCalc engine;
  EXPECT_EQ(engine.ReleaseMap("2.2.0", "60(01 Mar 2024)"), "No Release Map 2.2.0/60(01 MAR 2024)");
  EXPECT_EQ(engine.ReleaseMap("2.2.0", "60", "5.1"), "No Release Map 2.2.0/60/5.1");
  engine.setPCDataLink(std::make_shared<FakePCData>());
  engine.setDataEntryVersion("5.1.2");
  EXPECT_EQ(engine.Release(), "No Release Map 2.2.0 - FAKE 1.0/51.5(01 MAR 2024)/5.1.2");
}

}  // namespace
}  // namespace pc::engine
