// Every name a statement definition can use, read from engines holding the
// sample cases, validated against the sample pension data: the values the
// cases give, and a statement that uses every name passing the writer in
// each document mode to its readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "common/tests/support/RunProgram.h"
#include "common/tests/support/TempFolder.h"
#include "engine/api/CaseFile.h"
#include "engine/input/clsInput.h"
#include "engine/output/clsOutput.h"
#include "engine/tests/OutputTestSupport.h"
#include "engine/tests/SampleDataSupport.h"

namespace pc::engine {
namespace {

namespace fs = std::filesystem;

const char* const kSampleCases[] = {"mps-live.case",    "mps-deceased.case", "bcsss-live.case",
                                    "cmcps-live.case",  "small-mine.case",   "contractor.case"};

// The loss tables a line can repeat over, and the prefix of their columns.
struct RepeatTable {
  const char* name;
  const char* columnPrefix;
};
const RepeatTable kRepeatTables[] = {
    {"MPSARRAY", "arMPS"},         {"CMCPSARRAY", "arCMCPS"},     {"BCSSSARRAY", "arBCSSS"},
    {"SERPSARRAY", "arSERPS"},     {"ASERPSARRAY", "arASERPS"},   {"CISERPSARRAY", "arCISERPS"},
    {"ACISERPSARRAY", "arACISERPS"}};

// An engine bound to the sample data, reset, holding one validated sample
// case, and a value object bound to it.
class ReportSampleCase : public ::testing::Test {
 protected:
  void load(const char* name) {
    std::shared_ptr<PCData> link = openSampleData();
    ASSERT_TRUE(link);
    engine_.setPCDataLink(link);
    // As the program does before it fills in a case.
    engine_.Reset();
    loadCaseFile((fs::path(PC_TEST_SOURCE_DIR) / "cases" / name).string(), engine_.input());
    ASSERT_TRUE(engine_.Validate()) << name << ": " << engine_.ValidateMsg();
    output_->CalcObject(&engine_);
  }
  std::string text(std::string_view name) { return std::get<std::string>(output_->read(name)); }
  bool flag(std::string_view name) { return std::get<bool>(output_->read(name)); }

  FixedClock clock_{Date::fromYmd(2024, 6, 1)};
  ScopedServices services_{Services{&clock_, nullptr}};
  PCalc engine_;
  std::shared_ptr<clsOutput> output_ = std::make_shared<clsOutput>();
};

// Validation fills the strike dates the case left empty into the record,
// so the entered range shows the data's default dates, not "Default".
TEST_F(ReportSampleCase, ASmallMineCaseAfterValidation) {
  load("small-mine.case");
  EXPECT_TRUE(flag("IsSmallMine"));
  EXPECT_FALSE(flag("IsBritishCoal"));
  EXPECT_EQ(text("ERLCIText"), "Closure");
  EXPECT_EQ(text("MarriedAssump"), "Not married");
  EXPECT_EQ(text("SpDoDAssump"), "Miner not married");
  EXPECT_EQ(text("EnteredStrike"), "Yes");
  EXPECT_EQ(text("EnteredStrikeRange"), "12 Mar 1984 to 03 Mar 1985");
  EXPECT_EQ(text("ValidationResult"), "Okay");
}

TEST_F(ReportSampleCase, ABCSSSCaseRetiredOnIncapacity) {
  load("bcsss-live.case");
  EXPECT_EQ(text("RfLBA"), "Incapacity R");
  EXPECT_EQ(text("DoEB"), "01 Apr 1986");
  EXPECT_EQ(text("DoLBA"), "30 Jun 1995");
  EXPECT_EQ(text("MBCSSS"), "Yes");
}

// A definition generated from the value object's own names: each value as
// a tag on a line of its own, each flag also as that line's Flags, and for
// each loss table one line of fifteen columns repeated over it.
std::vector<OutputLine> fullVocabulary(clsOutput& output) {
  static const std::regex column("ar(MPS|BCSSS|CMCPS|SERPS|ASERPS|CISERPS|ACISERPS)[0-9]+");
  std::vector<OutputLine> lines;
  for (const auto& entry : clsOutput::properties().entries()) {
    const std::string name(entry.name);
    if (std::regex_match(name, column)) continue;
    const SourceValue value = output.read(name);
    OutputLine line = defLine(name + ": %" + name + "%", "100");
    if (std::holds_alternative<bool>(value)) line.Flags = name;
    if (std::holds_alternative<RowFragment>(value)) line = defLine("%" + name + "%", "40|20|40");
    lines.push_back(line);
  }
  for (const RepeatTable& table : kRepeatTables) {
    std::string text, columns;
    for (int k = 1; k <= 15; ++k) {
      text += (k > 1 ? "|%" : "%") + std::string(table.columnPrefix) + std::to_string(k) + "%";
      columns += k > 1 ? "|6" : "16";
    }
    OutputLine line = defLine(text, columns);
    line.Repeat = table.name;
    lines.push_back(line);
  }
  return lines;
}

bool isAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) > 0x7F) return false;
  return true;
}

class FullVocabulary : public ReportSampleCase {
 protected:
  std::string statement(OutputModes mode) {
    clsQVROutput writer;
    writer.setSubstituteObject(output_);
    writer.setOutputMode(mode);
    writer.setOrientation(writer.Orientation());
    std::string doc = writer.StartOutput("Full vocabulary");
    for (OutputLine line : fullVocabulary(*output_)) {
      do {
        doc += writer.ProcessLine(line);
      } while (writer.Repeat());
    }
    return doc + writer.EndOutput();
  }

  pc::testing::RecordingMessageBox box_;
  ScopedServices boxes_{Services{&clock_, &box_}};
  pc::testing::TempFolder folder_;
};

TEST_F(FullVocabulary, EveryNameAnswersInEveryModeAndTheReadersAcceptTheStatement) {
  for (const char* name : kSampleCases) {
    SCOPED_TRACE(name);
    load(name);
    for (const OutputModes mode : {OM_RTFBox, OM_RTFTabs, OM_HTML}) {
      const std::string doc = statement(mode);
      EXPECT_EQ(doc.find("Unknown tag"), std::string::npos) << mode;
      EXPECT_NE(doc.find("EnteredStrikeRange: "), std::string::npos) << mode;
      if (mode == OM_HTML) {
        const fs::path file = folder_ / "statement.htm";
        std::ofstream(file, std::ios::binary) << doc;
        const auto run = pc::testing::runProgram({"xmllint", "--html", "--noout", file.string()},
                                                 folder_.path());
        EXPECT_EQ(run.exitCode, 0) << "xmllint must be installed (scripts/setup.sh)";
        EXPECT_EQ(run.err, "");
      } else {
        EXPECT_TRUE(isAscii(doc)) << mode;
      }
    }
  }
  EXPECT_TRUE(box_.shown.empty()) << box_.shown.front().prompt;
}

}  // namespace
}  // namespace pc::engine
