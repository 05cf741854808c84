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
#include "engine/output/clsQVROutput.h"

namespace pc::app {

class WriterAdapter : public StatementWriter {
 public:
  explicit WriterAdapter(engine::clsQVROutput& w) : w_(w) {}

  void setForceLeft(bool value) override { w_.setForceLeft(value); }
  void setOutputMode(OutputModes value) override { w_.setOutputMode(value); }
  void setPaperSize(int32_t value) override { w_.setPaperSize(value); }
  int32_t Orientation() const override { return w_.Orientation(); }
  void setOrientation(int32_t value) override { w_.setOrientation(value); }
  int32_t MarginLeft() const override { return w_.MarginLeft(); }
  int32_t MarginRight() const override { return w_.MarginRight(); }
  int32_t MarginTop() const override { return w_.MarginTop(); }
  int32_t MarginBottom() const override { return w_.MarginBottom(); }
  void setMarginTop(int32_t value) override { w_.setMarginTop(value); }
  void setMarginBottom(int32_t value) override { w_.setMarginBottom(value); }
  int32_t PaperWidth() const override { return w_.PaperWidth(); }
  std::string StartOutput(std::string_view title) override { return w_.StartOutput(title); }
  std::string ProcessLine(OutputLine& line) override { return w_.ProcessLine(line); }
  std::string EndOutput() override { return w_.EndOutput(); }
  bool PageBreak() const override { return w_.PageBreak(); }
  bool StyleChange() const override { return w_.StyleChange(); }
  bool Repeat() const override { return w_.Repeat(); }
  OutputStyle CurrentStyle() const override { return w_.CurrentStyle(); }
  std::string FormatLine() const override { return w_.FormatLine(); }
  std::vector<std::string> LastRowCells() const override { return w_.LastRowCells(); }
  OutputStyle HeaderStyle() const override { return w_.HeaderStyle(); }
  std::string Header() const override { return w_.Header(); }
  HorAlign HeaderAlign() const override { return w_.HeaderAlign(); }
  std::string SubstPageNumbers(std::string_view text, std::string_view page,
                               std::string_view pages) const override {
    return engine::clsQVROutput::SubstPageNumbers(text, page, pages);
  }

 private:
  engine::clsQVROutput& w_;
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
