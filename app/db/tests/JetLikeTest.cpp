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
        // A character is a code point, not a byte.
        LikeCase{"\xC3\x89mile", "?mile", true}, LikeCase{"\xC3\x89mile", "??mile", false}));

TEST(JetLike, AnUnclosedListIsAnInvalidPattern) {
  EXPECT_EQ(jetLike("abc", "[abc"), std::nullopt);
  EXPECT_EQ(jetLike("abc", "a[b"), std::nullopt);
}

}  // namespace
}  // namespace pc::claimantdb
