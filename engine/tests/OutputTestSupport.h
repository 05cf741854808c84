#pragma once
// What the statement writer's tests share: a value source that answers
// from memory and records what it was asked, and a writer with a recording
// message box.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/core/Text.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "engine/output/ValueSource.h"
#include "engine/output/clsQVROutput.h"
#include "engine/tests/PCalcTestSupport.h"

namespace pc::engine {

// Values by name (any case), reads that raise, and loss tables of a given
// number of rows.
class FakeValueSource : public ValueSource {
 public:
  SourceValue read(std::string_view name) override {
    reads.emplace_back(name);
    if (const auto failure = failures.find(name); failure != failures.end()) throw failure->second;
    const auto value = values.find(name);
    return value == values.end() ? SourceValue{NoSuchMember{}} : value->second;
  }

  bool repeat(std::string_view name, bool init) override {
    repeats.emplace_back(name, init);
    int& cursor = cursors[std::string(name)];
    if (init) cursor = 0;
    return cursor++ < rows[std::string(name)];
  }

  std::map<std::string, SourceValue, text::LessNoCase> values;
  std::map<std::string, Error, text::LessNoCase> failures;
  // Rows of each loss table, by its name as the writer passes it.
  std::map<std::string, int> rows;

  // What the writer asked, in order.
  std::vector<std::string> reads;
  std::vector<std::pair<std::string, bool>> repeats;

 private:
  std::map<std::string, int> cursors;
};

// A definition line; the rest of its fields as a test sets them.
inline OutputLine defLine(std::string text, std::string columns = {}, std::string style = {}) {
  OutputLine line;
  line.OutputText = std::move(text);
  line.Columns = std::move(columns);
  line.Style = std::move(style);
  return line;
}

// A writer reading from a fake source, its errors shown in a recording box.
class WriterTest : public ::testing::Test {
 protected:
  WriterTest() : services_({nullptr, &box_}) {
    source_->values["ClaimantName"] = std::string("J Smith");
    writer_.setSubstituteObject(source_);
  }

  // The writer's text for one line (a copy, so the test's line stays).
  std::string process(OutputLine line) { return writer_.ProcessLine(line); }

  // A fresh document in `mode` whose tables fill `pageWidth` (re-running the
  // page set-up, as the engine does at each statement).
  std::string start(OutputModes mode, std::string_view title = {}) {
    writer_.setOutputMode(mode);
    writer_.setOrientation(writer_.Orientation());
    return writer_.StartOutput(title);
  }

  pc::testing::RecordingMessageBox box_;
  ScopedServices services_;
  std::shared_ptr<FakeValueSource> source_ = std::make_shared<FakeValueSource>();
  clsQVROutput writer_;
};

}  // namespace pc::engine
