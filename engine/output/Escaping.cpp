#include "engine/output/Escaping.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "common/core/Utf8.h"

namespace pc::engine::escaping {
namespace {

// How RTF and HTML write the characters that they must not write as they
// are, for the bytes below 128: null where the byte stays as it is. A
// control character that a value may not hold is dropped: written as "".
// A NUL has become a line feed before it is looked up here.
using WrittenTable = std::array<const char*, 128>;

// A character and how a mode writes it.
struct Replacement {
  char c;
  const char* written;
};

// The table of a mode's replacements, with every control character but
// tab, line feed and carriage return (and DEL) dropped.
constexpr WrittenTable writtenTable(std::initializer_list<Replacement> replacements) {
  WrittenTable table{};
  for (size_t c = 0; c < 0x20; ++c)
    if (c != '\t' && c != '\n' && c != '\r') table[c] = "";
  table[0x7F] = "";
  for (const Replacement& r : replacements) table[static_cast<unsigned char>(r.c)] = r.written;
  return table;
}

constexpr WrittenTable kRtfWritten = writtenTable({
    {'\\', "\\\\"}, {'{', "\\{"}, {'}', "\\}"}, {'\n', "\\par "}, {'\t', "\\tab "}, {'\r', ""}});
constexpr WrittenTable kHtmlWritten = writtenTable({
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\n', "<br>"}, {'\r', ""}});

void appendUnit(std::string& out, char32_t unit) {
  char written[sizeof "\\u-32768?"] = {'\\', 'u'};
  char* end = std::to_chars(written + 2, std::end(written),
                            static_cast<int16_t>(static_cast<uint16_t>(unit))).ptr;
  *end++ = '?';
  out.append(written, static_cast<size_t>(end - written));
}

// A character beyond ASCII in RTF: its UTF-16 units as \uN?.
void appendRtfChar(std::string& out, char32_t c) {
  if (c < 0x10000) {
    appendUnit(out, c);
  } else {
    const char32_t v = c - 0x10000;
    appendUnit(out, 0xD800 + (v >> 10));
    appendUnit(out, 0xDC00 + (v & 0x3FF));
  }
}

// A value cleaned (cleanValue) and its characters replaced by the table's
// texts in one pass, a character beyond ASCII written by `wide`; runs that
// need none of this go over in one piece.
void appendReplaced(std::string& out, std::string_view text, const WrittenTable& written,
                    void (*wide)(std::string&, char32_t)) {
  size_t run = 0;
  for (size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80 && byte != 0 && !written[byte]) {
      ++pos;
      continue;
    }
    out.append(text, run, pos - run);
    if (byte < 0x80) {
      ++pos;
      out += written[byte == 0 ? '\n' : byte];
    } else {
      // Anything not UTF-8 becomes U+FFFD.
      wide(out, utf8::next(text, pos));
    }
    run = pos;
  }
  out.append(text, run);
}


// The place of the first byte above 127, or the size of the text: 32 and
// then 8 bytes at a time, as statements are long and almost all ASCII.
size_t firstNonAscii(std::string_view text) {
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  const auto word = [&](size_t at) {
    uint64_t w;
    std::memcpy(&w, text.data() + at, sizeof w);
    return w;
  };
  size_t pos = 0;
  for (; pos + 4 * sizeof(uint64_t) <= text.size(); pos += 4 * sizeof(uint64_t))
    if ((word(pos) | word(pos + 8) | word(pos + 16) | word(pos + 24)) & kHighBits) break;
  for (; pos + sizeof(uint64_t) <= text.size(); pos += sizeof(uint64_t))
    if (word(pos) & kHighBits) break;
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
  return pos;
}

}  // namespace

std::string cleanValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t pos = 0; pos < value.size();) {
    const char32_t c = utf8::next(value, pos);
    if (c == 0)
      out += '\n';
    else if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F)
      continue;
    else
      utf8::append(out, c);
  }
  return out;
}

void appendValue(std::string& out, OutputModes mode, std::string_view value) {
  if (isRtf(mode))
    appendReplaced(out, value, kRtfWritten, appendRtfChar);
  else if (mode == OM_HTML)
    appendReplaced(out, value, kHtmlWritten, utf8::append);
  else
    out += value;
}

std::string value(OutputModes mode, std::string_view value) {
  std::string out;
  out.reserve(value.size());
  appendValue(out, mode, value);
  return out;
}

std::string title(OutputModes mode, std::string_view title) {
  std::string oneLine = cleanValue(title);
  std::erase(oneLine, '\r');
  for (char& c : oneLine)
    if (c == '\n') c = ' ';
  return value(mode, oneLine);
}

bool isAscii(std::string_view text) { return firstNonAscii(text) == text.size(); }

std::string rtfAscii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t run = 0;
  for (size_t pos; (pos = run + firstNonAscii(text.substr(run))) < text.size();) {
    out.append(text, run, pos - run);
    appendRtfChar(out, utf8::next(text, pos));
    run = pos;
  }
  out.append(text, run);
  return out;
}

}  // namespace pc::engine::escaping
