// The test support that runs a step as an ordinary account under root: the
// steps it runs must reach their folder and the run's log folder whatever
// the temporary folder or the checkout's place, or they would be refused
// for that alone and a test of a refusal would pass for the wrong reason.
#include "common/tests/support/OrdinaryUser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "common/tests/support/FileText.h"
#include "common/tests/support/ScopedEnv.h"
#include "common/tests/support/TempFolder.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

// $TMPDIR set to a folder only root may search, as a private folder is.
class OrdinaryUserFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root acts as another account";
  }
  pc::testing::TempFolder closed;  // mode 0700, root's
};

TEST_F(OrdinaryUserFolders, AStepWritesItsFolderAndTheRunsLogsWhateverTheTemporaryFolder) {
  const pc::testing::ScopedEnv tmp("TMPDIR", closed.path().string());
  const pc::testing::TempFolder folder;
  const char* logs = std::getenv("PCALC_LOG_DIR");
  ASSERT_NE(logs, nullptr);
  {
    const pc::testing::AsOrdinaryUser user(folder.path());
    EXPECT_TRUE(std::ofstream(folder / "made.txt") << "made");
    EXPECT_TRUE(std::ofstream(fs::path(logs) / "step.log") << "logged");
  }
  EXPECT_EQ(pc::testing::fileText(folder / "made.txt"), "made");
  EXPECT_EQ(pc::testing::fileText(fs::path(logs) / "step.log"), "logged");
  struct stat info {};
  ASSERT_EQ(::stat((folder / "made.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, pc::testing::nobodyUid());
}

// A folder the account cannot reach is refused at once, and the process
// is root again.
TEST_F(OrdinaryUserFolders, AFolderOutOfTheAccountsReachIsRefused) {
  const fs::path inside = closed / "inside";
  fs::create_directory(inside);
  EXPECT_THROW(pc::testing::AsOrdinaryUser{inside}, std::runtime_error);
  EXPECT_EQ(::getuid(), 0u);
  EXPECT_EQ(::geteuid(), 0u);
  EXPECT_EQ(::getegid(), 0u);
}

}  // namespace
}  // namespace pc
