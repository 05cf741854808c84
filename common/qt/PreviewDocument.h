#pragma once
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace pc::preview {

// The paper code of A4 and its size in twips.
inline constexpr int kPaperA4 = 9;
inline constexpr int kA4Width = 11907;
inline constexpr int kA4Height = 16840;

enum class Orientation { Portrait = 0, Landscape = 1 };

// A font as the preview keeps it: name, size in points, bold, italic.
struct PreviewFont {
  QString name = QStringLiteral("Arial");
  double points = 10;
  bool bold = false;
  bool italic = false;
};

// One text drawn on a page: its top-left corner in twips from the page's
// top-left corner, the text and its font.
struct TextItem {
  int x = 0;
  int top = 0;
  QString text;
  PreviewFont font;
};

// One page: its size in twips (already turned for its orientation) and
// what is drawn on it.
struct PreviewPage {
  Orientation orientation = Orientation::Portrait;
  int width = kA4Width;
  int height = kA4Height;
  std::vector<TextItem> items;
};

// Page margins in twips.
struct Margins {
  int left = 1440;
  int right = 1440;
  int top = 1440;
  int bottom = 1440;
};

// A paged document built as a statement is written: pages of text items in
// twips, each with its orientation. Tables flow down the page and go on to
// a new page at the bottom margin; when the document is finished, a page
// can be opened again to draw over it (the page header). Painting is done
// elsewhere (PreviewPainter), so one document goes to the screen, a PDF
// file and a printer alike.
class PreviewDocument {
 public:
  // No pages, and the settings of a new document.
  void clear();

  // Only A4 (9) is known; other codes raise 380.
  void setPaperSize(int code);
  int paperSize() const { return paperSize_; }
  // For the pages started from now on.
  void setOrientation(Orientation orientation) { orientation_ = orientation; }
  Orientation orientation() const { return orientation_; }
  void setMargins(const Margins& margins) { margins_ = margins; }
  const Margins& margins() const { return margins_; }

  // Starts the first page; ends the document (pages may then be drawn over).
  void startDoc();
  void endDoc();
  // A new page of the current orientation; the position goes to its top margin.
  void newPage();

  // The font of what is added from now on.
  void setFontName(const QString& name) { font_.name = name; }
  void setFontSize(float points) { font_.points = points; }
  void setFontBold(bool bold) { font_.bold = bold; }
  void setFontItalic(bool italic) { font_.italic = italic; }
  const PreviewFont& font() const { return font_; }

  // Adds a table row: `format` gives each column's flags and width in twips
  // ("<3000|>7000": "<" left, "^" centred, ">" right, "=" justified, "+"
  // middle, "_" bottom), `header` a row of cells joined by "|" drawn bold
  // before it (none when empty), `cells` the row's cells as given, so that
  // a value holding "|" or ";" stays in its cell. A cell starting with "{"
  // is read as RTF ("{{\b Total}}"). Cells wrap at word ends; a row that
  // does not fit above the bottom margin starts a new page. A width that is
  // not a number raises 380.
  void addTable(std::string_view format, std::string_view header,
                const std::vector<std::string>& cells);

  int pageCount() const { return static_cast<int>(pages_.size()); }
  const PreviewPage& page(int index) const;
  // Adds a finished page after the last one (a saved document read back).
  void addPage(PreviewPage page) { pages_.push_back(std::move(page)); }
  // Puts `page` in the place of page `index` (0-based; else 9).
  void replacePage(int index, PreviewPage page);

  // Opens page `number` (1 to the page count, else 9) of the finished
  // document for drawing over it, and closes it again.
  void startOverlay(int number);
  void endOverlay();

  // The width of a text in the current font, in twips.
  int textWidth(const QString& text) const;
  // The width of the page being drawn on (of the next page before any).
  int pageWidth() const;
  int currentX() const { return x_; }
  int currentY() const { return y_; }
  void setCurrentX(int x) { x_ = x; }
  void setCurrentY(int y) { y_ = y; }
  // Draws a text at the current position in the current font and moves
  // the position down one line.
  void printText(const QString& text);

 private:
  PreviewPage& target();
  void addRow(const std::vector<std::string>& cells, std::string_view format, bool bold);

  std::vector<PreviewPage> pages_;
  int paperSize_ = kPaperA4;
  Orientation orientation_ = Orientation::Portrait;
  Margins margins_;
  PreviewFont font_;
  // The position of what is drawn next, in twips.
  int x_ = 0;
  int y_ = 0;
  // The page opened for drawing over, -1 when none.
  int overlay_ = -1;
};

}  // namespace pc::preview
