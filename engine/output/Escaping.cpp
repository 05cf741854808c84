#include "engine/output/Escaping.h"

#include "common/core/Utf8.h"

namespace pc::engine::escaping {
namespace {

std::string rtfValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '{': out += "\\{"; break;
      case '}': out += "\\}"; break;
      case '\n': out += "\\par "; break;
      case '\t': out += "\\tab "; break;
      case '\r': break;
      default: out += c;
    }
  }
  return out;
}

std::string htmlValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\n': out += "<br>"; break;
      case '\r': break;
      default: out += c;
    }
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
  if (isRtf(mode)) return rtfValue(cleanValue(value));
  if (mode == OM_HTML) return htmlValue(cleanValue(value));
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
