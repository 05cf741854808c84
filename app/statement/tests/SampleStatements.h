#pragma once
// Whole statements as the real writer makes them from the sample pension
// data's definitions, with values that need escaping.
#include <memory>
#include <string>
#include <vector>

#include "app/statement/StatementSource.h"
#include "app/statement/tests/WriterSupport.h"
#include "common/core/AtomicFile.h"
#include "common/core/Variant.h"
#include "engine/tests/SampleDataSupport.h"

namespace pc::app {

// The claimant's name in the sample statements: a brace, a backslash and
// characters beyond ASCII, each of which the writer escapes.
inline const std::string kAwkwardName = "Zo\xC3\xAB {Smith} \\ \xC2\xA3 \xF0\x9F\x98\x80";

// The sample statement lines of one scheme.
inline std::vector<OutputLine> sampleDefinition(PCData& link, bool detail, Scheme scheme) {
  std::vector<OutputLine> lines;
  for (const OutputDefinitionRow& row : link.OutputDefinition(detail, scheme))
    lines.push_back(engine::clsQVROutput::MakeOutputLine(
        row[0], row[1], row[2], row[3], row[4], Variant(row[5]).toBool(), Variant(row[6]).toBool(),
        Variant(row[7]).toBool()));
  return lines;
}

// Values for the sample statements: the awkward name, loss tables of five
// rows, and every flag the sample lines name set, so each line shows.
inline std::shared_ptr<TableValues> sampleValues(PCData& link) {
  auto values = std::make_shared<TableValues>();
  for (const std::string& flag : engine::sampleFlags(link)) values->values[flag] = true;
  values->values["ClaimantName"] = kAwkwardName;
  values->values["HaveWarnings"] = true;
  values->values["Warnings"] = std::string("Check the <b>grade</b> {as entered}");
  values->values["PageHeader"] = std::string("Page <page> of <pagenum>");
  values->values["Title1"] = engine::RowFragment{{kAwkwardName, "", "MPS"}};
  values->values["Title2"] = engine::RowFragment{{"Date of calculation", "", "17 Dec 2026"}};
  for (const char* table : {"MPSLOSS", "BCSSSLOSS", "CMCPSLOSS", "SERPSLOSS"}) values->rows[table] = 5;
  return values;
}

// One whole statement, as the engine assembles it.
inline std::string writeStatement(engine::clsQVROutput& writer, PCData& link, Scheme scheme,
                                  bool detail, OutputModes mode) {
  writer.setOutputMode(mode);
  writer.setOrientation(detail ? 1 : 2);
  std::string doc = writer.StartOutput(kAwkwardName);
  for (OutputLine line : sampleDefinition(link, detail, scheme)) {
    do doc += writer.ProcessLine(line);
    while (writer.Repeat());
  }
  doc += writer.EndOutput();
  return doc;
}

// Every sample statement (each scheme, detailed and summary) in `mode`.
inline std::vector<std::string> sampleStatements(OutputModes mode) {
  std::vector<std::string> statements;
  std::shared_ptr<PCData> link = engine::openSampleData();
  if (!link) return statements;
  const auto values = sampleValues(*link);
  for (const Scheme scheme : {PC_SchemeMPS, PC_SchemeBCSSS, PC_SchemeCMCPS}) {
    for (const bool detail : {true, false}) {
      engine::clsQVROutput writer;
      link->SetupOutputObject(&writer);
      writer.setSubstituteObject(values);
      statements.push_back(writeStatement(writer, *link, scheme, detail, mode));
    }
  }
  return statements;
}

// The engine's statement of an MPS case over the real writer and the sample
// definitions; saving can be made to fail.
class SampleStatementSource : public StatementSource {
 public:
  SampleStatementSource() : link_(engine::openSampleData()) {
    if (link_) {
      link_->SetupOutputObject(&writer_);
      writer_.setSubstituteObject(sampleValues(*link_));
    }
  }

  StatementWriter& OutputUtil() override { return adapter_; }
  std::string ReturnAllOutput(bool detail, OutputModes mode) override {
    return writeStatement(writer_, *link_, PC_SchemeMPS, detail, mode);
  }
  bool SaveOutputToFile(const std::string& file, bool detail, OutputModes mode) override {
    saves.push_back({file, detail, mode, writer_.ForceLeft()});
    if (failSaving) return false;
    writeFileAtomically(file, ReturnAllOutput(detail, mode), "SaveOutputToFile",
                        ExistingFile::MustBeWritable);
    return true;
  }
  std::vector<OutputLine> OutputDefinition(bool detail) override {
    return sampleDefinition(*link_, detail, PC_SchemeMPS);
  }
  std::string ClaimantName() override { return kAwkwardName; }
  void LoadOutputDefinition() override { ++reloads; }

  struct Save {
    std::string file;
    bool detail;
    OutputModes mode;
    bool forceLeft;
  };
  std::vector<Save> saves;
  bool failSaving = false;
  int reloads = 0;
  engine::clsQVROutput& writer() { return writer_; }

 private:
  std::shared_ptr<PCData> link_;
  engine::clsQVROutput writer_;
  WriterAdapter adapter_{writer_};
};

}  // namespace pc::app
