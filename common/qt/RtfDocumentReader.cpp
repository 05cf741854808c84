#include "common/qt/RtfDocumentReader.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "common/qt/RtfCharFormat.h"
#include "common/qt/RtfParser.h"

namespace pc::rtf {
namespace {

QTextBlockFormat blockFormat(const ParagraphState& paragraph) {
  QTextBlockFormat format;
  format.setAlignment(paragraph.alignment);
  QList<QTextOption::Tab> tabs;
  for (const QTextOption::Tab& tab : paragraph.tabs)
    tabs.append(QTextOption::Tab(tab.position / kTwipsPerDocumentPixel, tab.type));
  format.setTabPositions(tabs);
  return format;
}

// Builds the document: text outside tables at the end of the document,
// table text in the cell that the `\cell` and `\row` words so far point to.
class DocumentSink : public Sink {
 public:
  explicit DocumentSink(QTextDocument& document) : cursor_(&document) {}

  void text(const QString& run, const CharState& look, const Layout& at) override {
    QTextCursor& cursor = cursorFor(at);
    cursor.setBlockFormat(blockFormat(at.paragraph));
    cursor.insertText(run, charFormat(look));
  }

  void paragraphEnd(const Layout& at) override {
    QTextCursor& cursor = cursorFor(at);
    cursor.setBlockFormat(blockFormat(at.paragraph));
    cursor.insertBlock();
  }

  void cellEnd(const Layout& at) override {
    // An empty cell still takes its place in the row.
    if (!at.paragraph.inTable) return;
    cursorFor(at);
    ++cell_;
  }

  void rowEnd(const Layout&) override {
    if (!table_) return;
    rowEnded_ = true;
    cell_ = 0;
  }

 private:
  QTextCursor& cursorFor(const Layout& at) {
    if (!at.paragraph.inTable) {
      endTable();
      return cursor_;
    }
    if (table_ && tableSerial_ != at.row.serial) endTable();
    if (!table_) startTable(at.row);
    if (rowEnded_) {
      table_->appendRows(1);
      ++row_;
      rowEnded_ = false;
    }
    if (cell_ >= table_->columns()) table_->appendColumns(cell_ - table_->columns() + 1);
    if (cellCursorRow_ != row_ || cellCursorColumn_ != cell_) {
      cellCursor_ = table_->cellAt(row_, cell_).lastCursorPosition();
      cellCursorRow_ = row_;
      cellCursorColumn_ = cell_;
    }
    return cellCursor_;
  }

  void startTable(const RowDefinition& row) {
    QTextTableFormat format;
    QList<QTextLength> widths;
    int left = row.left;
    for (int edge : row.cellRightEdges) {
      widths.append(QTextLength(QTextLength::FixedLength,
                                std::max(edge - left, 0) / kTwipsPerDocumentPixel));
      left = edge;
    }
    format.setColumnWidthConstraints(widths);
    format.setBorder(0);
    format.setCellPadding(100 / kTwipsPerDocumentPixel);
    format.setCellSpacing(0);
    format.setLeftMargin(std::max(row.left, 0) / kTwipsPerDocumentPixel);
    table_ = cursor_.insertTable(1, std::max<int>(static_cast<int>(widths.size()), 1), format);
    tableSerial_ = row.serial;
    row_ = 0;
    cell_ = 0;
    rowEnded_ = false;
    cellCursorRow_ = -1;
  }

  void endTable() {
    if (!table_) return;
    table_ = nullptr;
    cursor_.movePosition(QTextCursor::End);
  }

  // Outside tables: always at the end of the document.
  QTextCursor cursor_;
  QTextTable* table_ = nullptr;
  // The row definition the open table was made from.
  int tableSerial_ = 0;
  // The cell the next table text goes to; a new row is added only when
  // text for it arrives, so the last `\row` leaves no empty row.
  int row_ = 0;
  int cell_ = 0;
  bool rowEnded_ = false;
  // Where the last table text went.
  QTextCursor cellCursor_;
  int cellCursorRow_ = -1;
  int cellCursorColumn_ = -1;
};

}  // namespace

void readDocument(std::string_view rtf, QTextDocument& document) {
  document.clear();
  // One edit: a document shown in a box is laid out once, not after every run.
  QTextCursor edit(&document);
  edit.beginEditBlock();
  DocumentSink sink(document);
  parse(rtf, sink);
  edit.endEditBlock();
}

}  // namespace pc::rtf
