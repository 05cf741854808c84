// PCalc: the statement of loss. The engine owns the writer and the value
// object, keeps the six statement definitions of the pension data, and
// assembles and saves a statement from the definition of the case's scheme.
#include <array>
#include <utility>

#include "common/core/AtomicFile.h"
#include "common/core/Checked.h"
#include "common/core/Variant.h"
#include "engine/core/Trap.h"
#include "engine/output/clsOutput.h"
#include "engine/output/QVROutputStatementWriter.h"
#include "engine/output/clsQVROutput.h"
#include "engine/pcalc/PCalc.h"

namespace pc::engine {
namespace {

// The margins of every statement at top and bottom, in twips (the left and
// right ones are the writer's own).
constexpr int32_t kStatementMarginTop = 720;
constexpr int32_t kStatementMarginBottom = 576;

// The label of the file layer in the source chain of a failed save.
constexpr std::string_view kFileLayer = "AtomicFile";

// The definitions in the order they load: summary then detailed, for MPS,
// BCSSS and CMCPS.
struct DefinitionKey {
  bool detailed;
  Scheme scheme;
};
constexpr std::array<DefinitionKey, 6> kDefinitionOrder{{
    {false, PC_SchemeMPS},
    {true, PC_SchemeMPS},
    {false, PC_SchemeBCSSS},
    {true, PC_SchemeBCSSS},
    {false, PC_SchemeCMCPS},
    {true, PC_SchemeCMCPS},
}};

// Only RTF (table rows or tab stops) and HTML make a statement text.
bool makesText(OutputModes mode) {
  return mode == OM_RTFBox || mode == OM_HTML || mode == OM_RTFTabs;
}

// A row as the data component gives it: the last three columns are "True"
// or "False" (any case) or a number; anything else is a type mismatch (13).
OutputLine lineOf(const OutputDefinitionRow& row) {
  const auto flag = [](const std::string& text) { return Variant(text).toBool(); };
  return clsQVROutput::MakeOutputLine(row[0], row[1], row[2], row[3], row[4], flag(row[5]),
                                      flag(row[6]), flag(row[7]));
}

}  // namespace

size_t PCalc::definitionIndex(bool detailed, pc::Scheme scheme) {
  const size_t schemeSlot = scheme == PC_SchemeBCSSS ? 1 : scheme == PC_SchemeCMCPS ? 2 : 0;
  return schemeSlot * 2 + (detailed ? 1 : 0);
}

void PCalc::releaseOutput() {
  if (Output_) Output_->ReleaseObjects();
  Output_.reset();
  OutputUtil_.reset();
}

// Errors pass unchanged. The new objects are the engine's only once all is
// loaded, so a failed set-up leaves none and the next statement tries again.
void PCalc::SetupOutput() {
  releaseOutput();
  auto writer = std::make_shared<clsQVROutput>();
  auto values = std::make_shared<clsOutput>();
  writer->setSubstituteObject(values);
  values->CalcObject(this);
  dataLinkRef().SetupOutputObject(writer.get());
  LoadOutputDefinition();
  OutputUtil_ = std::move(writer);
  Output_ = std::move(values);
}

// All six are read and converted before any replaces the cache, so a
// definition that fails to load leaves the previous six in use.
void PCalc::LoadOutputDefinition() {
  OutputDefinitions loaded;
  for (size_t i = 0; i < kDefinitionOrder.size(); ++i) {
    const DefinitionKey key = kDefinitionOrder[i];
    const OutputDefinitionRows rows = dataLinkRef().OutputDefinition(key.detailed, key.scheme);
    std::vector<OutputLine>& lines = loaded[definitionIndex(key.detailed, key.scheme)];
    lines.reserve(rows.size());
    for (const OutputDefinitionRow& row : rows) lines.push_back(lineOf(row));
  }
  outputDefinitions_ = std::move(loaded);
}

std::vector<OutputLine> PCalc::OutputDefinition(bool vbDetailed, pc::Scheme scheme) {
  return trapped(source("OutputDefinition Get"),
                 [&] { return outputDefinitions_[definitionIndex(vbDetailed, scheme)]; });
}

std::string PCalc::ReturnAllOutput(bool Detailed, OutputModes FileOutputMode) {
  if (!makesText(FileOutputMode)) return {};
  return trapped(source("ReturnAllOutput"), [&] {
    if (!OutputUtil_) SetupOutput();
    clsQVROutput& writer = *OutputUtil_;
    writer.setOutputMode(FileOutputMode);
    writer.setPaperSize(clsQVROutput::kA4);
    writer.setMarginTop(kStatementMarginTop);
    writer.setMarginBottom(kStatementMarginBottom);
    // A summary in landscape, a detailed statement in portrait.
    writer.setOrientation(Detailed ? clsQVROutput::kPortrait : clsQVROutput::kLandscape);

    std::string statement = writer.StartOutput(Output_->ClaimantName());
    // The cached lines themselves: the writer marks the header line.
    for (OutputLine& line : outputDefinitions_[definitionIndex(Detailed, Scheme())]) {
      writer.AppendLine(statement, line);
      while (writer.Repeat()) writer.AppendLine(statement, line);
    }
    statement += writer.EndOutput();
    return statement;
  });
}

// The file is opened first (so a path that cannot be written fails before
// any work), but the earlier file is replaced only by the finished
// statement, byte for byte as ReturnAllOutput gives it.
bool PCalc::SaveOutputToFile(const std::string& vsFileName, bool Detailed,
                             OutputModes FileOutputMode) {
  if (!makesText(FileOutputMode)) return false;
  std::string step;
  try {
    step = "Opening output file";
    AtomicFile file(vsFileName, kFileLayer, ExistingFile::MustBeWritable);
    step = "Preparing output for file save";
    file.write(ReturnAllOutput(Detailed, FileOutputMode));
    file.commit();
    return true;
  } catch (...) {
    passOn(source("SaveOutputToFile"), step);
  }
}

std::shared_ptr<Dispatchable> PCalc::OutputUtil() const { return OutputUtil_; }

std::shared_ptr<StatementWriter> PCalc::OutputUtilWriter() const {
  if (!OutputUtil_) return nullptr;
  return std::make_shared<QVROutputStatementWriter>(OutputUtil_);
}
std::shared_ptr<Dispatchable> PCalc::Output() const { return Output_; }

}  // namespace pc::engine
