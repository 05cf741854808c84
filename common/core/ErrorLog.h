#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace pc {

// Event types of log entries.
namespace logevent {
inline constexpr int32_t Error = 1, Warning = 2, Information = 4;
}

// A component's error log: one line per entry (local time from the clock
// seam, event type, text), appended to the log file. There is no system
// event log here, so every mode but "off" writes the file; when the file's
// folder cannot be written the entry goes to the same file name under
// $XDG_STATE_HOME/<title>/ (default ~/.local/state/<title>/).
class ErrorLog {
 public:
  // Modes: 0 automatic, 1 off, 2 log file, 3 system event log.
  static constexpr int32_t Automatic = 0, Off = 1, File = 2, SystemLog = 3;

  explicit ErrorLog(std::string title) : title_(std::move(title)) {}

  // Starts logging to `file` in `mode`; nothing is written before this.
  void start(std::filesystem::path file, int32_t mode);
  bool enabled() const { return started_ && mode_ != Off; }

  // Appends one entry; raises 75 when neither the file nor the fallback can
  // be written.
  void write(std::string_view message, int32_t eventType) const;

  // The file an entry goes to when the log file's folder cannot be written.
  std::filesystem::path fallbackFile() const;

 private:
  std::string title_;
  std::filesystem::path file_;
  int32_t mode_ = Off;
  bool started_ = false;
};

// The folder a component's log file goes to: $PCALC_LOG_DIR when it names
// an absolute folder (for an administrator, and for test runs, which must
// not write into the program folder), else the component's own folder.
std::filesystem::path logFolder(const std::filesystem::path& componentFolder);

// The folder for a component's state files: $XDG_STATE_HOME/<title>, or
// ~/.local/state/<title> when that variable is unset or not absolute.
std::filesystem::path stateFolder(std::string_view title);

}  // namespace pc
