// `pcprobe case FILE [--validate] [--calculate] [--get NAME]...
// [--statement rtf|rtftabs|html OUTFILE [--detailed]]`: a case file loaded
// into the engine's case input record, then optionally validated and
// calculated by the engine, its values read and its statement saved, as the
// program does it.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/ComponentRegistry.h"
#include "common/core/Text.h"
#include "engine/api/CaseFile.h"
#include "engine/api/PCalcInterface.h"
#include "pensiondata/api/PCData.h"
#include "tools/pcprobe/ComponentCommands.h"

namespace pc::probe {
namespace {

constexpr std::string_view kEngineProgId = "QVRPCalc25.PCalc";

// The statement's formats by their names on the command line.
struct StatementFormat {
  std::string_view name;
  OutputModes mode;
};
constexpr std::array<StatementFormat, 3> kStatementFormats{{
    {"rtf", OM_RTFBox},
    {"rtftabs", OM_RTFTabs},
    {"html", OM_HTML},
}};

struct StatementRequest {
  OutputModes mode = OM_HTML;
  std::string file;
  bool detailed = false;
};

struct CaseRequest {
  std::string file;
  bool validate = false;
  bool calculate = false;
  std::vector<std::string> gets;
  std::optional<StatementRequest> statement;
  // --detailed was given (it belongs to --statement).
  bool detailed = false;
};

constexpr const char* kCaseUsage =
    "usage: pcprobe case FILE [--validate] [--calculate] [--get NAME]... "
    "[--statement rtf|rtftabs|html OUTFILE [--detailed]]";

// The prefix of a value of the statement's value object.
constexpr std::string_view kOutputPrefix = "Output.";

OutputModes statementMode(std::string_view name) {
  for (const StatementFormat& format : kStatementFormats)
    if (format.name == name) return format.mode;
  throw UsageError("unknown statement format " + std::string(name), kCaseUsage);
}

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
    } else if (arg == "--statement") {
      if (i + 2 >= args.size()) throw UsageError("--statement needs a format and a file", kCaseUsage);
      StatementRequest statement;
      statement.mode = statementMode(args[++i]);
      statement.file = args[++i];
      request.statement = statement;
    } else if (arg == "--detailed") {
      request.detailed = true;
    } else if (arg.starts_with("--") || haveFile) {
      throw UsageError("unexpected argument " + arg, kCaseUsage);
    } else {
      request.file = arg;
      haveFile = true;
    }
  }
  if (!haveFile) throw UsageError("case needs a file", kCaseUsage);
  if (request.detailed && !request.statement)
    throw UsageError("--detailed belongs to --statement", kCaseUsage);
  if (request.statement) request.statement->detailed = request.detailed;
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
  // The program sets up the statement before it reads a value of it.
  const bool readsStatement = std::any_of(request.gets.begin(), request.gets.end(), [](const auto& n) {
    return text::equalsNoCase(std::string_view(n).substr(0, kOutputPrefix.size()), kOutputPrefix);
  });
  if (readsStatement) engine->SetupOutput();
  for (const std::string& name : request.gets)
    items.push_back({name, valueText(readByName(*engine, name))});
  if (const auto& statement = request.statement) {
    const bool saved =
        engine->SaveOutputToFile(statement->file, statement->detailed, statement->mode);
    items.push_back({"SaveOutputToFile", valueText(Variant(saved))});
  }
  engine->ReleaseObjects();
  return items;
}

}  // namespace pc::probe
