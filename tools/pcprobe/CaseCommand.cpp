// `pcprobe case FILE [--validate] [--calculate] [--get NAME]...`: a case
// file loaded into the engine's case input record, then optionally
// validated and calculated by the engine, as the program does it.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/ComponentRegistry.h"
#include "engine/api/CaseFile.h"
#include "engine/api/PCalcInterface.h"
#include "pensiondata/api/PCData.h"
#include "tools/pcprobe/ComponentCommands.h"

namespace pc::probe {
namespace {

constexpr std::string_view kEngineProgId = "QVRPCalc25.PCalc";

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

// The engine, created by ProgID and bound to the data component of --link
// as the program binds it.
std::unique_ptr<PCalcInterface> boundEngine(const ProbeOptions& options) {
  const ComponentRegistry& registry = ComponentRegistry::instance();
  auto engine = registry.createAs<PCalcInterface>(kEngineProgId);
  std::shared_ptr<PCData> link = registry.createAs<PCData>(options.link);
  link->setPassword(options.password);
  link->setPensionDatabase(options.data);
  engine->setPCDataLink(std::move(link));
  return engine;
}

// "Object.Member" reads a member of an object the engine holds
// (Expected.DoL); a plain name reads the engine's own property.
Variant readByName(PCalcInterface& engine, std::string_view name) {
  const auto dot = name.find('.');
  if (dot == std::string_view::npos) return engine.getProperty(name);
  return engine.Object(name.substr(0, dot))->getProperty(name.substr(dot + 1));
}

}  // namespace

Items runCase(const ProbeOptions& options) {
  const CaseRequest request = parseCaseRequest(options.args);
  const auto engine = boundEngine(options);
  engine->Reset();
  engine::loadCaseFile(request.file, *engine->DataInput());
  if (request.validate) engine->Validate();
  if (request.calculate) engine->Calculate();

  Items items = {
      {"ValidationResult", valueText(Variant(static_cast<int32_t>(engine->ValidationResult())))},
      {"ValidateMsg", valueText(Variant(engine->ValidateMsg()))},
      {"ValidateWarning", valueText(Variant(engine->ValidateWarning()))},
      {"Warnings", valueText(Variant(engine->Warnings()))},
  };
  for (const std::string& name : request.gets)
    items.push_back({name, valueText(readByName(*engine, name))});
  engine->ReleaseObjects();
  return items;
}

}  // namespace pc::probe
