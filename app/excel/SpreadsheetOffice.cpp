/*
 * Starts the spreadsheet program on first demand and hands out that same instance until EndRun.
 */
#include "app/excel/SpreadsheetBackend.h"

#include "common/core/Error.h"

namespace pc::app {

// forUser counts only when this call starts the program; a running one is returned as it is.
SpreadsheetBackend& SpreadsheetOffice::application(bool forUser) {
  if (!running_) {
    if (!start_) raiseError(err::CannotCreateObject, "SpreadsheetOffice", "No spreadsheet program");
    running_ = start_(forUser);
    if (!running_) raiseError(err::CannotCreateObject, "SpreadsheetOffice", "No spreadsheet program");
  }
  return *running_;
}

void SpreadsheetOffice::EndRun() {
  if (!running_) return;
  try {
    running_->release();
  } catch (...) {
    // The program is let go of either way.
  }
  running_.reset();
}

}  // namespace pc::app
