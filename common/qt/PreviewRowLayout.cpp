/*
 * Turns a table row's cell texts into text items placed in twips. parseTableFormat supplies the
 * columns; layOutRow splits a cell into runs of one font, wraps these into lines of pieces and
 * turns the pieces into items. It needs two passes over the columns, because vertical alignment
 * depends on the row height, known only after all cells are wrapped. Measuring uses the same twip
 * fonts as painting, so the widths found here match what is drawn.
 */
#include "common/qt/QtText.h"
#include "common/qt/PreviewRowLayout.h"

#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/core/Error.h"
#include "common/qt/PreviewFonts.h"
#include "common/qt/RtfCharFormat.h"
#include "common/qt/RtfRuns.h"

namespace pc::preview {
namespace {

QString withoutTrailingSpaces(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == QChar(' ')) --end;
  return text.left(end);
}

// A piece of a line: text of one font and its width in twips.
struct Piece {
  QString text;
  PreviewFont font;
  double width = 0;
};

// The ascent and height are the largest among the fonts on the line, so pieces of different sizes
// can share one baseline.
struct Line {
  std::vector<Piece> pieces;
  double width = 0;
  double ascent = 0;
  double height = 0;
};

// A run can add bold or italic to the cell's font but cannot take them away. Size and name replace
// the cell's only when the run gives them; 21 half-points become 10.5 points.
PreviewFont withLook(PreviewFont font, const rtf::CharState& look) {
  font.bold = font.bold || look.bold;
  font.italic = font.italic || look.italic;
  if (look.halfPoints > 0) font.points = look.halfPoints / 2.0;
  if (!look.fontName.isEmpty()) font.name = look.fontName;
  return font;
}

// The cell's text in runs of one font; RTF when it starts with a brace.
std::vector<std::pair<QString, PreviewFont>> cellRuns(const std::string& cell,
                                                      const PreviewFont& font) {
  std::vector<std::pair<QString, PreviewFont>> runs;
  if (cell.starts_with('{')) {
    for (const rtf::StyledRun& run : rtf::readRuns(cell))
      runs.emplace_back(run.text, withLook(font, run.look));
  } else {
    runs.emplace_back(toQString(cell), font);
  }
  return runs;
}

// Greedy wrapping at word ends: a word that does not fit on a line that
// holds something goes to the next line; a word wider than the cell stays
// on a line of its own.
std::vector<Line> wrap(const std::vector<std::pair<QString, PreviewFont>>& runs,
                       const PreviewFont& cellFont, double available) {
  // Starting with one line sized for the cell's font gives an empty cell the height of a line of
  // text. Lines opened by a line break are sized the same way, so blank lines keep their height
  // and a text ending in a break gains an empty line.
  std::vector<Line> lines(1);
  auto fitLine = [](Line& line, const PreviewFont& font) {
    const QFontMetricsF metrics = twipMetrics(font);
    line.ascent = std::max(line.ascent, metrics.ascent());
    line.height = std::max(line.height, metrics.height());
  };
  fitLine(lines.back(), cellFont);
  for (const auto& [text, font] : runs) {
    const QFontMetricsF metrics = twipMetrics(font);
    qsizetype start = 0;
    while (start < text.size()) {
      if (text[start] == QChar('\n')) {
        lines.emplace_back();
        fitLine(lines.back(), cellFont);
        ++start;
        continue;
      }
      // A word with the spaces after it.
      qsizetype end = start;
      while (end < text.size() && text[end] != QChar(' ') && text[end] != QChar('\n')) ++end;
      while (end < text.size() && text[end] == QChar(' ')) ++end;
      // At least one character is taken here, since a line break was handled above, so the loop
      // always moves on. Spaces at the start of a run form a word of their own.
      const QString word = text.mid(start, end - start);
      const double width = metrics.horizontalAdvance(word);
      Line* line = &lines.back();
      // Trailing spaces are left out of the test but counted in the line's width. With 1000
      // available and 700 used, a word of 290, or 320 with its space, fits as 990 and brings the
      // line to 1020.
      if (!line->pieces.empty() && line->width + metrics.horizontalAdvance(withoutTrailingSpaces(word)) > available) {
        lines.emplace_back();
        // Adding a line may move the vector's storage, so the pointer has to be taken again.
        line = &lines.back();
        fitLine(*line, cellFont);
      }
      fitLine(*line, font);
      const bool sameFont = !line->pieces.empty() && line->pieces.back().font.name == font.name &&
                            line->pieces.back().font.points == font.points &&
                            line->pieces.back().font.bold == font.bold &&
                            line->pieces.back().font.italic == font.italic;
      // Words in the same font are joined to the last piece, so a line in a single font becomes
      // one item instead of one per word.
      if (sameFont) {
        line->pieces.back().text += word;
        line->pieces.back().width += width;
      } else {
        line->pieces.push_back({word, font, width});
      }
      line->width += width;
      start = end;
    }
  }
  return lines;
}

// When several marks are present, the first one tested here wins, not the first in the text: "><"
// gives left. Without a mark the text is on the left.
Qt::Alignment horizontalFromFlags(std::string_view flags) {
  if (flags.find('<') != std::string_view::npos) return Qt::AlignLeft;
  if (flags.find('^') != std::string_view::npos) return Qt::AlignHCenter;
  if (flags.find('>') != std::string_view::npos) return Qt::AlignRight;
  if (flags.find('=') != std::string_view::npos) return Qt::AlignJustify;
  return Qt::AlignLeft;
}

Qt::Alignment verticalFromFlags(std::string_view flags) {
  if (flags.find('+') != std::string_view::npos) return Qt::AlignVCenter;
  if (flags.find('_') != std::string_view::npos) return Qt::AlignBottom;
  return Qt::AlignTop;
}

}  // namespace

