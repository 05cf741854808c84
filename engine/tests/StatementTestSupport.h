#pragma once
// What the statement assembly's tests share: a data component whose six
// statement definitions a test writes, and an engine bound to it whose
// state the test writes through the engine's peer.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "engine/output/clsQVROutput.h"
#include "engine/tests/PCalcTestSupport.h"

namespace pc::engine {

// A definition row as the data component gives it: label, flags, repeat,
// columns, style, then heading, inline change and header as texts.
inline OutputDefinitionRow defRow(std::string label, std::string flags = {},
                                  std::string repeat = {}, std::string columns = {},
                                  std::string style = {}, std::string heading = "False") {
  return {std::move(label), std::move(flags), std::move(repeat), std::move(columns),
          std::move(style),  std::move(heading), "False",          "False"};
}

// Answers every statement definition from memory: by default a header line
// and one line naming the definition ("MPS summary", "CMCPS detailed" ...),
// so a test sees which was used. A definition absent from the map is the
// single row of empty texts the real components give for none.
class StatementData : public FakePCData {
 public:
  using Key = std::pair<bool, Scheme>;

  StatementData() {
    for (const auto& [scheme, name] : {std::pair{PC_SchemeMPS, "MPS"},
                                       std::pair{PC_SchemeBCSSS, "BCSSS"},
                                       std::pair{PC_SchemeCMCPS, "CMCPS"}}) {
      definitions[{false, scheme}] = marked(std::string(name) + " summary");
      definitions[{true, scheme}] = marked(std::string(name) + " detailed");
    }
  }

  // A header line, then a one-column table line with `marker`.
  static OutputDefinitionRows marked(const std::string& marker) {
    return {defRow("%PageHeader%", {}, {}, {}, "Header"), defRow(marker, {}, {}, "100", "Normal")};
  }

  void SetupOutputObject(OutputWriter* writer) override {
    setups++;
    writer->setCurrentFontFontName("Arial");
    writer->setCurrentFontRTFDefinition("{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}");
    writer->AddCurrentFont();
    for (const char* style : {"Normal", "Header"}) {
      writer->setCurrentStyleFont(0);
      writer->setCurrentStyleFontSize(2);
      writer->setCurrentStyleName(style);
      writer->AddCurrentStyle();
    }
  }

  OutputDefinitionRows OutputDefinition(bool detailed, Scheme scheme) override {
    asked.emplace_back(detailed, scheme);
    if (failure) throw *failure;
    const auto found = definitions.find({detailed, scheme});
    return found == definitions.end() ? OutputDefinitionRows(1) : found->second;
  }

  std::map<Key, OutputDefinitionRows> definitions;
  // Raised by every OutputDefinition while set.
  std::optional<Error> failure;
  // What was asked, in order, and how often the writer was configured.
  std::vector<Key> asked;
  int setups = 0;
};

// An engine bound to StatementData, its case written through the peer.
class StatementTest : public ::testing::Test {
 protected:
  StatementTest() : services_({&clock_, &box_}) {
    engine.setPCDataLink(data);
    engine.Reset();
    // The page header shows the date of calculation.
    TestPeer::setDoC(engine, pc::testing::ymd(2024, 5, 1));
  }

  void set(std::string_view member, const Variant& value) { TestPeer::write(engine, member, value); }

  // Makes the case one of `scheme` (0 for none), as validation leaves it.
  void caseOfScheme(Scheme scheme) {
    set("MMPS", scheme == PC_SchemeMPS);
    set("MBCSSS", scheme == PC_SchemeBCSSS);
    set("LastEmp", int32_t(scheme == PC_SchemeCMCPS ? PC_LastEmp_Contractor
                                                    : PC_LastEmp_BritishCoal));
  }

  // The engine's writer, null before the statement is set up.
  std::shared_ptr<clsQVROutput> writer() {
    return std::dynamic_pointer_cast<clsQVROutput>(engine.OutputUtil());
  }

  FixedClock clock_{pc::testing::ymd(2024, 6, 1)};
  pc::testing::RecordingMessageBox box_;
  ScopedServices services_;
  std::shared_ptr<StatementData> data = std::make_shared<StatementData>();
  PCalc engine;
};

}  // namespace pc::engine
