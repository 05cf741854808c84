#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Checked.h"
#include "common/core/Error.h"
#include "common/core/Text.h"
#include "common/core/NoCaseIndex.h"
#include "engine/output/OutputErrors.h"

namespace pc::engine {

// The writer's font and style tables: items in the order they were added,
// fetched by key (compared without regard to case) or by 1-based position.
// A table only ever grows.
template <class T>
class KeyedCollection {
 public:
  // Adds a copy under `key`; a key already present raises 457 and adds nothing.
  void add(const std::string& key, const T& item) {
    if (index_.contains(key))
      raiseError(output_err::kDuplicateKey, {}, output_err::kDuplicateKeyText);
    items_.push_back(item);
    index_.emplace(key, items_.size() - 1);
  }

  // The item at 1-based `position`; subscript out of range (9) outside.
  const T& atPosition(int64_t position) const { return checkedAt(items_, position - 1); }

  // The item under `key`; invalid procedure call (5) when there is none.
  const T& byKey(std::string_view key) const {
    const auto it = index_.find(key);
    if (it == index_.end()) raiseError(err::InvalidCall);
    return items_[it->second];
  }

  bool contains(std::string_view key) const { return index_.contains(key); }
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  // The items in the order added.
  std::vector<T> items_;
  // Each key's place in items_.
  text::OwnedNoCaseIndex<size_t> index_;
};

}  // namespace pc::engine