// An empty format gives no columns. Otherwise an entry's characters before its first digit are its
// flags and the rest must be a number: "^+2000" splits into "^+" and 2000, giving a centred column
// in both directions. An entry without digits raises, and so does the empty one after a closing
// bar, as in "<3000|".
std::vector<TableColumn> parseTableFormat(std::string_view format) {
  std::vector<TableColumn> columns;
  if (format.empty()) return columns;
  size_t start = 0;
  while (true) {
    const size_t bar = format.find('|', start);
    const std::string_view entry = format.substr(start, bar == std::string_view::npos ? bar : bar - start);
    size_t digits = 0;
    while (digits < entry.size() && !std::isdigit(static_cast<unsigned char>(entry[digits]))) ++digits;
    const std::string_view flags = entry.substr(0, digits);
    bool ok = false;
    const int width = QByteArray(entry.data() + digits, static_cast<qsizetype>(entry.size() - digits))
                          .trimmed()
                          .toInt(&ok);
    if (!ok || width < 0) raiseError(err::InvalidPropertyValue, "Table format", "Invalid table format");
    columns.push_back({width, horizontalFromFlags(flags), verticalFromFlags(flags)});
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return columns;
}

LaidOutRow layOutRow(const std::vector<TableColumn>& columns, const std::vector<std::string>& cells,
                     const PreviewFont& font) {
  struct Cell {
    std::vector<Line> lines;
    double height = 0;
  };
  std::vector<Cell> laidOut(columns.size());
  LaidOutRow row;
  // Starting from one line of the row's font gives the row a height even when there are no
  // columns.
  double rowHeight = twipMetrics(font).height();
  for (size_t i = 0; i < columns.size(); ++i) {
    // Columns without a cell are laid out as empty text.
    const std::string text = i < cells.size() ? cells[i] : std::string();
    // A column narrower than its two paddings gets 0 instead of a negative width: 100 twips would
    // otherwise leave -20.
    const double available = std::max(0, columns[i].width - 2 * kCellPadding);
    laidOut[i].lines = wrap(cellRuns(text, font), font, available);
    for (const Line& line : laidOut[i].lines) laidOut[i].height += line.height;
    rowHeight = std::max(rowHeight, laidOut[i].height);
  }
  // Rounding up keeps the fraction of a twip inside the row. The alignment below still uses the
  // unrounded height.
  row.height = static_cast<int>(std::ceil(rowHeight));
  double left = 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    const TableColumn& column = columns[i];
    double top = 0;
    // In a row of 600, a cell of 240 starts at 180 when centred and at 360 when at the bottom.
    if (column.vertical == Qt::AlignVCenter) top = (rowHeight - laidOut[i].height) / 2;
    if (column.vertical == Qt::AlignBottom) top = rowHeight - laidOut[i].height;
    for (const Line& line : laidOut[i].lines) {
      const double inner = column.width - 2 * kCellPadding;
      double x = left + kCellPadding;
      // Trailing spaces do not push right-aligned or centred text left.
      double width = line.width;
      if (!line.pieces.empty()) {
        const Piece& last = line.pieces.back();
        width -= last.width - twipMetrics(last.font).horizontalAdvance(withoutTrailingSpaces(last.text));
      }
      // A right-aligned text of 500 in a column of 2000 has 1880 inside the padding, so it starts
      // 60 + 1380 = 1440 from the column's left edge.
      if (column.horizontal == Qt::AlignRight) x += inner - width;
      if (column.horizontal == Qt::AlignHCenter) x += (inner - width) / 2;
      for (const Piece& piece : line.pieces) {
        const double ascent = twipMetrics(piece.font).ascent();
        // A piece with a smaller ascent is lowered by the difference, 100 for 200 against 300, so
        // that the baselines meet once paintPage adds the ascent. Only the stored values are
        // rounded; x keeps its fraction, so rounding errors do not add up along the line.
        row.items.push_back({static_cast<int>(std::lround(x)),
                             static_cast<int>(std::lround(top + line.ascent - ascent)), piece.text,
                             piece.font});
        x += piece.width;
      }
      top += line.height;
    }
    left += column.width;
  }
  return row;
}

}  // namespace pc::preview
