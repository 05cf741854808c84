/*
 * Reads a whole file into memory, or says why it would not. The path is used once, to open the
 * file; type, size and content then all come from that descriptor, which closes itself on each
 * return. Ordinary failures come back in the result and are not thrown.
 */
#include "common/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace pc {
namespace {

std::string systemReason(int error) { return std::system_category().message(error); }

// Closes the descriptor when the read ends, however it ends.
struct Descriptor {
  explicit Descriptor(int fd) : fd(fd) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  const int fd;  // the open file; -1 when it could not be opened
};

}  // namespace

RegularFileBytes readRegularFile(const std::string& path, size_t maxBytes) {
  RegularFileBytes result;
  const std::string tooLarge = "is larger than " + std::to_string(maxBytes) + " bytes";
  // O_CLOEXEC keeps the descriptor out of programs started meanwhile, and O_NOCTTY stops a
  // terminal from becoming the controlling one.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.fd < 0) {
    // ENOENT also covers a missing folder in the path and a link whose target is gone.
    result.missing = errno == ENOENT;
    result.refusal = "cannot be read: " + systemReason(errno);
    return result;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    result.refusal = "cannot be read: " + systemReason(errno);
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.refusal = "is not a regular file";
    return result;
  }
  // The sign is tested first, as a negative size would turn into a huge number in the cast.
  if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > maxBytes) {
    result.refusal = tooLarge;
    return result;
  }
  std::string bytes;
  char block[65536];
  // One byte past the bound tells a file that grew too large.
  while (bytes.size() <= maxBytes) {
    const ssize_t got = ::read(file.fd, block, sizeof block);
    if (got == 0) break;
    if (got < 0) {
      // A signal interrupted the read before it delivered data, so it is simply repeated.
      if (errno == EINTR) continue;
      result.refusal = "cannot be read: " + systemReason(errno);
      return result;
    }
    bytes.append(block, static_cast<size_t>(got));
  }
  if (bytes.size() > maxBytes) {
    result.refusal = tooLarge;
    return result;
  }
  result.bytes = std::move(bytes);
  return result;
}

}  // namespace pc
