#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "Export.h"

namespace pc::utf8 {

// The replacement character, for bytes that are not valid UTF-8.
inline constexpr char32_t kReplacement = 0xFFFD;

// The character that starts at text[pos], moving pos past it. A byte that
// starts no valid sequence (a stray continuation byte, a truncated, overlong
// or surrogate sequence, a value above U+10FFFF) gives U+FFFD and moves one
// byte on. pos must lie before the end of text.
PC_EXPORT char32_t next(std::string_view text, size_t& pos);

// Appends `c` (at most U+10FFFF) in UTF-8.
PC_EXPORT void append(std::string& out, char32_t c);

}  // namespace pc::utf8
