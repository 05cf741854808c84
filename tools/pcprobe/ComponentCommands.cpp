#include "tools/pcprobe/ComponentCommands.h"

#include <memory>
#include <string_view>

#include "common/core/ComponentRegistry.h"
#include "common/core/Error.h"

namespace pc::probe {
namespace {

constexpr std::string_view kEngineProgId = "QVRPCalc25.PCalc";

std::unique_ptr<Component> createEngine() {
  return ComponentRegistry::instance().create(kEngineProgId);
}

// The data component named by --link. Once its interface exists, it is
// given options.password and options.data here, as the program gives them.
std::unique_ptr<Component> createDataLink(const ProbeOptions& options) {
  return ComponentRegistry::instance().create(options.link);
}

// A created component whose interface the probe cannot drive yet: a
// numbered error, never output of the probe's own making.
[[noreturn]] void notReachable(std::string_view command, std::string_view what) {
  raiseError(err::NoSuchMember, "pcprobe",
             runtimeErrorText(err::NoSuchMember) + " - " + std::string(command) +
                 ": the probe does not reach the " + std::string(what) + " interface yet");
}

// `case FILE [--validate] [--calculate] [--get NAME]...`
struct CaseRequest {
  std::string file;
  bool validate = false;
  bool calculate = false;
  std::vector<std::string> gets;
};

constexpr const char* kCaseUsage =
    "usage: pcprobe case FILE [--validate] [--calculate] [--get NAME]...";

CaseRequest parseCaseRequest(std::span<const std::string> args) {
  CaseRequest request;
  bool haveFile = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--validate") {
      request.validate = true;
    } else if (arg == "--calculate") {
      request.validate = request.calculate = true;
    } else if (arg == "--get") {
      if (i + 1 >= args.size()) throw UsageError("--get needs a name", kCaseUsage);
      request.gets.push_back(args[++i]);
    } else if (arg.starts_with("--") || haveFile) {
      throw UsageError("unexpected argument " + arg, kCaseUsage);
    } else {
      request.file = arg;
      haveFile = true;
    }
  }
  if (!haveFile) throw UsageError("case needs a file", kCaseUsage);
  return request;
}

}  // namespace

Items runVersion(const ProbeOptions& options) {
  requireArgumentCount(options.args, 0, "usage: pcprobe version");
  const auto engine = createEngine();
  notReachable("version", "engine's");
}

Items runParams(const ProbeOptions& options) {
  requireArgumentCount(options.args, 0, "usage: pcprobe params");
  const auto dataLink = createDataLink(options);
  notReachable("params", "data component's");
}

Items runData(const ProbeOptions& options) {
  if (options.args.empty())
    throw UsageError("data needs a member", "usage: pcprobe data MEMBER ARG...");
  const auto dataLink = createDataLink(options);
  notReachable("data", "data component's");
}

Items runCase(const ProbeOptions& options) {
  const CaseRequest request = parseCaseRequest(options.args);
  const auto engine = createEngine();
  notReachable("case", "engine's");
}

}  // namespace pc::probe
