#pragma once
#include <string>

namespace pc::claimantdb {

// The lock every opener of a database file holds on the file "<database>.lock"
// beside it: shared for ordinary use, exclusive for a change of layout. Both
// are taken without waiting; a lock another opener prevents raises 3045
// naming the database. The lock file's name is checked as a save's target
// is (common/core/SaveTarget.h) and never followed when it is a link made
// after that check: a link another user left in a shared folder, a folder
// or a pipe in its place raises 75. Released with the object.
class LockFile {
 public:
  enum class Mode { Shared, Exclusive };
  LockFile(const std::string& databasePath, Mode mode);
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  // The lock file of a database.
  static std::string pathFor(const std::string& databasePath);

 private:
  int fd_ = -1;
};

}  // namespace pc::claimantdb
