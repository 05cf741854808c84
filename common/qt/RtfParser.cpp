#include "common/qt/RtfParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>

#include <QByteArray>

namespace pc::rtf {
namespace {

// Control words longer than this are not words of ours: the rest is read as text.
constexpr size_t kMaxWordLength = 32;
// A parameter has at most this many digits; more are read and dropped.
constexpr int kMaxParameterDigits = 10;
// Sizes outside these half-points are refused, so a damaged file cannot ask
// for a font the size of a house.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 1000;
// A row of more cells than this is not a statement's.
constexpr size_t kMaxCells = 64;

// Characters 0x80 to 0x9F of the Windows code page that `\ansi` names;
// the rest of the upper half is Latin-1.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

QChar ansiChar(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return QChar(kWindows1252High[byte - 0x80]);
  return QChar(static_cast<char16_t>(byte));
}

// Where the text of a group goes.
enum class Destination { Body, FontTable, Skipped };

// Destinations a reader of the statement does not show.
bool isSkippedDestination(std::string_view word) {
  static constexpr std::array<std::string_view, 16> kSkipped = {
      "info",    "header",    "headerl",  "headerr",    "headerf", "footer",
      "footerl", "footerr",   "footerf",  "colortbl",   "stylesheet", "fldinst",
      "pict",    "object",    "footnote", "listtable"};
  return std::find(kSkipped.begin(), kSkipped.end(), word) != kSkipped.end();
}

struct Group {
  CharState look;
  Destination destination = Destination::Body;
};

struct ControlWord {
  std::string_view name;
  bool hasParameter = false;
  int parameter = 0;
};

class Parser {
 public:
  Parser(std::string_view rtf, Sink& sink) : in_(rtf), sink_(sink) { groups_.emplace_back(); }

  void run() {
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      switch (c) {
        case '{':
          flush();
          fallbackToSkip_ = 0;
          groups_.push_back(groups_.back());
          break;
        case '}':
          flush();
          fallbackToSkip_ = 0;
          closeGroup();
          break;
        case '\\': control(); break;
        case '\r':
        case '\n': break;
        default: character(ansiChar(static_cast<unsigned char>(c))); break;
      }
    }
    flush();
  }

 private:
  Group& group() { return groups_.back(); }

  void closeGroup() {
    if (groups_.size() > 1) {
      // A font table entry closes with its group even without its ";".
      if (group().destination == Destination::FontTable) fontEntryEnd();
      groups_.pop_back();
    }
  }

  void character(QChar c) {
    if (fallbackToSkip_ > 0) {
      --fallbackToSkip_;
      return;
    }
    if (c.unicode() < 0x20 && c != QChar('\t')) return;
    switch (group().destination) {
      case Destination::Skipped: return;
      case Destination::FontTable:
        if (c == QChar(';'))
          fontEntryEnd();
        else
          fontName_ += c;
        return;
      case Destination::Body:
        if (pending_.isEmpty()) pendingLook_ = group().look;
        pending_ += c;
        return;
    }
  }

  // Text in the body goes out in runs of one look.
  void flush() {
    if (pending_.isEmpty()) return;
    sink_.text(pending_, pendingLook_, layout_);
    pending_.clear();
  }

  void fontEntryEnd() {
    if (fontNumber_ >= 0 && !fontName_.trimmed().isEmpty()) fonts_[fontNumber_] = fontName_.trimmed();
    fontNumber_ = -1;
    fontName_.clear();
  }

