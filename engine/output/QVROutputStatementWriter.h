/*
 * Lets a host set up the page, feed in lines and read back the results through the abstract
 * interface alone. Settings come first, then StartOutput, ProcessLine for each line, and
 * EndOutput. All state lives in the shared writer, so other holders of it see the same changes,
 * and its errors reach the host uncaught.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/StatementWriter.h"
#include "engine/output/clsQVROutput.h"

namespace pc::engine {

// The statement writer as hosts drive it for the print preview: each member
// passes straight to the writer, which it keeps alive.
class QVROutputStatementWriter : public StatementWriter {
 public:
  // The pointer must not be null, since the forwarding members use it unchecked.
  explicit QVROutputStatementWriter(std::shared_ptr<clsQVROutput> writer)
      : w_(std::move(writer)) {}

  void setForceLeft(bool value) override { w_->setForceLeft(value); }
  void setOutputMode(OutputModes value) override { w_->setOutputMode(value); }
  void setPaperSize(int32_t value) override { w_->setPaperSize(value); }
  int32_t Orientation() const override { return w_->Orientation(); }
  void setOrientation(int32_t value) override { w_->setOrientation(value); }
  int32_t MarginLeft() const override { return w_->MarginLeft(); }
  int32_t MarginRight() const override { return w_->MarginRight(); }
  int32_t MarginTop() const override { return w_->MarginTop(); }
  int32_t MarginBottom() const override { return w_->MarginBottom(); }
  // A new margin takes effect only at the next page set-up, which a change of orientation
  // triggers.
  void setMarginTop(int32_t value) override { w_->setMarginTop(value); }
  void setMarginBottom(int32_t value) override { w_->setMarginBottom(value); }
  int32_t PaperWidth() const override { return w_->PaperWidth(); }
  std::string StartOutput(std::string_view title) override { return w_->StartOutput(title); }
  std::string ProcessLine(OutputLine& line) override { return w_->ProcessLine(line); }
  std::string EndOutput() override { return w_->EndOutput(); }
  // This and the other line flags describe the last line only, so read them before the next
  // ProcessLine call.
  bool PageBreak() const override { return w_->PageBreak(); }
  bool StyleChange() const override { return w_->StyleChange(); }
  // While this is true, pass the same line again; moving on early would lose the table's remaining
  // rows.
  bool Repeat() const override { return w_->Repeat(); }
  OutputStyle CurrentStyle() const override { return w_->CurrentStyle(); }
  std::string FormatLine() const override { return w_->FormatLine(); }
  std::vector<std::string> LastRowCells() const override { return w_->LastRowCells(); }
  OutputStyle HeaderStyle() const override { return w_->HeaderStyle(); }
  std::string Header() const override { return w_->Header(); }
  HorAlign HeaderAlign() const override { return w_->HeaderAlign(); }
  std::string SubstPageNumbers(std::string_view text, std::string_view page,
                               std::string_view pages) const override {
    // Static in the writer, so the result depends on no document state.
    return clsQVROutput::SubstPageNumbers(text, page, pages);
  }

 private:
  std::shared_ptr<clsQVROutput> w_;
};

}  // namespace pc::engine
