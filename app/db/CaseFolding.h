#pragma once

namespace pc::claimantdb {

// A character as Unicode's simple case folding gives it (the one-character
// mappings, statuses C and S): every letter that has a case, not only A-Z,
// so "Ó" and "ó" fold alike. A character without a folding comes back
// unchanged.
char32_t foldCase(char32_t c);

}  // namespace pc::claimantdb
