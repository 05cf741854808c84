/*
 * Checks the wording and precedence of the update messages and which results are silent, using
 * literal numbers so that a renumbered result constant fails here as well as a reordered table.
 */
#include "app/update/UpdateResultMessage.h"

#include <gtest/gtest.h>

namespace pc::app {
namespace {

struct MessageCase {
  int32_t result;
  const char* line;  // after "PENDATA.MDB has not been updated:\n"
};

TEST(UpdateFailureMessage, ReportsTheFirstBitInTheTablesOrder) {
  // Rows with several bits prove the order: 2048 | 1024 reports the current file because its row
  // comes before the one for 1024. 128 has no row and falls through to the number.
  const MessageCase cases[] = {
      {4 | 16 | 1, "Failed to open file on the internet to download\nERR"},
      {16 | 1, "Failed to write to local file while downloading\nERR"},
      {1 | 8, "Failed to open a connection to the internet\nERR"},
      {8 | 2, "Failed to read data from the internet\nERR"},
      {2, "Failed to open URL on the internet\nERR"},
      {32 | 64, "Downloaded file's security hash key is not that expected"},
      {64, "Downloaded file's size is not that expected"},
      {256, "User cancelled update"},
      {512, "Failed to retrieve the INF file with update version\nERR"},
      {2048 | 1024, "Your current file is the latest"},
      {4096 | 1024, "Your current file is newer than the available update"},
      {1024, "Could not locate the version information about available updates\nERR"},
      {128, "Unexpected error 128\nERR"},
  };
  for (const MessageCase& c : cases)
    EXPECT_EQ(updateFailureMessage("PENDATA.MDB", c.result, "ERR"),
              std::string("PENDATA.MDB has not been updated:\n") + c.line)
        << c.result;
}

TEST(UpdateFailureMessage, OnlyExactlyCurrentOrNewerIsSilent) {
  EXPECT_TRUE(updateResultIsSilent(2048));
  EXPECT_TRUE(updateResultIsSilent(4096));
  // The added 32 is a hash mismatch, which the user must still be told about.
  EXPECT_FALSE(updateResultIsSilent(2048 | 32));
  EXPECT_FALSE(updateResultIsSilent(0));
  EXPECT_FALSE(updateResultIsSilent(1024));
}

}  // namespace
}  // namespace pc::app
