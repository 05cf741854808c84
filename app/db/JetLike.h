#pragma once
#include <sqlite3.h>

#include <optional>
#include <string_view>

namespace pc::claimantdb {

// The message of a pattern that cannot be read.
inline constexpr std::string_view kInvalidPatternText = "Invalid pattern string";

// Whether `text` matches the Like pattern `pattern`, compared without regard
// to letter case (any letter, by Unicode's simple case folding): "*" any
// run of characters, "?" one character, "#" one digit, "[...]" one
// character of a list or range ("[a-c]", "[!0-9]"; "[*]" a literal "*").
// Characters are UTF-8 code points. Raises nothing; an unclosed "[" makes
// the pattern invalid (nullopt).
std::optional<bool> jetLike(std::string_view text, std::string_view pattern);

// Registers JETLIKE(text, pattern) on a connection: Null when either is
// Null, else 1 or 0; an invalid pattern is an SQL error. False when SQLite
// refused the function.
bool registerJetLike(sqlite3* db);

}  // namespace pc::claimantdb
