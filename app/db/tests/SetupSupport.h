#pragma once
#include <string>
#include <vector>

#include "app/db/setup/ClaimantDatabaseConnection.h"
#include "app/db/tests/ClaimantFileTest.h"
#include "common/core/ErrorHandler.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "common/tests/qt/RecordingServices.h"

namespace pc::claimantdb::testing {

// The program around the claimant database as its start-up leaves it: the
// error handler passing errors on (show mode 1), a recording message box, a
// save dialog that answers as told, and 3 February 2008 as today.
class ProgramFixture : public ClaimantFileTest {
 protected:
  ProgramFixture() { errors_.setShowMode(1); }

  // The dialog chooses this file.
  void saveBackupAs(const std::filesystem::path& file) {
    dialogs_.answer = {.accepted = true, .files = {file.string()}, .filterIndex = 1};
  }
  // The message boxes of errors, without questions.
  std::vector<std::string> errorsShown() const {
    std::vector<std::string> prompts;
    for (const auto& shown : box_.shown)
      if (shown.title == "ZORIQPC Error") prompts.push_back(shown.prompt);
    return prompts;
  }
  size_t questionsAsked() const { return box_.shown.size() - errorsShown().size(); }

  pc::testing::RecordingMessageBox box_;
  FixedClock clock_{Date::fromYmd(2008, 2, 3)};
  ScopedServices services_{{&clock_, &box_}};
  pc::testing::FakeFileDialogs dialogs_;
  ScopedWindowServices windows_{{&dialogs_}};
  ErrorHandler errors_{"ZORIQPC", folder_.path(), MessageTable::MainProgram};
};

}  // namespace pc::claimantdb::testing
