/*
 * Splits an INI text into lines that each keep their own ending, answers lookups by scanning those
 * lines, and edits them in place. No index of sections or keys is kept: every lookup starts at
 * find, which gives a section's line range, and header, key and comment lines are recognised
 * afresh from their text. Changes go through insertLines or replace a line's text, and serialize
 * joins everything again. A range holds line numbers, so it goes stale once lines are inserted or
 * erased.
 */
#include "IniDocument.h"

#include <algorithm>

#include "Text.h"

namespace pc::ini {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool isBlank(std::string_view line) { return text::trim(line).empty(); }

bool isComment(std::string_view line) {
  const std::string_view t = text::trim(line);
  return !t.empty() && t.front() == ';';
}

// The name of a "[name]" header line (up to the first "]", trimmed).
std::optional<std::string_view> headerName(std::string_view line) {
  // "[ Main ] x" gives "Main". An empty "[]" is still a header, with an empty name, while a "["
  // that is not closed leaves the line as ordinary section content.
  const std::string_view t = text::trim(line);
  if (t.empty() || t.front() != '[') return std::nullopt;
  const auto close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return text::trim(t.substr(1, close - 1));
}

// The key of a "key=value" line: everything before the first "=", trimmed.
std::optional<std::string_view> keyOf(std::string_view line) {
  // Without this test ";a=1" would count as a line with the key ";a".
  if (isComment(line)) return std::nullopt;
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return text::trim(line.substr(0, eq));
}

}  // namespace

bool isHeaderLine(std::string_view line) { return headerName(line).has_value(); }
bool isCommentLine(std::string_view line) { return isComment(line); }

Document Document::parse(std::string_view bytes) {
  Document doc;
  if (bytes.starts_with(kUtf8Mark)) {
    doc.mark_ = kUtf8Mark;
    bytes.remove_prefix(kUtf8Mark.size());
  }
  const auto firstLf = bytes.find('\n');
  // The first line break decides the ending of lines added later: "a\r\nb\n" gives "\r\n", and a
  // text without a break gives "\n". The firstLf > 0 test keeps the look at the byte before it
  // within the text.
  doc.newline_ = (firstLf != std::string_view::npos && firstLf > 0 && bytes[firstLf - 1] == '\r')
                     ? "\r\n"
                     : "\n";
  while (!bytes.empty()) {
    const auto lf = bytes.find('\n');
    // The last piece has no line break, and its empty ending lets serialize give back the same
    // bytes. A text that does end in a break leaves nothing over, so no extra empty line is
    // stored.
    if (lf == std::string_view::npos) {
      doc.lines_.push_back({std::string(bytes), ""});
      break;
    }
    std::string_view text = bytes.substr(0, lf);
    const bool crlf = text.ends_with('\r');
    if (crlf) text.remove_suffix(1);
    doc.lines_.push_back({std::string(text), crlf ? "\r\n" : "\n"});
    bytes.remove_prefix(lf + 1);
  }
  return doc;
}

std::string Document::serialize() const {
  std::string out = mark_;
  for (const Line& line : lines_) out += line.text + line.ending;
  return out;
}

// The range runs from the header to the next header of whatever name, or to the end of the file. A
// later section of the same name is not merged in.
std::optional<Document::Range> Document::find(std::string_view section) const {
  const std::string_view wanted = text::trim(section);
  for (size_t i = 0; i < lines_.size(); ++i) {
    const auto name = headerName(lines_[i].text);
    if (!name || !text::equalsNoCase(*name, wanted)) continue;
    size_t end = i + 1;
    while (end < lines_.size() && !headerName(lines_[end].text)) ++end;
    return Range{i, i + 1, end};
  }
  return std::nullopt;
}

// For the lines "[A]", "x=1", "", "[B]" the range of A is begin 1, end 3, and this gives 2, so an
// added key lands above the blank line. Comments count as content. A section with nothing but
// blank lines gives range.begin.
size_t Document::contentEnd(const Range& range) const {
  size_t end = range.end;
  while (end > range.begin && isBlank(lines_[end - 1].text)) --end;
  return end;
}

