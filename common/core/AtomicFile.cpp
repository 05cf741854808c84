#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>

#include "Error.h"
#include "ScopeExit.h"

namespace pc {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// The longest file name the folder takes; 255 when it does not say.
size_t nameLimitOf(const std::filesystem::path& folder) {
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<size_t>(limit) : 255;
}

// A new file beside the target, created exclusively so that no other file is
// ever overwritten; the mode 0666 is narrowed by the process umask. Its name
// is the target's, shortened where needed so that it stays within the
// folder's name limit even when the target's name reaches it. Its
// descriptor, or -1 with errno set.
int createTempBeside(const std::filesystem::path& target, std::string& name) {
  static std::atomic<unsigned> counter{0};
  const std::string pid = "." + std::to_string(::getpid()) + "-";
  const size_t limit = nameLimitOf(target.parent_path());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string suffix = pid + std::to_string(counter++) + ".tmp";
    std::string base = target.filename().string();
    if (1 + base.size() + suffix.size() > limit) base.resize(limit - std::min(limit, 1 + suffix.size()));
    name = (target.parent_path() / ("." + base + suffix)).string();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Reads the descriptor to its end, handing each block to `take`; false
// (errno set) when a read fails.
template <class Take>
bool readAll(int fd, Take take) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    take(std::string_view(buffer, static_cast<size_t>(got)));
  }
}

}  // namespace

std::optional<std::string> readFileBytes(const std::string& path, std::error_code& ec) {
  ec.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ec = lastError();
    return std::nullopt;
  }
  std::string bytes;
  const bool read = readAll(fd, [&](std::string_view block) { bytes.append(block); });
  if (!read) ec = lastError();
  ::close(fd);
  if (!read) return std::nullopt;
  return bytes;
}

namespace {

// Writes all of `bytes` to the descriptor; false (errno set) on failure.
bool writeAll(int fd, std::string_view bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(put);
  }
  return true;
}

}  // namespace

AtomicFile::AtomicFile(const std::string& path, std::string_view source, ExistingFile existing)
    : shownPath_(path), source_(source) {
  // Replacing a link would turn it into a plain file: write where it points.
  const SaveTarget target = checkSaveTarget(path, existing, source);
  target_ = target.path;
  fd_ = createTempBeside(std::filesystem::path(target_), tempPath_);
  if (fd_ < 0) {
    tempPath_.clear();
    fail(lastError());
  }
  if (target.exists) {
    // Root rewriting a user's settings must not take the file over; a failure
    // here only leaves the new file with the default owner. The owner is
    // never another user's in a shared folder: the target check refused
    // such a file.
    [[maybe_unused]] const int ignored = ::fchown(fd_, target.owner, target.group);
    // New content must not run as the old file's owner or group: the set-id
    // bits are not carried over.
    if (::fchmod(fd_, target.mode & ~mode_t{S_ISUID | S_ISGID}) != 0) {
      // The destructor does not run for a constructor that raises.
      const std::error_code ec = lastError();
      discard();
      fail(ec);
    }
  }
}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
  tempPath_.clear();
}

void AtomicFile::fail(const std::error_code& ec) const {
  raiseFileAccessError(source_, shownPath_, ec);
}

void AtomicFile::write(std::string_view bytes) {
  if (fd_ < 0) fail(std::make_error_code(std::errc::bad_file_descriptor));
  if (!writeAll(fd_, bytes)) fail(lastError());
}

void AtomicFile::commit() {
  if (fd_ < 0) fail(std::make_error_code(std::errc::bad_file_descriptor));
  if (::fsync(fd_) != 0) fail(lastError());
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) fail(lastError());
  if (::rename(tempPath_.c_str(), target_.c_str()) != 0) fail(lastError());
  tempPath_.clear();
}

void writeFileAtomically(const std::string& path, std::string_view bytes, std::string_view source,
                         ExistingFile existing) {
  AtomicFile file(path, source, existing);
  file.write(bytes);
  file.commit();
}

void copyFileAtomically(const std::string& from, const std::string& to, std::string_view source,
                        ExistingFile existing) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) raiseFileAccessError(source, from, lastError());
  const ScopeExit closeInput([in] { ::close(in); });
  AtomicFile file(to, source, existing);
  const bool read = readAll(in, [&](std::string_view block) { file.write(block); });
  if (!read) raiseFileAccessError(source, from, lastError());
  file.commit();
}

void raiseFileAccessError(std::string_view source, const std::string& path,
                          const std::error_code& ec) {
  raiseFileAccessError(source, path, ec.message());
}

void raiseFileAccessError(std::string_view source, const std::string& path, std::string_view why) {
  raiseError(err::PathFileAccess, source,
             runtimeErrorText(err::PathFileAccess) + " on " + path + ": " + std::string(why));
}

}  // namespace pc
