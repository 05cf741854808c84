#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Text.h"

namespace pc::probe {

// Helpers for a command's table of entries that each have a `name`.

// The names in table order with the separator between them, for usage
// lines: "A, B, C" by default.
template <class Table>
std::string namesOf(const Table& table, std::string_view separator = ", ") {
  std::string list;
  for (const auto& entry : table) {
    if (!list.empty()) list += separator;
    list += entry.name;
  }
  return list;
}

// The entry of that name, without regard to case; nullptr when there is none.
template <class Entry>
const Entry* findByName(const std::vector<Entry>& table, std::string_view name) {
  const auto it = std::find_if(table.begin(), table.end(), [&](const Entry& entry) {
    return text::equalsNoCase(entry.name, name);
  });
  return it == table.end() ? nullptr : &*it;
}

}  // namespace pc::probe
