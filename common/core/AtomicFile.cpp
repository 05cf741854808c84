#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

#include "Error.h"
#include "ScopeExit.h"

namespace pc {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// Closes the descriptor and, until released, removes the temporary file.
class TempFile {
 public:
  TempFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // Closes the file; false (with errno set) when the close fails.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  void keep() { path_.clear(); }

 private:
  int fd_;
  std::string path_;
};

// A new file beside the target, created exclusively so that no other file is
// ever overwritten; the mode 0666 is narrowed by the process umask.
TempFile createTempBeside(const std::filesystem::path& target, std::string_view source,
                          const std::string& shownPath) {
  static std::atomic<unsigned> counter{0};
  const std::string stem = (target.parent_path() / ("." + target.filename().string())).string() +
                           "." + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = stem + std::to_string(counter++) + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return TempFile(fd, std::move(name));
    if (errno != EEXIST) raiseFileAccessError(source, shownPath, lastError());
  }
  raiseFileAccessError(source, shownPath, std::make_error_code(std::errc::file_exists));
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

// The common road of the atomic writes: `fill` writes the new content into a
// temporary file beside the target (raising on failure), which is then
// flushed to disk and renamed over the target.
template <class Fill>
void replaceAtomically(const std::string& path, std::string_view source, Fill fill) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(path);
  // Replacing a link would turn it into a plain file: write where it points.
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    fs::path resolved = fs::canonical(target, ec);
    if (!ec) target = std::move(resolved);
  }

  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  if (existed && S_ISDIR(old.st_mode))
    raiseFileAccessError(source, path, std::make_error_code(std::errc::is_a_directory));

  TempFile temp = createTempBeside(target, source, path);
  if (existed) {
    // Root rewriting a user's settings must not take the file over; a failure
    // here only leaves the new file with the default owner.
    [[maybe_unused]] const int ignored = ::fchown(temp.fd(), old.st_uid, old.st_gid);
    if (::fchmod(temp.fd(), old.st_mode & 07777) != 0)
      raiseFileAccessError(source, path, lastError());
  }
  fill(temp.fd());
  if (::fsync(temp.fd()) != 0) raiseFileAccessError(source, path, lastError());
  if (!temp.close()) raiseFileAccessError(source, path, lastError());
  if (::rename(temp.path().c_str(), target.c_str()) != 0)
    raiseFileAccessError(source, path, lastError());
  temp.keep();
}

}  // namespace

void writeFileAtomically(const std::string& path, std::string_view bytes, std::string_view source) {
  replaceAtomically(path, source, [&](int fd) {
    if (!writeAll(fd, bytes)) raiseFileAccessError(source, path, lastError());
  });
}

void copyFileAtomically(const std::string& from, const std::string& to, std::string_view source) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) raiseFileAccessError(source, from, lastError());
  const ScopeExit closeInput([in] { ::close(in); });
  replaceAtomically(to, source, [&](int out) {
    const bool read = readAll(in, [&](std::string_view block) {
      if (!writeAll(out, block)) raiseFileAccessError(source, to, lastError());
    });
    if (!read) raiseFileAccessError(source, from, lastError());
  });
}

void raiseFileAccessError(std::string_view source, const std::string& path,
                          const std::error_code& ec) {
  raiseError(err::PathFileAccess, source,
             runtimeErrorText(err::PathFileAccess) + " on " + path + ": " + ec.message());
}

}  // namespace pc
