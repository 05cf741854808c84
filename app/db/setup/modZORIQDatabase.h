#pragma once
#include <cstdint>
#include <string>

#include "common/core/Date.h"

namespace pc {
class ErrorHandler;
}

namespace pc::claimantdb {

class Database;

// The default name of a backup copy: the file name's final ".mdb" (any
// case) becomes "Backup", the day as yyyymmdd and ".mdb", in the same
// folder; a name without ".mdb" is proposed unchanged.
std::string backupFileName(const std::string& databasePath, Date today);

// The claimant database's layout check and upgrade with the user's consent:
// asked once per opening, and only after the user saved a backup copy.
// Errors are reported through the program's error handler.
class modZORIQDatabase {
 public:
  explicit modZORIQDatabase(ErrorHandler& appErrorHandler) : errors_(appErrorHandler) {}

  // The database file that the confirmation offers to back up (the setting Data/Database).
  void setDatabasePath(std::string path) { databasePath_ = std::move(path); }

  // `Version` non-zero: the check; sets it to the schema step and gives True
  // when the file needs updating. `Version` 0: the upgrade of a file opened
  // exclusively; True when it is up to date afterwards, False when the user
  // declined. Errors (800 to 805, the database's) pass on to the caller
  // through the error handler with its own show mode.
  bool UpdateDataBase(int16_t& Version, Database& db);

  // True when the update may go ahead: the user answered Yes and saved a
  // backup copy. Asks only once until ResetUpdateConfirmed.
  bool ConfirmDatabaseUpdate();

  // Offers the save dialog for a copy of the file at `Path` and copies it
  // there. A target that is the database itself is refused; an existing one
  // is replaced only after the dialog asked; the copy is written to a
  // temporary file and renamed into place. False when cancelled or failed
  // (a failure is shown).
  bool BackupDatabase(const std::string& Path);

  void ResetUpdateConfirmed() { updateConfirmed_ = false; }
  bool UpdateConfirmed() const { return updateConfirmed_; }
  // The step of the backup in progress, added to its error report.
  const std::string& DatabaseStep() const { return databaseStep_; }

 private:
  ErrorHandler& errors_;
  std::string databasePath_;
  bool updateConfirmed_ = false;
  std::string databaseStep_;
};

}  // namespace pc::claimantdb
