#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "app/db/tests/ClaimantFileTest.h"

namespace pc::claimantdb {
namespace {

using namespace testing;

// The build tool that makes the new installation's files, run as the build runs it.
class BuildTool : public ClaimantFileTest {
 protected:
  int build(const std::filesystem::path& source) {
    const std::string command = std::string("'") + PC_CLAIMANTDB_BUILD + "' '" + source.string() + "' '" +
                                file_.string() + "' '" + copy_.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::path copy_ = folder_ / "ZORIQPC.MDB";
};

TEST_F(BuildTool, MakesBothFilesAtTheCurrentStepFromTheStartingSql) {
  ASSERT_EQ(build(PC_CLAIMANT_START_SQL), 0);
  EXPECT_EQ(scalar(file_, "SELECT Value FROM PARMS WHERE PARM = 'PCVERSION'"), "26");
  EXPECT_EQ(scalar(file_, "SELECT count(*) FROM StoredQuery"), "5");
  EXPECT_EQ(fileBytes(copy_), fileBytes(file_));
  // Nothing but the two files is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 2);
}

TEST_F(BuildTool, AFailingSourceFailsAndLeavesNoFile) {
  const auto broken = folder_ / "broken.sql";
  std::ofstream(broken) << "CREATE TABLE PARMS (PARM, Value); INSERT INTO PARMS VALUES ('VERSION', 3); CREATE TABLE";
  EXPECT_NE(build(broken), 0);
  // A file the upgrade refuses fails the same way.
  std::ofstream(broken) << "CREATE TABLE PARMS (PARM, Value); INSERT INTO PARMS VALUES ('VERSION', 2);"
                           "CREATE TABLE CLAIMANT (ID INTEGER PRIMARY KEY)";
  EXPECT_NE(build(broken), 0);
  EXPECT_FALSE(std::filesystem::exists(file_));
  EXPECT_FALSE(std::filesystem::exists(copy_));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
}

}  // namespace
}  // namespace pc::claimantdb
