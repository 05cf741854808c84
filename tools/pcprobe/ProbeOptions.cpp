/*
 * Splits the command line into global options, a command and the command's own arguments, with
 * defaults from the environment and the program folder. Options are read only up to the command,
 * so a --link after it is an argument of the command. passwordsGiven scans the same arguments
 * separately and raises no usage error, so its list is complete even when parseCommandLine throws.
 */
#include "tools/pcprobe/ProbeOptions.h"

#include <cstdlib>

#include "common/core/Error.h"
#include "tools/pcprobe/ProgramFolder.h"

namespace pc::probe {

ProbeOptions parseCommandLine(std::span<const std::string> args) {
  ProbeOptions options;
  if (const char* password = std::getenv("PCPROBE_PASSWORD")) options.password = password;
  std::optional<std::string> data;

  size_t i = 0;
  for (; i < args.size() && args[i].starts_with("--"); ++i) {
    const std::string& option = args[i];
    if (option != "--data" && option != "--link" && option != "--password" &&
        option != "--today")
      throw UsageError("unknown option " + option, kUsage);
    if (i + 1 >= args.size()) throw UsageError(option + " needs a value", kUsage);
    // The next argument is taken as the value even if it starts with "--"; when an option is
    // repeated, the last value wins.
    const std::string& value = args[++i];
    if (option == "--data") {
      data = value;
    } else if (option == "--link") {
      options.link = value;
    } else if (option == "--password") {
      options.password = value;
    } else {
      options.today = Date::parseIso(value);
      if (!options.today)
        raiseError(err::TypeMismatch, "pcprobe",
                   "Type mismatch: --today \"" + value + "\" is not a date (yyyy-mm-dd)");
    }
  }
  if (i >= args.size()) throw UsageError("no command given", kUsage);
  options.command = args[i];
  options.args.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
  // An explicit empty --data is kept as given; only a missing one falls back to the program
  // folder.
  options.data = data ? *data : (programFolder() / "PENDATA.MDB").string();
  return options;
}

std::vector<std::string> passwordsGiven(std::span<const std::string> args) {
  std::vector<std::string> passwords;
  if (const char* password = std::getenv("PCPROBE_PASSWORD"); password && *password)
    passwords.emplace_back(password);
  // Pairs may overlap: "--password --password x" yields both "--password" and "x".
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--password" && !args[i + 1].empty()) passwords.push_back(args[i + 1]);
  return passwords;
}

void requireArgumentCount(std::span<const std::string> args, size_t count,
                          const std::string& usage) {
  if (args.size() != count)
    throw UsageError("expected " + std::to_string(count) + " argument(s), got " +
                         std::to_string(args.size()),
                     usage);
}

}  // namespace pc::probe
