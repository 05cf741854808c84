#pragma once
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/core/Date.h"

namespace pc::probe {

// Bad usage: an unknown command or option, or the wrong number of arguments.
// The probe answers it with a usage line and exit code 2.
class UsageError : public std::runtime_error {
 public:
  UsageError(const std::string& reason, std::string usage)
      : std::runtime_error(reason), usage_(std::move(usage)) {}
  const std::string& usage() const { return usage_; }

 private:
  std::string usage_;
};

inline constexpr const char* kUsage =
    "usage: pcprobe [--data PATH_OR_CONNECTION] [--link PROGID] [--password TEXT] "
    "[--today YYYY-MM-DD] COMMAND [ARGS...]   (commands: version, params, util, data, case)";

// The global options and the command that follows them.
struct ProbeOptions {
  std::string data;
  std::string link = "QVRPData2.PCData";
  std::string password;
  std::optional<Date> today;
  std::string command;
  std::vector<std::string> args;
};

// Reads the command line (without the program name). The password defaults
// to $PCPROBE_PASSWORD and the data to the sample database in the program
// folder. A --today that is no date is type mismatch (13).
ProbeOptions parseCommandLine(std::span<const std::string> args);

// Every password the command line gives: $PCPROBE_PASSWORD and the value
// of each --password, wherever it stands.
std::vector<std::string> passwordsGiven(std::span<const std::string> args);

// A command's arguments must number `count`, else a UsageError with `usage`.
void requireArgumentCount(std::span<const std::string> args, size_t count,
                          const std::string& usage);

}  // namespace pc::probe
