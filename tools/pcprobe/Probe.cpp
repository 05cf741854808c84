#include "tools/pcprobe/Probe.h"

#include <functional>
#include <optional>
#include <vector>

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

// The password never reaches the output: wherever it stands as a whole in
// what is printed (an echoed argument, a path, an error's texts) it shows
// as "***", and the text around it stays as it was.
std::string masked(std::string text, const std::vector<std::string>& passwords) {
  for (const std::string& password : passwords) text = text::hideWhole(std::move(text), password);
  return text;
}

}  // namespace

int run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  // Known before the command line is read, so that no complaint about it
  // can show the password.
  const std::vector<std::string> passwords = passwordsGiven(args);
  try {
    const ProbeOptions options = parseCommandLine(args);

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
    err << "pcprobe: " << masked(e.what(), passwords) << '\n' << e.usage() << '\n';
    return kExitUsage;
  } catch (...) {
    const Error e = *currentError();
    err << "error " << realErrorNumber(e.number()) << ": "
        << escapedText(masked(e.description(), passwords)) << " ["
        << escapedText(masked(e.source(), passwords)) << "]\n";
    return kExitError;
  }
}

}  // namespace pc::probe
