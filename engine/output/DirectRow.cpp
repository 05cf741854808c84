/*
 * Appends a table row straight to the caller's text. The constructor opens the first cell, so one
 * cell stays open until finish closes it and ends the row.
 */
#include "engine/output/DirectRow.h"

#include "engine/output/Escaping.h"

namespace pc::engine {

DirectRow::DirectRow(std::string& out, const LayoutTexts& layout, CellWrap wrap)
    : out_(out), layout_(layout), wrap_(wrap) {
  out_ += layout_.rowStart;
  openCell();
}

void DirectRow::openCell() {
  out_ += layout_.cellStart[cell_];
  out_ += wrap_.start;
}

void DirectRow::closeCell() {
  out_ += wrap_.end;
  out_ += layout_.cellEnd[cell_];
}

void DirectRow::add(TextPiece::Kind, std::string_view text) { out_ += text; }

void DirectRow::addValue(OutputModes mode, std::string_view value) {
  escaping::appendValue(out_, mode, value);
}

// The splitter never asks for more cells than the layout has.
void DirectRow::nextCell() {
  closeCell();
  ++cell_;
  openCell();
}

void DirectRow::finish() {
  closeCell();
  // Steps past the cell just closed: with four columns and cell_ at 1, columns 2 and 3 are written
  // empty.
  while (++cell_ < layout_.cellStart.size()) {
    openCell();
    closeCell();
  }
  out_ += layout_.rowEnd;
}

}  // namespace pc::engine
