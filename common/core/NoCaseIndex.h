#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/core/Text.h"

namespace pc::text {

// A hash of a name that ignores the case of ASCII letters, as equalsNoCase
// compares: for names read so often (a statement reads its values by name
// hundreds of times) that a case-blind walk down an ordered map shows.
struct HashNoCase {
  using is_transparent = void;
  size_t operator()(std::string_view name) const {
    // FNV-1a over the letters folded to lower case.
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
      const auto byte = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      hash = (hash ^ byte) * 1099511628211ULL;
    }
    return static_cast<size_t>(hash);
  }
};

struct EqualNoCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return equalsNoCase(a, b); }
};

// Names (held elsewhere, for as long as the index) to `T`, found without
// regard to case.
template <class T>
using NoCaseIndex = std::unordered_map<std::string_view, T, HashNoCase, EqualNoCase>;

// The same with names of its own.
template <class T>
using OwnedNoCaseIndex = std::unordered_map<std::string, T, HashNoCase, EqualNoCase>;

}  // namespace pc::text
