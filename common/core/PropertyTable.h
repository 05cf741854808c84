#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Error.h"
#include "Export.h"
#include "Text.h"
#include "Variant.h"

namespace pc {

// An object whose properties can be read and written by name (statement
// tags, model parameters, writer fonts and styles, test-run columns).
class PC_EXPORT Dispatchable {
 public:
  virtual ~Dispatchable() = default;
  // Unknown names raise 438.
  virtual Variant getProperty(std::string_view name) const = 0;
  virtual void setProperty(std::string_view name, const Variant& value) = 0;
};

// A class's by-name table: built once from the class's declaration list, so
// the table and the class cannot drift. Names compare case-insensitively.
template <class T>
class PropertyTable {
 public:
  struct Entry {
    std::string_view name;
    Variant (*get)(const T&) = nullptr;
    void (*set)(T&, const Variant&) = nullptr;
  };

  explicit PropertyTable(std::vector<Entry> entries) : entries_(std::move(entries)) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (!index_.emplace(entries_[i].name, i).second)
        throw std::logic_error("duplicate property " + std::string(entries_[i].name));
    }
  }

  // Declaration order.
  const std::vector<Entry>& entries() const { return entries_; }
  bool contains(std::string_view name) const { return index_.count(name) != 0; }

  Variant get(const T& object, std::string_view name) const {
    const Entry& e = find(name);
    if (!e.get) raiseError(err::NoSuchMember, name);
    return e.get(object);
  }

  void set(T& object, std::string_view name, const Variant& value) const {
    const Entry& e = find(name);
    if (!e.set) raiseError(err::NoSuchMember, name);
    e.set(object, value);
  }

 private:
  const Entry& find(std::string_view name) const {
    const auto it = index_.find(name);
    if (it == index_.end()) raiseError(err::NoSuchMember, name);
    return entries_[it->second];
  }

  std::vector<Entry> entries_;
  std::map<std::string_view, size_t, text::LessNoCase> index_;
};

}  // namespace pc
