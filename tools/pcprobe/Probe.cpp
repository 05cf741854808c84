#include "tools/pcprobe/Probe.h"

#include <functional>
#include <optional>

#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/core/Text.h"
#include "tools/pcprobe/ComponentCommands.h"
#include "tools/pcprobe/ProbeOptions.h"
#include "tools/pcprobe/ProgramFolder.h"
#include "tools/pcprobe/UtilCommand.h"
#include "tools/pcprobe/ValueText.h"

namespace pc::probe {
namespace {

Items dispatch(const ProbeOptions& options) {
  using Command = std::function<Items(const ProbeOptions&)>;
  static const std::pair<std::string_view, Command> commands[] = {
      {"version", runVersion},
      {"params", runParams},
      {"util", [](const ProbeOptions& o) { return runUtil(o.args); }},
      {"data", runData},
      {"case", runCase},
  };
  for (const auto& [name, command] : commands)
    if (text::equalsNoCase(name, options.command)) return command(options);
  throw UsageError("unknown command " + options.command, kUsage);
}

// The password never reaches the output, not even inside an error's texts.
std::string masked(std::string text, const std::string& password) {
  if (password.empty()) return text;
  for (size_t at = text.find(password); at != std::string::npos;
       at = text.find(password, at + 3))
    text.replace(at, password.size(), "***");
  return text;
}

}  // namespace

int run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  std::string password;
  try {
    const ProbeOptions options = parseCommandLine(args);
    password = options.password;

    std::optional<FixedClock> today;
    std::optional<ScopedServices> services;
    if (options.today) {
      today.emplace(*options.today);
      services.emplace(Services{&*today, nullptr});
    }
    addProgramFolderToSearchPath();

    // Nothing is printed until the whole command has succeeded.
    for (const Item& item : dispatch(options)) out << item.name << '=' << item.value << '\n';
    out.flush();
    return kExitOk;
  } catch (const UsageError& e) {
    err << "pcprobe: " << e.what() << '\n' << e.usage() << '\n';
    return kExitUsage;
  } catch (...) {
    const Error e = *currentError();
    err << "error " << realErrorNumber(e.number()) << ": "
        << escapedText(masked(e.description(), password)) << " ["
        << escapedText(masked(e.source(), password)) << "]\n";
    return kExitError;
  }
}

}  // namespace pc::probe
