/*
 * Decodes byte strings to code points, good and bad bytes alike, and encodes code points to see
 * them come back unchanged.
 */
#include "common/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pc::utf8 {
namespace {

std::vector<char32_t> decoded(std::string_view text) {
  std::vector<char32_t> out;
  // next moves pos itself, so the loop ends only because even a bad byte advances it.
  for (size_t pos = 0; pos < text.size();) out.push_back(next(text, pos));
  return out;
}

// Every byte that starts no valid sequence stands for one U+FFFD, so a
// reader never loses the text after it.
TEST(Utf8, DecodesValidTextAndReplacesEachBadByte) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<char32_t> chars;
  };
  // A cut sequence gives one replacement for each byte, so E2 82 at the end gives two. The
  // literals split before a and b stop the hex escape from swallowing those letters as further
  // digits.
  for (const Case& c : {
           Case{"ASCII and NUL", std::string("a\0b", 3), {'a', 0, 'b'}},
           Case{"two, three and four bytes", "\xC2\xA3\xE2\x82\xAC\xF0\x9F\x98\x80", {0xA3, 0x20AC, 0x1F600}},
           Case{"stray continuation", "\x80" "a", {kReplacement, 'a'}},
           Case{"truncated at the end", "a\xE2\x82", {'a', kReplacement, kReplacement}},
           Case{"cut short by ASCII", "\xC3" "b", {kReplacement, 'b'}},
           Case{"overlong", "\xC0\x80", {kReplacement, kReplacement}},
           Case{"surrogate", "\xED\xA0\x80", {kReplacement, kReplacement, kReplacement}},
           Case{"beyond U+10FFFF", "\xF4\x90\x80\x80", {kReplacement, kReplacement, kReplacement, kReplacement}},
           Case{"invalid lead", "\xFF\xFE", {kReplacement, kReplacement}},
       }) {
    EXPECT_EQ(decoded(c.bytes), c.chars) << c.what;
  }
}

TEST(Utf8, EncodesWhatItDecodes) {
  // Values either side of each change in encoded length: 7F and 80, 7FF and 800, FFFD and 10000,
  // then the last code point.
  for (const char32_t c : {char32_t{0}, char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF},
                           char32_t{0x800}, char32_t{0xFFFD}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
    std::string bytes;
    append(bytes, c);
    EXPECT_EQ(decoded(bytes), std::vector<char32_t>{c}) << static_cast<uint32_t>(c);
  }
}

}  // namespace
}  // namespace pc::utf8
