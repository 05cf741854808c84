#include <gtest/gtest.h>

#include "app/db/JetLike.h"

namespace pc::claimantdb {
namespace {

struct LikeCase {
  const char* text;
  const char* pattern;
  bool matches;
};

class JetLikeMatch : public ::testing::TestWithParam<LikeCase> {};

TEST_P(JetLikeMatch, FollowsTheLikeRules) {
  const LikeCase& c = GetParam();
  EXPECT_EQ(jetLike(c.text, c.pattern), std::optional<bool>(c.matches)) << c.text << " Like " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, JetLikeMatch,
    ::testing::Values(
        // "*" is any run, in any case of letters.
        LikeCase{"Smith", "sm*", true}, LikeCase{"SMYTHE", "sm*", true}, LikeCase{"Osmond", "sm*", false},
        LikeCase{"", "*", true}, LikeCase{"abcbd", "a*b*d", true}, LikeCase{"abcbe", "a*b*d", false},
        // "?" one character, "#" one digit.
        LikeCase{"abc", "a?c", true}, LikeCase{"ac", "a?c", false}, LikeCase{"15", "1#", true},
        LikeCase{"1", "1#", false}, LikeCase{"1a", "1#", false}, LikeCase{"150", "1#", false},
        // Lists and ranges, negated with "!"; a bracket makes a wildcard literal.
        LikeCase{"b", "[a-c]", true}, LikeCase{"B", "[a-c]", true}, LikeCase{"d", "[!a-c]", true},
        LikeCase{"b", "[!a-c]", false}, LikeCase{"*x", "[*]x", true}, LikeCase{"ax", "[*]x", false},
        LikeCase{"No#1", "No[#]1", true}, LikeCase{"No#1", "No#1", false},
        // Without wildcards a pattern is the text itself; quotes are characters.
        LikeCase{"O'Brien", "o'brien", true}, LikeCase{"x%y", "x%y", true}, LikeCase{"xzy", "x%y", false},
        // Every letter that has a case folds, not only A-Z: Latin, Greek
        // (both small sigmas), Cyrillic, in lists too; a plain letter is not
        // its accented one, and folding is one character for one (ß is not ss).
        LikeCase{"\xC3\x93'Brien", "\xC3\xB3*", true}, LikeCase{"\xC3\xB3'brien", "\xC3\x93'BRIEN", true},
        LikeCase{"\xC3\x93'Brien", "o*", false}, LikeCase{"\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3", "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82", true},
        LikeCase{"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "\xD0\xB8\xD0\x92*", true},
        LikeCase{"\xC3\x89", "[\xC3\xA9]", true}, LikeCase{"\xE1\xBA\x9E", "\xC3\x9F", true},
        LikeCase{"ss", "\xC3\x9F", false},
        // A character is a code point, not a byte.
        LikeCase{"\xC3\x89mile", "?mile", true}, LikeCase{"\xC3\x89mile", "??mile", false}));

TEST(JetLike, AnUnclosedListIsAnInvalidPattern) {
  EXPECT_EQ(jetLike("abc", "[abc"), std::nullopt);
  EXPECT_EQ(jetLike("abc", "a[b"), std::nullopt);
}

}  // namespace
}  // namespace pc::claimantdb
