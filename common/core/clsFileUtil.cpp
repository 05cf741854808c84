/*
 * Reports dates and sizes of files, sets their dates, and creates, loads and saves files on top of
 * Linux calls. Dates pass through three forms: seconds and nanoseconds, a 64-bit tick count, and
 * the text callers keep; reading them ends in FileTimeToText, setting them starts at
 * TextToFileTime. The date calls answer false on failure, while creating, loading and saving raise
 * an error. No method keeps state, so calls may come in any order.
 */
#include "clsFileUtil.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "AtomicFile.h"
#include "Error.h"

namespace pc {
namespace {

constexpr std::string_view kSource = "clsFileUtil";
namespace fs = std::filesystem;

// Seconds between 1 January 1601 and 1 January 1970.
constexpr int64_t kEpochGap = 11644473600;
constexpr int64_t kTicksPerSecond = 10'000'000;

// Reads errno, so it has to run straight after the failed call, before another call can change it.
std::error_code lastError() { return {errno, std::generic_category()}; }

uint64_t fileTimeOf(const struct statx_timestamp& t) {
  return clsFileUtil::UnixToFileTime(t.tv_sec, t.tv_nsec);
}

// All of the text must be hexadecimal: an empty text, a sign, a "0x" prefix or a stray character
// raises type mismatch, which SetFileDates turns into false.
uint32_t hexWord(std::string_view digits) {
  uint32_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
    raiseError(err::TypeMismatch, kSource);
  return value;
}

struct timespec timespecOf(uint64_t fileTime) {
  int64_t seconds = 0, nanoseconds = 0;
  clsFileUtil::FileTimeToUnix(fileTime, seconds, nanoseconds);
  struct timespec t {};
  t.tv_sec = static_cast<time_t>(seconds);
  t.tv_nsec = static_cast<long>(nanoseconds);
  return t;
}

}  // namespace

std::string clsFileUtil::FileTimeToText(uint64_t fileTime) {
  // Eight digits, "!", eight digits and the closing NUL make exactly 18 characters. With the low
  // word first the texts do not sort by time: 1 January 1970 is 0x019DB1DED53E8000 and reads
  // "D53E8000!019DB1DE".
  char text[18];
  std::snprintf(text, sizeof text, "%08X!%08X", static_cast<unsigned>(fileTime & 0xFFFFFFFFu),
                static_cast<unsigned>(fileTime >> 32));
  return text;
}

uint64_t clsFileUtil::TextToFileTime(std::string_view text) {
  if (text.empty()) return 0;
  const std::string_view low = text.substr(0, 8);
  const std::string_view high = text.size() > 8 ? text.substr(text.size() - 8) : text;
  return (static_cast<uint64_t>(hexWord(high)) << 32) | hexWord(low);
}

uint64_t clsFileUtil::UnixToFileTime(int64_t seconds, int64_t nanoseconds) {
  // Dates from 1601 to 1970 have negative seconds and turn positive through the gap; anything
  // earlier becomes 0. Parts below 100 nanoseconds are dropped, so 250 nanoseconds count as 2
  // ticks.
  const int64_t ticks = (seconds + kEpochGap) * kTicksPerSecond + nanoseconds / 100;
  return ticks < 0 ? 0 : static_cast<uint64_t>(ticks);
}

void clsFileUtil::FileTimeToUnix(uint64_t fileTime, int64_t& seconds, int64_t& nanoseconds) {
  // The gap is taken off after the division, so the remainder is never negative: time zero gives
  // -11644473600 seconds and 0 nanoseconds, and nanoseconds stay below 1,000,000,000 as utimensat
  // needs.
  seconds = static_cast<int64_t>(fileTime / kTicksPerSecond) - kEpochGap;
  nanoseconds = static_cast<int64_t>(fileTime % kTicksPerSecond) * 100;
}

bool clsFileUtil::GetFileInformation(const std::string& vsFileName, std::string* CreateDate,
                                     std::string* LastAccessedDate,
                                     std::string* LastModifiedDate, int32_t* FileSize) {
  const int fd = ::open(vsFileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct statx info {};
  const bool ok = ::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &info) == 0;
  ::close(fd);
  if (!ok) return false;
  // A file of 3,221,225,472 bytes gives -1,073,741,824 here, so a negative size has to be read as
  // unsigned.
  if (FileSize) *FileSize = static_cast<int32_t>(static_cast<uint32_t>(info.stx_size));
  const bool hasBirth = (info.stx_mask & STATX_BTIME) != 0;
  if (CreateDate) *CreateDate = FileTimeToText(fileTimeOf(hasBirth ? info.stx_btime : info.stx_mtime));
  if (LastAccessedDate) *LastAccessedDate = FileTimeToText(fileTimeOf(info.stx_atime));
  if (LastModifiedDate) *LastModifiedDate = FileTimeToText(fileTimeOf(info.stx_mtime));
  return true;
}

bool clsFileUtil::SetFileDates(const std::string& vsFileName, std::string_view WhatFileDate,
                               int32_t WhichOne) {
  try {
    // Text that is no file time raises here, before the file is touched, and ends in the catch
    // below. Empty text is valid and means the year 1601, not "leave as is".
    const struct timespec when = timespecOf(TextToFileTime(WhatFileDate));
    struct timespec times[2];
    times[0] = (WhichOne & kLastAccess) ? when : timespec{0, UTIME_OMIT};
    times[1] = (WhichOne & kLastWrite) ? when : timespec{0, UTIME_OMIT};
    struct stat st {};
    // With neither time selected, utimensat on Linux succeeds without looking at the path, so this
    // test is what makes a missing file give false.
    if (::stat(vsFileName.c_str(), &st) != 0) return false;
    return ::utimensat(AT_FDCWD, vsFileName.c_str(), times, 0) == 0;
  } catch (const Error&) {
    return false;
  }
}

void clsFileUtil::DeleteFile(const std::string& vsFileName) {
  if (!vsFileName.empty()) ::unlink(vsFileName.c_str());
}

std::string clsFileUtil::GetTempDir() {
  std::error_code ec;
  std::string dir = fs::temp_directory_path(ec).string();
  if (ec || dir.empty()) dir = "/tmp";
  if (dir.back() != '/') dir += '/';
  return dir;
}

std::string clsFileUtil::CreateTempFile(std::string_view Prefix, std::string_view Directory) {
  std::string dir = Directory.empty() ? GetTempDir() : std::string(Directory);
  if (dir.back() != '/') dir += '/';
  std::string name = dir + std::string(Prefix.substr(0, 3)) + "XXXXXX.TMP";
  // The 4 is the length of ".TMP". The call replaces the six X inside the string itself and
  // creates the file, so prefix "report" gives a name like "repa1B2c3.TMP".
  const int fd = ::mkstemps(name.data(), 4);
  if (fd < 0) raiseFileAccessError(kSource, name, lastError());
  ::close(fd);
  return name;
}

std::string clsFileUtil::CreateTempFileExt(std::string_view Extension, std::string_view Prefix,
                                           std::string_view Directory) {
  for (;;) {
    const std::string temp = CreateTempFile(Prefix, Directory);
    const std::string wanted = temp.substr(0, temp.size() - 4) + "." + std::string(Extension);
    // A hard link fails rather than replace a file of the new name.
    if (::link(temp.c_str(), wanted.c_str()) == 0) {
      ::unlink(temp.c_str());
      return wanted;
    }
    // Kept before the unlink, which may change errno. A taken name starts the loop again with a
    // fresh temporary file; other failures are raised.
    const std::error_code ec = lastError();
    ::unlink(temp.c_str());
    if (ec != std::errc::file_exists) raiseFileAccessError(kSource, wanted, ec);
  }
}

std::string clsFileUtil::CreateTempSubDir(std::string_view SubDir) {
  const std::string dir = GetTempDir() + std::string(SubDir);
  MkDeepDir(dir);
  return dir;
}

bool clsFileUtil::FileExists(const std::string& FileName) {
  std::error_code ec;
  const auto status = fs::status(FileName, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

bool clsFileUtil::DirExists(const std::string& vsDir) {
  std::error_code ec;
  return !vsDir.empty() && fs::exists(fs::status(vsDir, ec)) && !ec;
}

void clsFileUtil::MkDeepDir(const std::string& vsDir) {
  std::error_code ec;
  fs::create_directories(vsDir, ec);
  if (ec) raiseFileAccessError(kSource, vsDir, ec);
}

std::string clsFileUtil::LoadFile(const std::string& FileName) {
  if (!FileExists(FileName)) raiseError(err::FileNotFound, kSource);
  std::error_code ec;
  auto bytes = readFileBytes(FileName, ec);
  if (!bytes) raiseFileAccessError(kSource, FileName, ec);
  return std::move(*bytes);
}

void clsFileUtil::SaveToFile(const std::string& FileName, std::string_view Contents,
                             int32_t Mode) {
  if (Mode != 1) {
    writeFileAtomically(FileName, Contents, kSource, ExistingFile::MustBeWritable);
    return;
  }
  // Appending goes through the same target check as every other save.
  const SaveTarget target = checkSaveTarget(FileName, ExistingFile::MustBeWritable, kSource);
  std::ofstream out(target.path, std::ios::binary | std::ios::app);
  if (out) out.write(Contents.data(), static_cast<std::streamsize>(Contents.size()));
  // Closing flushes the buffered bytes, so a full disk may show only here; the stream is tested
  // once more for that reason.
  if (out) out.close();
  if (!out) raiseFileAccessError(kSource, FileName, std::make_error_code(std::errc::io_error));
}

void clsFileUtil::NavigateTo(const std::string& WebPageURL,
                             const std::function<void(const std::string&)>& open) {
  try {
    open(WebPageURL);
  } catch (const Error& e) {
    throw Error(e.number(), e.source(), "Trying to open " + WebPageURL + " " + e.description(),
                e.helpFile(), e.helpContext());
  }
}

}  // namespace pc
