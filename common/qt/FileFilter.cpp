/*
 * Splits a dialog's filter text into description and pattern pairs, and joins a chosen pair back
 * into one text with a NUL between.
 */
#include "FileFilter.h"

namespace pc {

std::vector<FileFilterPair> parseFileFilter(std::string_view filter) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : filter) {
    if (c == '|' || c == ':' || c == '\0') {
      parts.push_back(std::move(part));
      // A moved-from string has an unspecified value, so it is emptied before the next part grows.
      part.clear();
    } else {
      part += c;
    }
  }
  // The last part has no separator after it: "a|b|" gives "a", "b" and "".
  if (!filter.empty()) parts.push_back(std::move(part));

  std::vector<FileFilterPair> pairs;
  for (size_t i = 0; i < parts.size(); i += 2) {
    FileFilterPair pair{parts[i], i + 1 < parts.size() ? parts[i + 1] : std::string()};
    pairs.push_back(std::move(pair));
  }
  // A trailing separator leaves an empty pair behind; it names no file type.
  if (!pairs.empty() && pairs.back().description.empty() && pairs.back().patterns.empty())
    pairs.pop_back();
  return pairs;
}

std::string filterPairText(const std::vector<FileFilterPair>& pairs, int32_t index) {
  if (index < 1 || static_cast<size_t>(index) > pairs.size()) return {};
  const FileFilterPair& pair = pairs[static_cast<size_t>(index) - 1];
  std::string text = pair.description;
  text += '\0';
  text += pair.patterns;
  return text;
}

std::string trimAtNul(std::string_view text) {
  // Without a NUL, find gives npos and substr keeps the whole text.
  return std::string(text.substr(0, text.find('\0')));
}

}  // namespace pc
