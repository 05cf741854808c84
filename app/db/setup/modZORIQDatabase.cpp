/*
 * Decides whether a claimant database needs a newer layout and upgrades it once the user has
 * agreed and saved a copy. UpdateDataBase both checks and upgrades, depending on Version, and
 * gives the upgrade ConfirmDatabaseUpdate as its question. That in turn runs BackupDatabase on
 * databasePath_, so setDatabasePath has to come first. The answer is kept in updateConfirmed_
 * until it is reset, which lets a caller ask while the file is closed and upgrade afterwards.
 */
#include "app/db/setup/modZORIQDatabase.h"

#include <cstdio>
#include <filesystem>

#include "app/db/AppErrors.h"
#include "app/db/Database.h"
#include "app/db/SchemaUpgrade.h"
#include "app/db/UpgradeSteps.h"
#include "common/core/AtomicFile.h"
#include "common/core/Error.h"
#include "common/core/ErrorHandler.h"
#include "common/core/Services.h"
#include "common/core/ShowMode.h"
#include "common/core/Text.h"
#include "common/qt/clsFileDialog.h"

namespace pc::claimantdb {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kModule = "modZORIQDatabase";

std::string sourceOf(std::string_view procedure) { return std::string(kModule) + ":" + std::string(procedure); }

constexpr std::string_view kConfirmTitle = "Claimant Data Database Update";
constexpr std::string_view kConfirmText =
    "Warning the claimant data database structure needs updating.\n"
    "If there are other users in the system using the same database the update may fail\n"
    "Please make sure you are the only user in the system before proceeding\n"
    "\n"
    "If you continue you will be prompted to backup the database - if you do not do this the program can\n"
    "not update the database structure and so will not load with the current claimant database\n"
    "\n"
    "Do you want to continue ....";

constexpr std::string_view kBackupTitle = "Backup claimant database";
constexpr std::string_view kBackupFilter = "Databases (*.mdb)|*.mdb";

// Compares the files themselves, not the spelling of the paths, so a link to the database is
// recognised too. A target that does not exist yet cannot be the database.
bool isTheDatabase(const std::string& target, const std::string& database) {
  std::error_code ec;
  return fs::exists(target, ec) && fs::equivalent(target, database, ec);
}

}  // namespace

std::string backupFileName(const std::string& databasePath, Date today) {
  const fs::path path(databasePath);
  const std::string name = path.filename().string();
  constexpr std::string_view kExtension = ".mdb";
  // The length is tested first: for a name such as "db", 2 - 4 would wrap round to a huge unsigned
  // position and substr would throw.
  if (name.size() < kExtension.size() ||
      !text::equalsNoCase(std::string_view(name).substr(name.size() - kExtension.size()), kExtension))
    return databasePath;
  char day[16];
  std::snprintf(day, sizeof day, "%04d%02d%02d", today.year(), today.month(), today.day());
  // "ZORIQ.MDB" has 9 characters, so the first 5 are kept and 3 February 2008 gives
  // "ZORIQBackup20080203.mdb".
  const std::string backup = name.substr(0, name.size() - kExtension.size()) + "Backup" + day + ".mdb";
  return (path.parent_path() / backup).string();
}

bool modZORIQDatabase::UpdateDataBase(int16_t& Version, Database& db) {
  try {
    bool hasParms = false;
    try {
      hasParms = db.hasTable("PARMS");
    } catch (...) {
      // A failed lookup is shown on its own; the missing table is then reported below.
      errors_.Raise(0, sourceOf("Checking for PARMS table"), {}, {}, 0, show::ShowAndClear);
    }
    if (!hasParms) raiseLayoutError(apperr::NoParmsTable);
    const int16_t step = readSchemaStep(db);
    // A file at step 20 sets Version to 20 and gives True, as 20 < 26; one at 26 gives False. Set
    // Version anew before another call: a step of 0 written here would turn the next check into an
    // upgrade.
    if (Version != 0) {
      Version = step;
      return step < kCurrentSchemaStep;
    }
    checkLayoutVersion(db);
    return runUpgradeSteps(db, step, [this] { return ConfirmDatabaseUpdate(); });
  } catch (...) {
    errors_.Raise(0, sourceOf("UpdateDataBase"), {}, {}, 0, show::HandlerDefault);
    return false;
  }
}

bool modZORIQDatabase::ConfirmDatabaseUpdate() {
  if (updateConfirmed_) return true;
  const int answer =
      messageBox().show(kConfirmText, mb::YesNo | mb::Question | mb::DefaultButton2, kConfirmTitle, {}, 0);
  // The backup runs only after a Yes. A No or a cancelled or failed backup leaves the flag False,
  // so the next call asks again.
  updateConfirmed_ = answer == mb::AnswerYes && BackupDatabase(databasePath_);
  return updateConfirmed_;
}

bool modZORIQDatabase::BackupDatabase(const std::string& Path) {
  try {
    databaseStep_ = "Setting up default destination file name";
    std::string file = backupFileName(Path, clock().today());

    databaseStep_ = "Getting destination file name";
    clsFileDialog dialog;
    std::string title, filter(kBackupFilter);
    int32_t filterIndex = 1, flags = 0;
    // `file` goes in as the proposed name and comes back as the chosen one.
    const bool chosen = dialog.DialogGetSaveFileName(file, title, true, filter, filterIndex, {}, kBackupTitle,
                                                     "mdb", nullptr, flags);
    if (chosen) {
      databaseStep_ = "Checking destination file name";
      // Tested before the copy starts, because a name without ".mdb" is proposed unchanged and
      // accepting it would pick the database itself.
      if (isTheDatabase(file, Path))
        throw Error(err::PathFileAccess, sourceOf("BackupDatabase"),
                    "The backup copy cannot be the claimant database itself: " + file);
      databaseStep_ = "Trying to copy claimant database " + Path + " to " + file;
      copyFileAtomically(Path, file, sourceOf("BackupDatabase"), ExistingFile::MustBeWritable);
    }
    databaseStep_ = "Releasing file dialog";
    return chosen;
  } catch (...) {
    errors_.Raise(0, sourceOf("Backing up claimant database"), "While: " + databaseStep_, {}, 0, show::ShowAndClear);
    return false;
  }
}

}  // namespace pc::claimantdb
