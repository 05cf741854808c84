#pragma once
// The real statement writer behind the window's writer interface, and a
// value source that answers every name, for the statement tests.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/statement/StatementWriter.h"
#include "common/core/Text.h"
#include "engine/output/ValueSource.h"
#include "engine/output/QVROutputStatementWriter.h"
#include "engine/output/clsQVROutput.h"

namespace pc::app {

// The engine's own typed writer over a writer the test holds and outlives.
class WriterAdapter : public engine::QVROutputStatementWriter {
 public:
  explicit WriterAdapter(engine::clsQVROutput& w)
      : QVROutputStatementWriter(std::shared_ptr<engine::clsQVROutput>(std::shared_ptr<void>(), &w)) {}
};

// Values by name; any other name reads "value of NAME", any flag is True,
// and each loss table has the rows that `rows` gives it (none by default).
class TableValues : public engine::ValueSource {
 public:
  engine::SourceValue read(std::string_view name) override {
    if (const auto value = values.find(name); value != values.end()) return value->second;
    return "value of " + std::string(name);
  }
  bool repeat(std::string_view name, bool init) override {
    int& cursor = cursors_[std::string(name)];
    if (init) cursor = 0;
    const auto count = rows.find(std::string(name));
    return cursor++ < (count == rows.end() ? 0 : count->second);
  }

  std::map<std::string, engine::SourceValue, text::LessNoCase> values;
  std::map<std::string, int> rows;

 private:
  std::map<std::string, int> cursors_;
};

// A definition line of text, layout and style.
inline OutputLine line(std::string text, std::string columns = {}, std::string style = {},
                       std::string repeat = {}) {
  OutputLine l;
  l.OutputText = std::move(text);
  l.Columns = std::move(columns);
  l.Style = std::move(style);
  l.Repeat = std::move(repeat);
  return l;
}

}  // namespace pc::app
