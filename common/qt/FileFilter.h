#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// One entry of a dialog's file-type list: "Databases (*.mdb)" and "*.mdb".
// Patterns are separated by ";".
struct FileFilterPair {
  std::string description;
  std::string patterns;
  friend bool operator==(const FileFilterPair&, const FileFilterPair&) = default;
};

// The pairs of a filter text. Callers separate description from pattern and
// pair from pair with "|" or ":" alike, since both characters only ever
// separate ("Databases (*.mdb)|*.mdb:All files|*.*"). A description without
// a pattern gets an empty one.
std::vector<FileFilterPair> parseFileFilter(std::string_view filter);

// The pair at the 1-based index as description, NUL, patterns: what a dialog
// hands back as the chosen filter. "" when the index names no pair.
std::string filterPairText(const std::vector<FileFilterPair>& pairs, int32_t index);

// The text up to its first NUL.
std::string trimAtNul(std::string_view text);

}  // namespace pc
