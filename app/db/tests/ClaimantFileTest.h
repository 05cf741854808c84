#pragma once
#include <gtest/gtest.h>

#include "app/db/tests/ClaimantFiles.h"
#include "common/tests/support/RaisedError.h"
#include "common/tests/support/TempFolder.h"

namespace pc::claimantdb::testing {

using pc::testing::errorNumberOf;
using pc::testing::errorRaisedBy;

// A test with a folder of its own and the claimant database file in it
// (made by the test, at the step it needs).
class ClaimantFileTest : public ::testing::Test {
 protected:
  pc::testing::TempFolder folder_;
  std::filesystem::path file_ = folder_ / "ZORIQ.MDB";
};

}  // namespace pc::claimantdb::testing
