/*
 * Stores properties in a plain list searched from the front, which keeps the order of writing.
 */
#include "PropertyBag.h"

#include "common/core/Text.h"

namespace pc::controls {

void PropertyBag::write(std::string_view key, const Variant& value, const Variant& defaultValue) {
  if (value == defaultValue) return;
  for (auto& [k, v] : entries_) {
    if (text::equalsNoCase(k, key)) {
      // A repeated key keeps its place and its first spelling; only the value changes.
      v = value;
      return;
    }
  }
  entries_.emplace_back(std::string(key), value);
}

Variant PropertyBag::read(std::string_view key, const Variant& defaultValue) const {
  const Variant* value = find(key);
  return value ? *value : defaultValue;
}

bool PropertyBag::contains(std::string_view key) const { return find(key) != nullptr; }

// The pointer leads into the list, so a later write may invalidate it.
const Variant* PropertyBag::find(std::string_view key) const {
  for (const auto& [k, v] : entries_)
    if (text::equalsNoCase(k, key)) return &v;
  return nullptr;
}

}  // namespace pc::controls
