/*
 * Compares, trims and replaces text byte by byte, folding ASCII letters only, so no locale matters
 * and the bytes of non-ASCII characters keep their values. The comparisons fold as they go and
 * build no lowered copies. The view trim returns points into its argument's storage, which must
 * outlive it.
 */
#include "Text.h"

#include <algorithm>

namespace pc::text {
namespace {
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char foldUp(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), fold);
  return out;
}

std::string upper(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), foldUp);
  return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return fold(x) == fold(y); });
}

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

namespace {
bool joinsWord(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}
}  // namespace

std::string hideWhole(std::string text, std::string_view secret) {
  if (secret.empty()) return text;
  constexpr std::string_view kMask = "***";
  size_t at = text.find(secret);
  while (at != std::string::npos) {
    const size_t after = at + secret.size();
    // A secret that starts or ends with a separator stands apart on that side.
    const bool whole =
        (at == 0 || !joinsWord(text[at - 1]) || !joinsWord(secret.front())) &&
        (after == text.size() || !joinsWord(text[after]) || !joinsWord(secret.back()));
    if (whole) {
      text.replace(at, secret.size(), kMask);
      // The search resumes behind the mask; a secret such as "*" would otherwise be found in the
      // mask again without end.
      at = text.find(secret, at + kMask.size());
    } else {
      // One byte on, not a whole secret, since occurrences may overlap: in "ba-a-a" the secret
      // "a-a" is rejected at 1 because of the b, but stands whole at 3.
      at = text.find(secret, at + 1);
    }
  }
  return text;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(s.size());
  size_t start = 0;
  // An empty `from` skips the loop, which would otherwise never advance. Replacing "aa" by "b" in
  // "aaa" gives "ba".
  for (size_t hit; !from.empty() && (hit = s.find(from, start)) != std::string_view::npos;
       start = hit + from.size()) {
    out += s.substr(start, hit - start);
    out += to;
  }
  out += s.substr(start);
  return out;
}

bool LessNoCase::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return fold(x) < fold(y); });
}

}  // namespace pc::text