std::optional<std::string> Document::value(std::string_view section, std::string_view key) const {
  const auto range = find(section);
  if (!range) return std::nullopt;
  const std::string_view wanted = text::trim(key);
  for (size_t i = range->begin; i < range->end; ++i) {
    const std::string_view line = lines_[i].text;
    const auto name = keyOf(line);
    // keyOf found a "=", so the search here cannot miss. Only the first one splits the line: "a =
    // b=c" has the value "b=c". A key with nothing after the "=" gives an empty string, not
    // nullopt.
    if (name && text::equalsNoCase(*name, wanted))
      return std::string(text::trim(line.substr(line.find('=') + 1)));
  }
  return std::nullopt;
}

std::vector<std::string> Document::sectionLines(std::string_view section) const {
  std::vector<std::string> out;
  const auto range = find(section);
  if (!range) return out;
  for (size_t i = range->begin; i < range->end; ++i) {
    const std::string& line = lines_[i].text;
    if (!isBlank(line) && !isComment(line)) out.push_back(line);
  }
  return out;
}

std::vector<std::string> Document::sectionNames() const {
  std::vector<std::string> out;
  for (const Line& line : lines_) {
    const auto name = headerName(line.text);
    if (!name) continue;
    // The spelling of the first occurrence is the one returned; later ones that differ only in
    // case are dropped.
    const bool seen = std::any_of(out.begin(), out.end(), [&](const std::string& known) {
      return text::equalsNoCase(known, *name);
    });
    if (!seen) out.emplace_back(*name);
  }
  return out;
}

// Inserts before line `at`, which may equal the line count to add at the end. Each added line gets
// an ending, so a file whose last line had none ends with a line break after an append.
void Document::insertLines(size_t at, const std::vector<std::string>& texts) {
  // Lines added after an unterminated last line must not join it.
  if (at > 0 && lines_[at - 1].ending.empty()) lines_[at - 1].ending = newline_;
  std::vector<Line> added;
  added.reserve(texts.size());
  for (const std::string& t : texts) added.push_back({t, newline_});
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
}

void Document::appendSection(std::string_view section, const std::vector<std::string>& texts) {
  std::vector<std::string> block;
  // A blank line separates the new section from what stands before it, unless the file is empty or
  // already ends in a blank line.
  if (!lines_.empty() && !isBlank(lines_.back().text)) block.emplace_back();
  block.push_back("[" + std::string(section) + "]");
  block.insert(block.end(), texts.begin(), texts.end());
  insertLines(lines_.size(), block);
}

void Document::setValue(std::string_view section, std::string_view key, std::string_view value) {
  const std::string_view wanted = text::trim(key);
  const std::string line = std::string(wanted) + "=" + std::string(value);
  const auto range = find(section);
  if (!range) {
    appendSection(section, {line});
    return;
  }
  for (size_t i = range->begin; i < range->end; ++i) {
    const auto name = keyOf(lines_[i].text);
    if (name && text::equalsNoCase(*name, wanted)) {
      // The key keeps its spelling in the file, but blanks around the "=" go: "Name = old" set to
      // "new" becomes "Name=new". `name` points into the text being replaced, so the new string
      // has to be complete before it is assigned.
      lines_[i].text = std::string(*name) + "=" + std::string(value);
      return;
    }
  }
  insertLines(contentEnd(*range), {line});
}

void Document::replaceSection(std::string_view section, const std::vector<std::string>& lines) {
  const auto range = find(section);
  if (!range) {
    appendSection(section, lines);
    return;
  }
  const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(range->begin);
  // The header and the blank lines before the next section stay. Erasing starts at range->begin,
  // so that index is still right for the insert below, and an empty `lines` leaves just the
  // header.
  lines_.erase(first, lines_.begin() + static_cast<std::ptrdiff_t>(contentEnd(*range)));
  insertLines(range->begin, lines);
}

}  // namespace pc::ini
