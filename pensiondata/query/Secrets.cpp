#include "pensiondata/query/Secrets.h"

#include "common/core/Text.h"

namespace pc::pensiondata {
namespace {

bool isPasswordKey(std::string_view key) {
  const std::string k = text::lower(text::trim(key));
  return k == "pwd" || k.ends_with("password");
}

}  // namespace

std::string maskConnectionString(std::string_view connection) {
  std::string out;
  size_t pos = 0;
  while (pos < connection.size()) {
    // One item: key '=' value up to ';', where a value in braces may hold ';'.
    const size_t eq = connection.find('=', pos);
    const size_t semi = connection.find(';', pos);
    if (eq == std::string_view::npos || (semi != std::string_view::npos && semi < eq)) {
      const size_t end = semi == std::string_view::npos ? connection.size() : semi + 1;
      out.append(connection.substr(pos, end - pos));
      pos = end;
      continue;
    }
    size_t valueStart = eq + 1;
    while (valueStart < connection.size() && connection[valueStart] == ' ') ++valueStart;
    size_t valueEnd;
    if (valueStart < connection.size() && connection[valueStart] == '{') {
      // Inside braces "}}" stands for "}"; a single "}" closes the value.
      size_t close = valueStart + 1;
      while (close < connection.size()) {
        if (connection[close] == '}') {
          if (close + 1 < connection.size() && connection[close + 1] == '}') {
            close += 2;
            continue;
          }
          break;
        }
        ++close;
      }
      const size_t next = connection.find(';', close);
      valueEnd = next == std::string_view::npos ? connection.size() : next;
    } else {
      valueEnd = semi == std::string_view::npos ? connection.size() : semi;
    }
    const std::string_view key = connection.substr(pos, eq - pos);
    out.append(connection.substr(pos, eq + 1 - pos));
    if (isPasswordKey(key))
      out.append("***");
    else
      out.append(connection.substr(eq + 1, valueEnd - eq - 1));
    if (valueEnd < connection.size()) out.push_back(';');
    pos = valueEnd + 1;
  }
  return out;
}

std::string withoutSecret(std::string text, std::string_view password) {
  if (password.empty()) return text;
  for (size_t at = text.find(password); at != std::string::npos;
       at = text.find(password, at + 3))
    text.replace(at, password.size(), "***");
  return text;
}

}  // namespace pc::pensiondata
