/*
 * Writes log entries as single tab-separated lines of time, event type and text, and works out the
 * folders such files belong in. An entry is formatted once, tried on the file given to start, then
 * on a fallback file under the state folder, and an error is raised only when both fail. No file
 * stays open between entries. start has to come before write, which otherwise returns without
 * doing anything.
 */
#include "ErrorLog.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <system_error>

#include "Error.h"
#include "Services.h"

namespace pc {
namespace {

// A type other than the three named ones is logged as its number, so 3 gives "3".
std::string eventTypeName(int32_t eventType) {
  switch (eventType) {
    case logevent::Error: return "Error";
    case logevent::Warning: return "Warning";
    case logevent::Information: return "Information";
    default: return std::to_string(eventType);
  }
}

std::string timestamp() {
  const std::time_t t = std::chrono::system_clock::to_time_t(clock().now());
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  // With a four-digit year the text takes 19 characters. strftime returns 0 when the buffer is too
  // small, which would give an empty string here.
  const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return std::string(text, length);
}

// One entry, one line: a message's own line breaks would split it.
std::string entryLine(std::string_view message, int32_t eventType) {
  std::string line = timestamp() + '\t' + eventTypeName(eventType) + '\t';
  for (const char c : message) line += (c == '\n' || c == '\r') ? ' ' : c;
  line += '\n';
  return line;
}

bool append(const std::filesystem::path& file, const std::string& line) {
  std::ofstream out(file, std::ios::app | std::ios::binary);
  if (!out) return false;
  out << line;
  // Flushing now brings a failed write, such as a full disk, into the stream state before it is
  // returned; a flush left to the destructor would lose the failure.
  out.flush();
  return static_cast<bool>(out);
}

// The user's password entry serves when HOME is unset or empty. With neither, the empty path makes
// stateFolder return a relative folder.
std::filesystem::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path stateFolder(std::string_view title) {
  std::filesystem::path base;
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
    base = state;
  else
    base = homeFolder() / ".local" / "state";
  return base / std::string(title);
}

std::filesystem::path logFolder(const std::filesystem::path& componentFolder) {
  if (const char* folder = std::getenv("PCALC_LOG_DIR"); folder && *folder == '/') return folder;
  return componentFolder;
}

void ErrorLog::start(std::filesystem::path file, int32_t mode) {
  file_ = std::move(file);
  mode_ = mode;
  started_ = true;
}

std::filesystem::path ErrorLog::fallbackFile() const {
  return stateFolder(title_) / file_.filename();
}

void ErrorLog::write(std::string_view message, int32_t eventType) const {
  if (!enabled()) return;
  const std::string line = entryLine(message, eventType);
  if (append(file_, line)) return;
  const std::filesystem::path fallback = fallbackFile();
  // A failure to create the folder is not final: the append below decides, and ec only helps to
  // explain the error if that fails too.
  std::error_code ec;
  std::filesystem::create_directories(fallback.parent_path(), ec);
  if (append(fallback, line)) return;
  const std::string reason = ec ? ec.message() : std::system_category().message(errno);
  throw Error(err::PathFileAccess, "ErrorLog:write",
              runtimeErrorText(err::PathFileAccess) + " - cannot write " + file_.string() +
                  " nor " + fallback.string() + ": " + reason);
}

}  // namespace pc
