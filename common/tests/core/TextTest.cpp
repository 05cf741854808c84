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

// A secret is hidden where it stands as a whole, and only there, so a short
// password leaves the words around it readable.
TEST(TextHideWhole, HidesASecretOnlyWhereItStandsAsAWhole) {
  const struct {
    const char* text;
    const char* secret;
    const char* shown;
  } cases[] = {
      {"bad key abc for abc", "abc", "bad key *** for ***"},
      {"Could not find file '/data/hunter2/PENDATA.MDB'.", "hunter2",
       "Could not find file '/data/***/PENDATA.MDB'."},
      {"connecting with Driver=X;PWD=s3;UID=me", "s3", "connecting with Driver=X;PWD=***;UID=me"},
      {"Database engine error: stored query qGETEARNINGS failed", "e",
       "Database engine error: stored query qGETEARNINGS failed"},
      {"file e.mdb, then e", "e", "file ***.mdb, then ***"},
      {"/data/hunter2x/PENDATA.MDB", "hunter2", "/data/hunter2x/PENDATA.MDB"},
      {"caf\xc3\xa9 \xc3\xa9", "\xc3\xa9", "caf\xc3\xa9 ***"},
      {"a p;w}d b", "p;w}d", "a *** b"},
      {"x;pw", ";pw", "x***"},
      {"nothing here", "", "nothing here"},
  };
  for (const auto& c : cases) EXPECT_EQ(hideWhole(c.text, c.secret), c.shown) << c.text;
}

}  // namespace
}  // namespace pc::text
