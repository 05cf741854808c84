#pragma once
#include <string>
#include <string_view>

#include "Export.h"

namespace pc::text {

// ASCII case folding: names, keys and sections compare this way.
PC_EXPORT std::string lower(std::string_view s);
PC_EXPORT std::string upper(std::string_view s);
PC_EXPORT bool equalsNoCase(std::string_view a, std::string_view b);
// Blanks (space and tab) removed from both ends.
PC_EXPORT std::string_view trim(std::string_view s);
// Every occurrence of `from` (not empty) replaced by `to`, left to right;
// replaced text is not searched again.
PC_EXPORT std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);

// `text` with every occurrence of `secret` that stands as a whole replaced
// by "***": an occurrence counts when no letter or digit (nor a byte of a
// non-ASCII character) touches it on either side. A password in a path
// ("/data/s3cret/x") or an item ("PWD=s3cret;") is hidden, while a
// one-letter password leaves the letters of every word alone. An empty
// secret hides nothing.
PC_EXPORT std::string hideWhole(std::string text, std::string_view secret);

// Orders text case-insensitively, for maps keyed by names.
struct PC_EXPORT LessNoCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

}  // namespace pc::text
