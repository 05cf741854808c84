#pragma once

namespace pc::claimantdb {

// foldCase for a character beyond ASCII.
char32_t foldBeyondAscii(char32_t c);

// A character as Unicode's simple case folding gives it (the one-character
// mappings, statuses C and S): every letter that has a case, not only A-Z,
// so "\u00D3" and "\u00F3" (O and o with an acute) fold alike. A character
// without a folding comes back unchanged.
inline char32_t foldCase(char32_t c) {
  // Plain letters, the usual case, without a call or a search.
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
  return foldBeyondAscii(c);
}

}  // namespace pc::claimantdb
