/*
 * Implements the Like matching that SQL calls as JETLIKE. jetLikeFunction takes the arguments from
 * SQLite and calls jetLike, which decodes both texts to code points, turns the pattern into tokens
 * and matches them against the text. Case is ignored by folding both sides: the pattern when it is
 * parsed, the text as each character is compared. An unreadable pattern travels back as nullopt
 * and becomes an SQL error.
 */
#include "app/db/JetLike.h"

#include <string>
#include <vector>

#include "app/db/CaseFolding.h"

namespace pc::claimantdb {
namespace {

// The code points of UTF-8 text; a broken sequence gives its bytes one by one.
std::u32string codePoints(std::string_view text) {
  std::u32string result;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length, and 0 marks a byte that cannot start
    // one. For the bytes C3 A9 the length is 2, the lead keeps its low five bits (3), and the next
    // byte adds 29 hex: 3 * 64 + 41 = 233, the code point E9.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    bool whole = length > 0 && i + length <= text.size();
    char32_t cp = length == 1 ? lead : lead & (0x7f >> length);
    for (int k = 1; whole && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      whole = (next & 0xc0) == 0x80;
      cp = (cp << 6) | (next & 0x3f);
    }
    if (!whole) {
      // Only the lead byte is consumed, so decoding resumes at the very next byte and a valid
      // character after a broken one is still found.
      result.push_back(lead);
      ++i;
      continue;
    }
    result.push_back(cp);
    i += length;
  }
  return result;
}

// One element of a pattern: it matches one character, or (Any) any run.
struct Token {
  enum Kind { Any, One, Digit, Literal, Class } kind;
  // Stored already folded, since matches() folds only the text's character.
  char32_t literal = 0;
  std::vector<std::pair<char32_t, char32_t>> ranges{};  // of a Class, folded
  bool negated = false;

  bool matches(char32_t c) const {
    switch (kind) {
      case One: return true;
      case Digit: return c >= '0' && c <= '9';
      case Literal: return foldCase(c) == literal;
      case Class: {
        const char32_t f = foldCase(c);
        bool inside = false;
        for (const auto& [low, high] : ranges) inside = inside || (f >= low && f <= high);
        return inside != negated;
      }
      case Any: return true;
    }
    return false;
  }
};

// Gives nullopt for a "[" without a closing "]"; an empty pattern gives no tokens and matches only
// empty text.
std::optional<std::vector<Token>> tokens(const std::u32string& pattern) {
  std::vector<Token> result;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char32_t c = pattern[i];
    if (c == '*') result.push_back({Token::Any});
    else if (c == '?') result.push_back({Token::One});
    else if (c == '#') result.push_back({Token::Digit});
    else if (c != '[') result.push_back({Token::Literal, foldCase(c)});
    else {
      const size_t close = pattern.find(U']', i + 1);
      if (close == std::u32string::npos) return std::nullopt;
      Token set{Token::Class};
      size_t k = i + 1;
      if (k < close && pattern[k] == '!') {
        set.negated = true;
        ++k;
      }
      for (; k < close; ++k) {
        // A "-" makes a range only with a character after it inside the brackets: "[A-C]" becomes
        // a to c and matches "B", while "[a-]" lists "a" and "-" themselves.
        if (k + 2 < close && pattern[k + 1] == '-') {
          set.ranges.emplace_back(foldCase(pattern[k]), foldCase(pattern[k + 2]));
          k += 2;
        } else {
          set.ranges.emplace_back(foldCase(pattern[k]), foldCase(pattern[k]));
        }
      }
      // "[]" stands for nothing and matches no character of its own.
      if (close > i + 1) result.push_back(std::move(set));
      // Continues after the "]", which the loop's own increment steps over.
      i = close;
    }
  }
  return result;
}

void jetLikeFunction(sqlite3_context* context, int, sqlite3_value** args) {
  // A Null on either side gives Null, which a WHERE clause does not accept as true; the stored
  // queries therefore test for Null or use ifnull.
  if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  const auto text = [](sqlite3_value* v) {
    // The text is fetched before its length, because fetching may convert the value and change the
    // byte count.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return std::string_view(bytes ? bytes : "", static_cast<size_t>(sqlite3_value_bytes(v)));
  };
  const auto result = jetLike(text(args[0]), text(args[1]));
  if (!result) {
    sqlite3_result_error(context, kInvalidPatternText.data(), static_cast<int>(kInvalidPatternText.size()));
    return;
  }
  sqlite3_result_int(context, *result ? 1 : 0);
}

}  // namespace

std::optional<bool> jetLike(std::string_view text, std::string_view pattern) {
  const auto parsed = tokens(codePoints(pattern));
  if (!parsed) return std::nullopt;
  const std::vector<Token>& p = *parsed;
  const std::u32string s = codePoints(text);
  // Greedy match with one step back to the last "*": every other token
  // matches exactly one character, so this finds a match whenever one exists.
  size_t si = 0, pi = 0, starP = std::u32string::npos, starS = 0;
  // With "*ab" against "aab", the star first takes nothing, "a" matches and "b" fails on the
  // second "a". The star then takes one character, and "ab" matches from position 1.
  while (si < s.size()) {
    if (pi < p.size() && p[pi].kind == Token::Any) {
      starP = pi++;
      starS = si;
    } else if (pi < p.size() && p[pi].matches(s[si])) {
      ++pi;
      ++si;
    } else if (starP != std::u32string::npos) {
      pi = starP + 1;
      si = ++starS;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi].kind == Token::Any) ++pi;
  // Tokens left over after any trailing stars still need a character, so the match fails.
  return pi == p.size();
}

// Must run on each connection whose SQL uses JETLIKE, as SQLite registers functions per
// connection. The deterministic flag requires that equal arguments give equal results, so jetLike
// must not come to depend on outside state.
bool registerJetLike(sqlite3* db) {
  return sqlite3_create_function_v2(db, "JETLIKE", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                    jetLikeFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace pc::claimantdb
