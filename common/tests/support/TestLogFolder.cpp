// Linked into every test program. Components log beside their own file,
// which for a test run is the build's program folder: a run logs into a
// temporary folder of its own instead, removed when the run ends. Under
// root it belongs to the account the tests act as, so that what a step
// run as that account logs is written there as well.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "common/tests/support/OrdinaryUser.h"
#include "common/tests/support/TempFolder.h"

namespace {

class TestLogFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::make_unique<pc::testing::TempFolder>();
    pc::testing::handToOrdinaryUser(folder_->path());
    setenv("PCALC_LOG_DIR", folder_->path().c_str(), 1);
  }
  void TearDown() override {
    unsetenv("PCALC_LOG_DIR");
    folder_.reset();
  }

 private:
  std::unique_ptr<pc::testing::TempFolder> folder_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new TestLogFolder);

}  // namespace
