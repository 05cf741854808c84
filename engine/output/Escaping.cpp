#include "engine/output/Escaping.h"

#include <algorithm>
#include <span>

#include "common/core/Utf8.h"

namespace pc::engine::escaping {
namespace {

// How a mode writes the characters that it must not write as they are.
struct Replacement {
  char c;
  std::string_view written;
};

constexpr Replacement kRtfReplacements[] = {
    {.c = '\\', .written = "\\\\"},   {.c = '{', .written = "\\{"},
    {.c = '}', .written = "\\}"},     {.c = '\n', .written = "\\par "},
    {.c = '\t', .written = "\\tab "}, {.c = '\r', .written = ""},
};
constexpr Replacement kHtmlReplacements[] = {
    {.c = '&', .written = "&amp;"},  {.c = '<', .written = "&lt;"},
    {.c = '>', .written = "&gt;"},   {.c = '"', .written = "&quot;"},
    {.c = '\n', .written = "<br>"}, {.c = '\r', .written = ""},
};

std::string replaced(std::string_view text, std::span<const Replacement> replacements) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto hit = std::ranges::find(replacements, c, &Replacement::c);
    if (hit == replacements.end())
      out += c;
    else
      out += hit->written;
  }
  return out;
}

void appendUnit(std::string& out, char32_t unit) {
  out += "\\u";
  out += std::to_string(static_cast<int16_t>(static_cast<uint16_t>(unit)));
  out += '?';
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

std::string value(OutputModes mode, std::string_view value) {
  if (isRtf(mode)) return replaced(cleanValue(value), kRtfReplacements);
  if (mode == OM_HTML) return replaced(cleanValue(value), kHtmlReplacements);
  return std::string(value);
}

std::string title(OutputModes mode, std::string_view title) {
  std::string oneLine = cleanValue(title);
  std::erase(oneLine, '\r');
  for (char& c : oneLine)
    if (c == '\n') c = ' ';
  return value(mode, oneLine);
}

std::string rtfAscii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = utf8::next(text, pos);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x10000) {
      appendUnit(out, c);
    } else {
      const char32_t v = c - 0x10000;
      appendUnit(out, 0xD800 + (v >> 10));
      appendUnit(out, 0xDC00 + (v & 0x3FF));
    }
  }
  return out;
}

}  // namespace pc::engine::escaping
