#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/core/Export.h"
#include "common/core/Variant.h"

namespace pc::controls {

// What a form keeps of a control's design-time properties: keys in the order
// the control writes them, each with a value. A value equal to its default is
// not written, and a missing key reads as its default. Keys compare without
// regard to case.
class PC_EXPORT PropertyBag {
 public:
  void write(std::string_view key, const Variant& value, const Variant& defaultValue);
  Variant read(std::string_view key, const Variant& defaultValue) const;
  bool contains(std::string_view key) const;

  // Key and value of every written property, in the order written.
  const std::vector<std::pair<std::string, Variant>>& entries() const { return entries_; }

 private:
  const Variant* find(std::string_view key) const;
  std::vector<std::pair<std::string, Variant>> entries_;
};

}  // namespace pc::controls
