/*
 * Lays a statement out as preview pages from its definition lines. buildPreview clears the
 * document, sets paper, orientation and margins before startDoc, then passes each line to the
 * writer and adds the row it gives back as a table. The writer carries orientation, style and
 * header text from one step to the next, so the steps depend on their order. Page headers are
 * drawn as overlays after endDoc, when pageCount covers the whole statement.
 */
#include "app/statement/StatementPreview.h"

#include "common/core/Checked.h"

namespace pc::app {
namespace {

using preview::Orientation;
using preview::PreviewDocument;

void setFont(PreviewDocument& vsP, const OutputStyle& style) {
  vsP.setFontName(QString::fromStdString(style.FontName));
  vsP.setFontItalic(style.Italic);
  vsP.setFontBold(style.Bold);
  vsP.setFontSize(static_cast<float>(style.PointSize));
}

// In the writer 1 is portrait and 2 is landscape. Top and bottom margins are set on the writer
// first, so the preview can read all four from it.
void setLayout(StatementWriter& w, PreviewDocument& vsP, bool detail) {
  w.setForceLeft(false);
  w.setOutputMode(OM_VSView);
  vsP.setPaperSize(preview::kPaperA4);
  w.setPaperSize(preview::kPaperA4);
  w.setOrientation(detail ? 1 : 2);
  vsP.setOrientation(w.Orientation() == 2 ? Orientation::Landscape : Orientation::Portrait);
  w.setMarginTop(kPreviewMarginTop);
  w.setMarginBottom(kPreviewMarginBottom);
  vsP.setMargins({w.MarginLeft(), w.MarginRight(), w.MarginTop(), w.MarginBottom()});
}

void addLines(StatementWriter& w, PreviewDocument& vsP, const std::vector<OutputLine>& definition) {
  // `line` is a copy shared by the repeated passes of one definition line, so the definition
  // itself stays unchanged.
  for (OutputLine line : definition) {
    do {
      const std::string text = w.ProcessLine(line);
      // Header lines go through ProcessLine too but add no row. A page break or style change is
      // acted on only for a row that is added.
      if (!text.empty() && !line.Header) {
        if (w.PageBreak()) {
          vsP.setOrientation(w.Orientation() == 2 ? Orientation::Landscape : Orientation::Portrait);
          vsP.newPage();
        }
        if (w.StyleChange()) setFont(vsP, w.CurrentStyle());
        vsP.addTable(w.FormatLine(), "", w.LastRowCells());
      }
    } while (w.Repeat());
  }
}

void drawHeaders(StatementWriter& w, PreviewDocument& vsP) {
  setFont(vsP, w.HeaderStyle());
  const int pages = vsP.pageCount();
  for (int p = 1; p <= pages; ++p) {
    vsP.startOverlay(p);
    const QString h = QString::fromStdString(
        w.SubstPageNumbers(w.Header(), std::to_string(p), std::to_string(pages)));
    const preview::Margins& m = vsP.margins();
    const int width = vsP.textWidth(h);
    int64_t x = 0;
    switch (w.HeaderAlign()) {
      case HA_Left: x = m.left; break;
      case HA_Right: x = static_cast<int64_t>(vsP.pageWidth()) - width - m.right; break;
      // Centres between the margins: page width 12000, text 1000 and margins of 700 give (12000 -
      // 1000 - 1400) / 2 + 700 = 5500.
      default: x = (static_cast<int64_t>(vsP.pageWidth()) - width - m.right - m.left) / 2 + m.left;
    }
    vsP.setCurrentX(checkedInt32(x));
    vsP.setCurrentY(m.top - kPreviewHeaderRise);
    vsP.printText(h);
    vsP.endOverlay();
  }
}

}  // namespace

void buildPreview(StatementWriter& w, PreviewDocument& vsP, const std::vector<OutputLine>& definition,
                  bool detail, std::string_view claimantName, std::string& stepText) {
  stepText = "Getting print preview results";
  stepText = "Clearing the print preview";
  vsP.clear();
  stepText = "Setting print preview page layout";
  setLayout(w, vsP, detail);
  vsP.startDoc();
  w.StartOutput(claimantName);
  addLines(w, vsP, definition);
  w.EndOutput();
  vsP.endDoc();
  drawHeaders(w, vsP);
}

}  // namespace pc::app
