/*
 * Pins down how the probe reads command-line texts as typed values. The first tests call the
 * single-value parsers, which answer unreadable text with an empty optional, or in parseVariant's
 * case fall back to a string. The later ones go through parseArguments, which pairs each text with
 * the ArgSpec at the same position and throws a numbered Error instead.
 */
#include "tools/pcprobe/Arguments.h"

#include <gtest/gtest.h>

#include <array>

#include "common/core/Error.h"

namespace pc::probe {
namespace {

TEST(ProbeArguments, NumbersAreCLocaleAndWhole) {
  EXPECT_EQ(parseNumber("2.345"), 2.345);
  EXPECT_EQ(parseNumber("-2.5"), -2.5);
  EXPECT_EQ(parseNumber("1e3"), 1000.0);
  // The whole text must be a finite number, with no spaces, thousands separators or trailing
  // characters. "1e999" is refused here because it exceeds the range of a double; parseArguments
  // reports that same text as Overflow.
  for (const char* bad : {"", "abc", "2,5", "1,000", " 1", "1 ", "2.5x", "inf", "nan", "1e999"})
    EXPECT_FALSE(parseNumber(bad).has_value()) << '"' << bad << '"';
}

TEST(ProbeArguments, Booleans) {
  // True is -1 in numeric form, so "1" is refused below rather than read as true.
  for (const char* yes : {"True", "true", "TRUE", "-1"}) EXPECT_EQ(parseBoolean(yes), true) << yes;
  for (const char* no : {"False", "false", "0"}) EXPECT_EQ(parseBoolean(no), false) << no;
  for (const char* bad : {"1", "yes", "", "T"}) EXPECT_FALSE(parseBoolean(bad).has_value()) << bad;
}

TEST(ProbeArguments, VariantsTakeTheTypeTheTextShows) {
  EXPECT_TRUE(parseVariant("<empty>").isEmpty());
  EXPECT_TRUE(parseVariant("<null>").isNull());
  EXPECT_EQ(parseVariant("2.5"), Variant(2.5));
  EXPECT_EQ(parseVariant("2001-04-05"), Variant(Date::fromYmd(2001, 4, 5)));
  EXPECT_EQ(parseVariant("true"), Variant(true));
  EXPECT_EQ(parseVariant("abc"), Variant("abc"));
}

TEST(ProbeArguments, EachTextIsReadAsItsDeclaredType) {
  const std::array<ArgSpec, 5> specs{{{"TheDate", ArgType::Date},
                                      {"Value", ArgType::Double},
                                      {"Places", ArgType::Integer},
                                      {"Mode", ArgType::Long},
                                      {"Strike", ArgType::Boolean}}};
  const std::array<std::string, 5> texts{"2000-02-29", "0.125", "-3", "100000", "False"};
  const auto values = parseArguments(specs, texts);
  // Stops the test on a wrong count, since the lines below index all five values.
  ASSERT_EQ(values.size(), 5u);
  EXPECT_EQ(values[0], Variant(Date::fromYmd(2000, 2, 29)));
  EXPECT_EQ(values[1], Variant(0.125));
  // The explicit widths matter: Integer must come back as 16 bits and Long as 32, and 100000 would
  // not fit the former.
  EXPECT_EQ(values[2], Variant(int16_t{-3}));
  EXPECT_EQ(values[3], Variant(int32_t{100000}));
  EXPECT_EQ(values[4], Variant(false));
}

// What cannot be read is a numbered error that names the argument.
TEST(ProbeArguments, UnreadableTextIsANumberedErrorNamingTheArgument) {
  const struct {
    ArgType type;
    const char* text;
    int32_t number;
  } cases[] = {
      {ArgType::Date, "2001-02-29", err::TypeMismatch}, {ArgType::Date, "05/04/2001", err::TypeMismatch},
      {ArgType::Date, "", err::TypeMismatch},           {ArgType::Double, "2,5", err::TypeMismatch},
      {ArgType::Double, "1e999", err::Overflow},        {ArgType::Integer, "2.5", err::TypeMismatch},
      {ArgType::Integer, "32768", err::Overflow},       {ArgType::Integer, "-32769", err::Overflow},
      {ArgType::Long, "2147483648", err::Overflow},     {ArgType::Long, "99999999999999999999", err::Overflow},
      {ArgType::Boolean, "yes", err::TypeMismatch},
  };
  // Each case runs alone under the made-up name "Victim", so finding that name in the description
  // shows that it came from the spec. The offending text must appear there too, in double quotes,
  // even when it is empty.
  for (const auto& c : cases) {
    const std::array<ArgSpec, 1> specs{{{"Victim", c.type}}};
    const std::array<std::string, 1> texts{c.text};
    try {
      parseArguments(specs, texts);
      ADD_FAILURE() << "no error for \"" << c.text << '"';
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), c.number) << c.text;
      EXPECT_NE(e.description().find("Victim"), std::string::npos) << e.description();
      EXPECT_NE(e.description().find(std::string('"' + std::string(c.text) + '"')),
                std::string::npos)
          << e.description();
    }
  }
  // The largest Integer is still accepted, the counterpart of the 32768 case that overflows above.
  EXPECT_EQ(parseArguments(std::array<ArgSpec, 1>{{{"Places", ArgType::Integer}}},
                           std::array<std::string, 1>{"32767"})[0],
            Variant(int16_t{32767}));
}

}  // namespace
}  // namespace pc::probe
