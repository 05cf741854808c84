/*
 * Opens a replacement once, then checks and copies it through that one descriptor, so the file
 * checked is the file copied even if its name is changed meanwhile. A failed open is stored and
 * raised only by copyOver; callers must look at refusal() first, as copyOver does not.
 */
#include "updater/core/ReplacementSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "common/core/AtomicFile.h"

namespace pc::updater {

ReplacementSource::ReplacementSource(const std::string& path, int64_t maxBytes)
    : path_(path), maxBytes_(maxBytes) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    // The copy reports why, as any copy that fails.
    openErrno_ = errno;
    return;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))
    refusal_ = "not a regular file";
  else if (st.st_size > maxBytes_)
    refusal_ = "larger than " + std::to_string(maxBytes_) + " bytes";
}

ReplacementSource::~ReplacementSource() {
  if (fd_ >= 0) ::close(fd_);
}

void ReplacementSource::copyOver(const std::string& target, std::string_view source) {
  if (fd_ < 0) raiseFileAccessError(source, path_, std::error_code(openErrno_, std::generic_category()));
  AtomicFile file(target, source);
  char buffer[65536];
  int64_t copied = 0;
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      raiseFileAccessError(source, path_, std::error_code(errno, std::generic_category()));
    }
    copied += got;
    // The file may have grown since its size was checked, so the bytes are counted again before
    // each write.
    if (copied > maxBytes_)
      raiseFileAccessError(source, path_, std::make_error_code(std::errc::file_too_large));
    file.write(std::string_view(buffer, static_cast<size_t>(got)));
  }
  // Every failure above leaves before this point, so the target is replaced only by a complete
  // copy.
  file.commit();
}

}  // namespace pc::updater