  void control() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word(readWord());
      return;
    }
    ++pos_;
    switch (c) {
      case '\\':
      case '{':
      case '}': character(QChar(c)); break;
      case '\'': hexCharacter(); break;
      case '*':
        flush();
        group().destination = Destination::Skipped;
        break;
      case '~': character(QChar(0x00A0)); break;
      case '_': character(QChar(0x2011)); break;
      case '\r':
      case '\n': word({"par"}); break;
      default: break;  // other symbols show nothing
    }
  }

  void hexCharacter() {
    if (pos_ + 2 > in_.size()) {
      pos_ = in_.size();
      return;
    }
    bool ok = false;
    const int value = QByteArray(in_.data() + pos_, 2).toInt(&ok, 16);
    pos_ += 2;
    if (ok) character(ansiChar(static_cast<unsigned char>(value)));
  }

  ControlWord readWord() {
    ControlWord w;
    const size_t start = pos_;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])) &&
           pos_ - start < kMaxWordLength)
      ++pos_;
    w.name = in_.substr(start, pos_ - start);
    bool negative = false;
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() &&
        std::isdigit(static_cast<unsigned char>(in_[pos_ + 1]))) {
      negative = true;
      ++pos_;
    }
    int64_t value = 0;
    int digits = 0;
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
      if (digits++ < kMaxParameterDigits) value = value * 10 + (in_[pos_] - '0');
      ++pos_;
    }
    if (digits > 0) {
      w.hasParameter = true;
      value = std::clamp<int64_t>(negative ? -value : value, INT32_MIN, INT32_MAX);
      w.parameter = static_cast<int>(value);
    }
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    return w;
  }

  void word(const ControlWord& w) {
    const std::string_view name = w.name;
    if (name == "u") {
      // One UTF-16 unit as a signed 16-bit number, then its fallback.
      character(QChar(static_cast<char16_t>(static_cast<uint16_t>(w.parameter))));
      fallbackToSkip_ = 1;
      return;
    }
    fallbackToSkip_ = 0;
    if (name == "tab") {
      character(QChar('\t'));
      return;
    }
    if (name == "fonttbl") {
      flush();
      group().destination = Destination::FontTable;
      return;
    }
    if (isSkippedDestination(name)) {
      flush();
      group().destination = Destination::Skipped;
      return;
    }
    if (group().destination == Destination::Skipped) return;
    if (group().destination == Destination::FontTable) {
      if (name == "f" && w.hasParameter) fontNumber_ = w.parameter;
      return;
    }
    flush();
    CharState& look = group().look;
    if (name == "b") look.bold = !w.hasParameter || w.parameter != 0;
    else if (name == "i") look.italic = !w.hasParameter || w.parameter != 0;
    else if (name == "fs") {
      if (w.hasParameter && w.parameter >= kMinHalfPoints && w.parameter <= kMaxHalfPoints)
        look.halfPoints = w.parameter;
    } else if (name == "f") {
      const auto font = fonts_.find(w.parameter);
      if (w.hasParameter && font != fonts_.end()) look.fontName = font->second;
    } else if (name == "plain") look = CharState{};
    else paragraphWord(w);
  }

  void paragraphWord(const ControlWord& w) {
    const std::string_view name = w.name;
    ParagraphState& paragraph = layout_.paragraph;
    RowDefinition& row = layout_.row;
    if (name == "par") sink_.paragraphEnd(layout_);
    else if (name == "pard") paragraph = ParagraphState{};
    else if (name == "ql") paragraph.alignment = Qt::AlignLeft;
    else if (name == "qc") paragraph.alignment = Qt::AlignHCenter;
    else if (name == "qr") paragraph.alignment = Qt::AlignRight;
    else if (name == "qj") paragraph.alignment = Qt::AlignJustify;
    else if (name == "tql") tabType_ = QTextOption::LeftTab;
    else if (name == "tqc") tabType_ = QTextOption::CenterTab;
    else if (name == "tqr") tabType_ = QTextOption::RightTab;
    else if (name == "tx" && w.hasParameter && w.parameter >= 0) {
      paragraph.tabs.emplace_back(w.parameter, tabType_);
      tabType_ = QTextOption::LeftTab;
    } else if (name == "intbl") paragraph.inTable = true;
    else if (name == "trowd") row = RowDefinition{{}, 0, row.serial + 1};
    else if (name == "trleft" && w.hasParameter) row.left = w.parameter;
    else if (name == "cellx" && w.hasParameter && row.cellRightEdges.size() < kMaxCells)
      row.cellRightEdges.push_back(w.parameter);
    else if (name == "cell") sink_.cellEnd(layout_);
    else if (name == "row") sink_.rowEnd(layout_);
    // Anything else (page set-up, sections, language, widow control) shows nothing.
  }

  std::string_view in_;
  size_t pos_ = 0;
  Sink& sink_;
  std::vector<Group> groups_;
  // Text not yet handed to the sink, and its look.
  QString pending_;
  CharState pendingLook_;
  Layout layout_;
  // The kind of the next `\tx` stop.
  QTextOption::TabType tabType_ = QTextOption::LeftTab;
  // Fallback characters of a `\u` still to be skipped.
  int fallbackToSkip_ = 0;
  // The font table: names by number, and the entry being read.
  std::map<int, QString> fonts_;
  int fontNumber_ = -1;
  QString fontName_;
};

}  // namespace

void parse(std::string_view rtf, Sink& sink) { Parser(rtf, sink).run(); }

}  // namespace pc::rtf
