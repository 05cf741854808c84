#include "app/db/LockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "app/db/DbErrors.h"
#include "common/core/AtomicFile.h"
#include "common/core/SaveTarget.h"

namespace pc::claimantdb {

LockFile::LockFile(const std::string& databasePath, Mode mode) {
  const std::string path = pathFor(databasePath);
  // The lock file is made or written beside a database that may lie in a
  // shared folder: it is checked as every save's target is (a link another
  // user planted there is refused, as is a pipe or a folder), and the file
  // that check found is opened without following a link put in its place
  // since, so that no file is ever made wherever a link points.
  const SaveTarget target = checkSaveTarget(path, ExistingFile::MustBeWritable, kDbSource);
  fd_ = ::open(target.path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd_ < 0) raiseFileAccessError(kDbSource, path, std::error_code(errno, std::generic_category()));
  const int operation = (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  int rc;
  do {
    rc = ::flock(fd_, operation);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) raiseFileInUse(databasePath);
    raiseFileAccessError(kDbSource, path, std::error_code(error, std::generic_category()));
  }
}

LockFile::~LockFile() {
  // Closing the descriptor releases the lock; the file stays for the next opener.
  if (fd_ >= 0) ::close(fd_);
}

std::string LockFile::pathFor(const std::string& databasePath) { return databasePath + ".lock"; }

}  // namespace pc::claimantdb
