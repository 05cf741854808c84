/*
 * Builds pages of positioned text items, with a current position that moves down as text and table
 * rows are added. Drawing goes through target, which picks the page opened by startOverlay or else
 * the last one. Table rows are laid out first, then checked against the bottom margin, and only
 * then shifted from row coordinates to page coordinates.
 */
#include "common/qt/PreviewDocument.h"

#include "common/core/Checked.h"
#include "common/core/Error.h"
#include "common/qt/PreviewFonts.h"
#include "common/qt/PreviewRowLayout.h"

namespace pc::preview {
namespace {

// The cells of a header text: "|" between them, a ";" at the end dropped.
std::vector<std::string> headerCells(std::string_view header) {
  // Only one ";" is dropped, so "A|B;" gives "A" and "B". Empty cells between bars are kept.
  if (header.ends_with(';')) header.remove_suffix(1);
  std::vector<std::string> cells;
  size_t start = 0;
  while (true) {
    const size_t bar = header.find('|', start);
    cells.emplace_back(header.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) return cells;
    start = bar + 1;
  }
}

}  // namespace

void PreviewDocument::clear() { *this = PreviewDocument(); }

void PreviewDocument::setPaperSize(int code) {
  if (code != kPaperA4) raiseError(err::InvalidPropertyValue, "PaperSize", "Invalid paper size");
  paperSize_ = code;
}

void PreviewDocument::startDoc() {
  pages_.clear();
  // An overlay index left from the earlier pages would point into the cleared list.
  overlay_ = -1;
  newPage();
}

void PreviewDocument::endDoc() { overlay_ = -1; }

void PreviewDocument::newPage() {
  PreviewPage page;
  page.orientation = orientation_;
  // Landscape turns the default 11907 by 16840 into 16840 by 11907.
  if (orientation_ == Orientation::Landscape) std::swap(page.width, page.height);
  pages_.push_back(std::move(page));
  x_ = margins_.left;
  y_ = margins_.top;
}

const PreviewPage& PreviewDocument::page(int index) const { return checkedAt(pages_, index); }

void PreviewDocument::replacePage(int index, PreviewPage page) {
  checkedAt(pages_, index) = std::move(page);
}

PreviewPage& PreviewDocument::target() {
  if (pages_.empty()) newPage();
  return overlay_ >= 0 ? pages_[static_cast<size_t>(overlay_)] : pages_.back();
}

void PreviewDocument::startOverlay(int number) {
  // Called only for its range check, before overlay_ changes, so a bad number leaves the state as
  // it was.
  checkedAt(pages_, number - 1);
  overlay_ = number - 1;
}

void PreviewDocument::endOverlay() { overlay_ = -1; }

int PreviewDocument::pageWidth() const {
  if (overlay_ >= 0) return pages_[static_cast<size_t>(overlay_)].width;
  if (!pages_.empty()) return pages_.back().width;
  return orientation_ == Orientation::Landscape ? kA4Height : kA4Width;
}

int PreviewDocument::textWidth(const QString& text) const {
  return toInt32(twipMetrics(font_).horizontalAdvance(text));
}

void PreviewDocument::printText(const QString& text) {
  // An empty text draws nothing but still takes its line.
  if (!text.isEmpty()) target().items.push_back({x_, y_, text, font_});
  y_ = checkedInt32(static_cast<int64_t>(y_) + toInt32(twipMetrics(font_).height()));
}

void PreviewDocument::addTable(std::string_view format, std::string_view header,
                               const std::vector<std::string>& cells) {
  if (!header.empty()) addRow(headerCells(header), format, true);
  addRow(cells, format, false);
}

void PreviewDocument::addRow(const std::vector<std::string>& cells, std::string_view format,
                             bool bold) {
  const std::vector<TableColumn> columns = parseTableFormat(format);
  PreviewFont font = font_;
  font.bold = font.bold || bold;
  const LaidOutRow row = layOutRow(columns, cells, font);
  // Makes sure that a page exists before back() is used; on an empty document this also sets the
  // position to the margins.
  target();
  // A row that does not fit goes to a new page, unless it is the first there.
  const PreviewPage& current = pages_.back();
  // With an A4 portrait page and the default margins the limit is 16840 - 1440 = 15400, so a row
  // of 300 at 15200 would end at 15500 and starts a new page. A row too tall for any page stays at
  // the top margin rather than adding pages, and overlays do not break.
  if (overlay_ < 0 && y_ > margins_.top && y_ + row.height > current.height - margins_.bottom)
    newPage();
  // Fetched again because newPage may have moved the vector's storage, leaving the earlier
  // reference invalid.
  PreviewPage& page = target();
  for (TextItem item : row.items) {
    item.x += margins_.left;
    item.top += y_;
    page.items.push_back(std::move(item));
  }
  x_ = margins_.left;
  y_ = checkedInt32(static_cast<int64_t>(y_) + row.height);
}

}  // namespace pc::preview
