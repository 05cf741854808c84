#include "common/core/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace pc::text {
namespace {

// Only ASCII letters change case: other bytes (UTF-8 parts, Latin-1
// letters) pass through as they are, whatever the process locale.
TEST(TextCase, UpperAndLowerFoldOnlyAsciiLetters) {
  const std::string mixed = "2.2.0 - dao/60(01 Mar 2024) \xC3\xA9\xE9z";
  EXPECT_EQ(upper(mixed), "2.2.0 - DAO/60(01 MAR 2024) \xC3\xA9\xE9Z");
  EXPECT_EQ(lower(mixed), "2.2.0 - dao/60(01 mar 2024) \xC3\xA9\xE9z");
  EXPECT_EQ(upper(""), "");
  EXPECT_TRUE(equalsNoCase(upper(mixed), lower(mixed)));
}

// Replaced text is never searched again, so a replacement that holds the
// searched text cannot loop or grow.
TEST(TextReplace, ReplacesLeftToRightWithoutRescanning) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
  };
  for (const Case& c : {
           Case{"Page <page> of <pagenum>", "<page>", "3", "Page 3 of <pagenum>"},
           Case{"aaa", "a", "aa", "aaaaaa"},
           Case{"%%%", "%%", "%", "%%"},
           Case{"no mark", "<b>", "{\\b ", "no mark"},
           Case{"", "x", "y", ""},
           Case{"abc", "", "y", "abc"},
       }) {
    EXPECT_EQ(replaceAll(c.text, c.from, c.to), c.expected) << c.text << " / " << c.from;
  }
}

}  // namespace
}  // namespace pc::text
