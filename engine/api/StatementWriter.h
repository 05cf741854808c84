#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/EngineEnums.h"
#include "engine/api/OutputRecords.h"

namespace pc {

// The engine's statement writer as a host drives it to build the print
// preview line by line: the page set-up, the lines, the flags each line
// leaves and the page header. The engine's OutputUtil, typed.
class StatementWriter {
 public:
  virtual ~StatementWriter() = default;

  virtual void setForceLeft(bool value) = 0;
  virtual void setOutputMode(OutputModes value) = 0;
  virtual void setPaperSize(int32_t value) = 0;
  // 1 portrait, 2 landscape.
  virtual int32_t Orientation() const = 0;
  virtual void setOrientation(int32_t value) = 0;
  // Margins and the paper's width in twips.
  virtual int32_t MarginLeft() const = 0;
  virtual int32_t MarginRight() const = 0;
  virtual int32_t MarginTop() const = 0;
  virtual int32_t MarginBottom() const = 0;
  virtual void setMarginTop(int32_t value) = 0;
  virtual void setMarginBottom(int32_t value) = 0;
  virtual int32_t PaperWidth() const = 0;

  virtual std::string StartOutput(std::string_view title) = 0;
  virtual std::string ProcessLine(engine::OutputLine& line) = 0;
  virtual std::string EndOutput() = 0;

  // What the last line left.
  virtual bool PageBreak() const = 0;
  virtual bool StyleChange() const = 0;
  virtual bool Repeat() const = 0;
  virtual engine::OutputStyle CurrentStyle() const = 0;
  virtual std::string FormatLine() const = 0;
  // The cells of the last table row, each whole.
  virtual std::vector<std::string> LastRowCells() const = 0;

  // The page header.
  virtual engine::OutputStyle HeaderStyle() const = 0;
  virtual std::string Header() const = 0;
  virtual HorAlign HeaderAlign() const = 0;
  virtual std::string SubstPageNumbers(std::string_view text, std::string_view page,
                                       std::string_view pages) const = 0;
};

}  // namespace pc
