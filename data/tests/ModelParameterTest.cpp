/*
 * Checks the model parameters in the sample database against a table of names and kinds, then
 * checks selected values against each other and against fixed limits. The table drives the tests
 * of completeness, type and order. The later tests fetch single parameters by name through small
 * helpers that convert the value and throw when it has the wrong type, so a bad value ends that
 * test at once. The rows of the list are read once and shared, and nothing changes them, so the
 * tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "PendataDatabase.h"

// The model parameters: every settable parameter of the engine's parameter
// object, once, with a value of its type, and values that agree with the
// scheme rules that read them.
namespace pc::pendata {
namespace {

// Selects the check that problem() applies. The stored value alone does not tell the kind: a Date
// is held as text like a Text, and a Boolean as an integer like an Integer.
enum class Kind { Date, Double, Integer, Boolean, Text };

struct Declared {
  const char* name;
  Kind kind;
};

// In the engine's declaration order.
const std::vector<Declared>& declaredParameters() {
  // Both the order and the spelling are compared with the rows of qLISTPARMS, so a new parameter
  // belongs at its place in that list and not simply at the end.
  static const std::vector<Declared> all = {
      {"BCSSSPRE90TDATE", Kind::Date},
      {"BCSSSENHANCE1DATE", Kind::Date},
      {"BCSSSENHANCE2DATE", Kind::Date},
      {"BCSSSENHANCE3DATE", Kind::Date},
      {"BCSSSBONUS1DATE", Kind::Date},
      {"BCSSSBONUS2DATE", Kind::Date},
      {"BCSSSBONUS3DATE", Kind::Date},
      {"BCSSSBONUS4DATE", Kind::Date},
      {"BCSSSERDATE", Kind::Date},
      {"SERVICEPERIOD1END", Kind::Date},
      {"SERVICEPERIOD2START", Kind::Date},
      {"SERVICEPERIOD2END", Kind::Date},
      {"SERVICEPERIOD3START", Kind::Date},
      {"SERVICEPERIOD3END", Kind::Date},
      {"SERVICEPERIOD4START", Kind::Date},
      {"SERVICESHOULDER1", Kind::Date},
      {"SPPSHOULDER", Kind::Date},
      {"ENHANCE1DATE", Kind::Date},
      {"ENHANCE2DATE", Kind::Date},
      {"PI1DATE", Kind::Date},
      {"DEF_STRIKESTART", Kind::Date},
      {"DEF_STRIKEEND", Kind::Date},
      {"DI1YEAR", Kind::Integer},
      {"DI2YEAR", Kind::Integer},
      {"DI3YEAR", Kind::Integer},
      {"DEF_STRIKE", Kind::Boolean},
      {"DEF_CLAIMANTISMALE", Kind::Boolean},
      {"VERSION", Kind::Text},
      {"DISCOUNTRATE", Kind::Double},
      {"P1MULTIPLIER", Kind::Double},
      {"P2MULTIPLIER", Kind::Double},
      {"P3MULTIPLIER", Kind::Double},
      {"S6MULTIPLIER", Kind::Double},
      {"S8MULTIPLIER", Kind::Double},
      {"AVGTAXRATE", Kind::Double},
      {"IMLMULTIPLIER", Kind::Double},
      {"SERPSSTARTDATE", Kind::Date},
      {"SERPSSHOULDER", Kind::Date},
      {"SERPSSHOULDER2", Kind::Date},
      {"PRE75SPOUSEPART", Kind::Double},
      {"POST75SPOUSEPART", Kind::Double},
      {"DECEASEDSHOULDER", Kind::Date},
      {"MAXEDOL", Kind::Date},
      {"INTEREST", Kind::Double},
      {"INTERESTSCOTLAND", Kind::Double},
      {"BASEDATE", Kind::Date},
      {"AVGSPOUSEAGEDIFF", Kind::Double},
      {"STATEPENSIONAGE", Kind::Integer},
      {"OGDENLIST", Kind::Text},
      {"MINDOE", Kind::Date},
      {"MINDOEB", Kind::Date},
      {"CURRENTOGDENVER", Kind::Text},
      {"MAXAGE", Kind::Integer},
      {"BCSSSGRADE", Kind::Text},
      {"BCSSSTRANGRADE", Kind::Text},
      {"BCSSSTRANMULT", Kind::Double},
      {"BCSSSTRANDIV", Kind::Double},
      {"BCSSSLSMULT", Kind::Double},
      {"BCSSSARRAYSTART", Kind::Integer},
      {"BCSSSRLPFDATE1", Kind::Date},
      {"BCSSSRLPFDATE2", Kind::Date},
      {"BCSSSRLPFDATE3", Kind::Date},
      {"SPLIST", Kind::Text},
      {"MINBIRTHDATE", Kind::Date},
      {"MAXBIRTHDATE", Kind::Date},
      {"MINDEATHDATE", Kind::Date},
      {"MINDEATHAGE", Kind::Integer},
      {"MINMPSAGE", Kind::Integer},
      {"MINBCSSSAGE", Kind::Integer},
      {"MINSERPSAGE", Kind::Integer},
      {"MAXSPOUSEAGEDIFF", Kind::Integer},
      {"MINSPOUSEAGE", Kind::Integer},
      {"BCSSSRFLSHOULDER", Kind::Date},
      {"SUPPORTEMAIL", Kind::Text},
      {"SUPPORTURL", Kind::Text},
      {"BCSSSLUMPSUMDATE", Kind::Date},
      {"MPSLUMPSUMDATE", Kind::Date},
      {"LUMPSUMCHECK", Kind::Boolean},
      {"NRDIHRDATE1", Kind::Date},
      {"NRDIHRDATE2", Kind::Date},
      {"S2PWARNING", Kind::Boolean},
      {"MPSLIVE", Kind::Boolean},
      {"MPSDECEASED", Kind::Boolean},
      {"BCSSSLIVE", Kind::Boolean},
      {"BCSSSDECEASED", Kind::Boolean},
      {"VERSIONDATE", Kind::Date},
      {"MPSSPOUSEAPPROX", Kind::Boolean},
      {"NEXTDATADATE", Kind::Date},
      {"SPOUSEDODASSUME", Kind::Boolean},
      {"BCSSSGRADES", Kind::Text},
      {"EXPECTSTRIKETEXT", Kind::Text},
      {"SUPPORTDATAURL", Kind::Text},
      {"S2PDATE", Kind::Date},
      {"EDODBLOCK", Kind::Boolean},
      {"DEFAULTLASTEMPLOYER", Kind::Integer},
  };
  return all;
}

// Kept for the tests that walk the list row by row. value() below does not use these rows;
// modelParameter holds its own copy of the same result.
const Rows& parameterRows() {
  static const Rows rows = sampleDatabase().run("qLISTPARMS");
  return rows;
}

Value value(std::string_view name) { return modelParameter(name); }

// Throws with the parameter's name when the value is not an ISO date, so the comparisons further
// down work on real dates only.
Date date(std::string_view name) {
  const auto d = isoDate(value(name));
  if (!d) throw std::invalid_argument(std::string(name) + " is no date");
  return *d;
}

// An integer is widened to double, which is why MAXAGE, declared as an Integer, can be read this
// way. Null or text makes value() throw.
double real(std::string_view name) { return number(value(name)).value(); }
std::string words(std::string_view name) { return text(value(name)).value(); }

// The problem with a value of that kind, or "" when there is none.
std::string problem(const Value& v, Kind kind) {
  switch (kind) {
    case Kind::Date: return isoDate(v) ? "" : "not an ISO date";
    // Integers pass as well, since number() widens them; infinity and NaN do not.
    case Kind::Double: return number(v) && std::isfinite(*number(v)) ? "" : "not a number";
    case Kind::Integer: {
      // Looks at the stored type, so 60.0 held as floating point fails although it is whole. The
      // range then lets 32767 through and stops 32768.
      const auto n = std::get_if<int64_t>(&v);
      return n && *n >= -32768 && *n <= 32767 ? "" : "not a 16-bit integer";
    }
    case Kind::Boolean: {
      const auto n = std::get_if<int64_t>(&v);
      // True is -1 in this data, so a stored 1 is rejected.
      return n && (*n == -1 || *n == 0) ? "" : "not -1 or 0";
    }
    case Kind::Text: return text(v) ? "" : "not text";
  }
  // Reached only by a value outside the enumeration, as each case above returns.
  return "unknown kind";
}

TEST(ModelParameters, EveryParameterIsGivenOnceWithAValueOfItsType) {
  const Rows& rows = parameterRows();
  ASSERT_EQ(rows.size(), declaredParameters().size());
  // Ignores case, so a name listed twice in different spellings counts as 2 and not as two
  // separate names.
  std::map<std::string, int, text::LessNoCase> seen;
  for (size_t r = 0; r < rows.size(); ++r) ++seen[*text(rows.at(r, "ParmName"))];
  for (const auto& [name, kind] : declaredParameters()) {
    SCOPED_TRACE(name);
    // A missing name counts 0, because the map creates the entry on access. The declared names are
    // distinct, so with equal sizes and a count of 1 for each there is no room for an undeclared
    // row.
    EXPECT_EQ(seen[name], 1);
    EXPECT_EQ(problem(value(name), kind), "") << describe(value(name));
  }
}

TEST(ModelParameters, AreListedInDeclarationOrder) {
  const Rows& rows = parameterRows();
  // Stops at the end of the shorter list; a difference in length is reported by the test above.
  // Unlike the lookup by name, this comparison is case-sensitive.
  for (size_t r = 0; r < rows.size() && r < declaredParameters().size(); ++r)
    EXPECT_EQ(*text(rows.at(r, "ParmName")), declaredParameters()[r].name);
}

TEST(ModelParameters, VersionIsAtLeastTheOldestTheEngineTakes) {
  EXPECT_GE(std::stod(words("VERSION")), 51.0);
  // stod stops at the first character that does not belong to the number, so a version followed by
  // a bracketed date would pass the check above.
  EXPECT_EQ(words("VERSION").find('('), std::string::npos) << "the version date is a parameter of its own";
  EXPECT_LT(date("VERSIONDATE"), date("NEXTDATADATE"));
}

TEST(ModelParameters, StrikeDatesAreThoseOfThe1984Strike) {
  EXPECT_EQ(date("DEF_STRIKESTART").year(), 1984);
  EXPECT_EQ(date("DEF_STRIKEEND").year(), 1985);
  EXPECT_LT(date("DEF_STRIKESTART"), date("DEF_STRIKEEND"));
}

TEST(ModelParameters, KeyDatesFollowOneAnother) {
  // Each chain must rise strictly, so equal neighbours fail. Comparing neighbours is enough to
  // order a whole chain: the seven service dates need six comparisons.
  const std::vector<std::vector<const char*>> ascending = {
      {"SERVICEPERIOD1END", "SERVICEPERIOD2START", "SERVICEPERIOD2END", "SERVICEPERIOD3START", "SERVICEPERIOD3END",
       "SERVICEPERIOD4START", "SERVICESHOULDER1"},
      {"SPPSHOULDER", "ENHANCE1DATE", "ENHANCE2DATE"},
      {"SERPSSTARTDATE", "SERPSSHOULDER", "SERPSSHOULDER2", "S2PDATE"},
      {"BCSSSENHANCE1DATE", "BCSSSENHANCE2DATE", "BCSSSENHANCE3DATE"},
      {"BCSSSBONUS1DATE", "BCSSSBONUS2DATE"},
      {"BCSSSRLPFDATE1", "BCSSSRLPFDATE2"},
      {"NRDIHRDATE1", "NRDIHRDATE2"},
      {"MINBIRTHDATE", "MAXBIRTHDATE"},
  };
  for (const auto& chain : ascending)
    for (size_t i = 1; i < chain.size(); ++i) EXPECT_LT(date(chain[i - 1]), date(chain[i])) << chain[i - 1] << " < " << chain[i];
  // Periods 1 to 4 of MPS service meet day to day; the fourth starts at the
  // 1975 boundary.
  EXPECT_EQ(date("SERVICEPERIOD1END").addDays(1), date("SERVICEPERIOD2START"));
  EXPECT_EQ(date("SERVICEPERIOD2END").addDays(1), date("SERVICEPERIOD3START"));
  EXPECT_EQ(date("SERVICEPERIOD3END").addDays(1), date("SERVICEPERIOD4START"));
  // Joins the first chain to the second: given this equality, the end of period 3 also lies before
  // ENHANCE1DATE.
  EXPECT_EQ(date("SERVICEPERIOD4START"), date("SPPSHOULDER"));
  EXPECT_EQ(date("SERPSSTARTDATE"), Date::fromYmd(1978, 4, 6));
  EXPECT_EQ(date("DECEASEDSHOULDER"), Date::fromYmd(1983, 1, 1));
  EXPECT_LE(date("MAXEDOL"), Date::fromYmd(2035, 12, 31)) << "the series end in 2035";
}

TEST(ModelParameters, RatesMultipliersAndLimitsAreUsable) {
  // A discount rate of 0 makes the engine's annuity factors divide by ln 1.
  EXPECT_GT(real("DISCOUNTRATE"), 0.0);
  // The limit fixes the unit as a fraction: 2.5% has to be stored as 0.025, and 2.5 would fail.
  EXPECT_LT(real("DISCOUNTRATE"), 0.1);
  EXPECT_GT(real("BCSSSTRANDIV"), 0.0);
  // A share of 1 is allowed, a share of 0 is not.
  for (const char* share : {"PRE75SPOUSEPART", "POST75SPOUSEPART"}) {
    EXPECT_GT(real(share), 0.0) << share;
    EXPECT_LE(real(share), 1.0) << share;
  }
  EXPECT_GT(real("AVGTAXRATE"), 0.0);
  EXPECT_LT(real("AVGTAXRATE"), 100.0);
  // The same figure as kOldestAge in Domain.h, so a change to one calls for a change to the other.
  EXPECT_EQ(real("MAXAGE"), 110.0) << "the life tables reach 110";
}

TEST(ModelParameters, OgdenListNamesTheCurrentEdition) {
  // The added colons let the first and last entries match like the middle ones. A list such as
  // 4:7:8 becomes :4:7:8:, where :7: is found, while an entry 17 would not be taken for 7.
  const std::string list = ":" + words("OGDENLIST") + ":";
  EXPECT_NE(list.find(":" + words("CURRENTOGDENVER") + ":"), std::string::npos) << list;
  for (const char* edition : {"4", "7", "8"}) EXPECT_NE(list.find(std::string(":") + edition + ":"), std::string::npos);
}

TEST(ModelParameters, BCSSSGradesAreBracketedGradesOfTheGradeList) {
  const std::string list = words("BCSSSGRADES");
  // Fatal on purpose: front() and back() are undefined on an empty string.
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front(), '[');
  EXPECT_EQ(list.back(), ']');
  EXPECT_NE(list.find("[" + words("BCSSSGRADE") + "]"), std::string::npos);
  size_t start = 0;
  // Walks from bracket to bracket. In a list such as [A][B], start is 0 and end is 2, which gives
  // A; the next search begins at 2 and finds the bracket at 3. Each grade must be known to
  // qCHECKGRADE exactly once.
  while ((start = list.find('[', start)) != std::string::npos) {
    const size_t end = list.find(']', start);
    const std::string grade = list.substr(start + 1, end - start - 1);
    EXPECT_EQ(sampleDatabase().run("qCHECKGRADE", {{"WhatGrade", grade}}).size(), 1u) << grade;
    start = end;
  }
}

TEST(ModelParameters, SupportAddressesArePlaceholders) {
  for (const char* address : {"SUPPORTEMAIL", "SUPPORTURL", "SUPPORTDATAURL"})
    EXPECT_NE(words(address).find("example.org"), std::string::npos) << address;
  // Only the two URLs carry a scheme; the mail address is left out.
  EXPECT_TRUE(words("SUPPORTURL").starts_with("https://"));
  EXPECT_TRUE(words("SUPPORTDATAURL").starts_with("https://"));
}

}  // namespace
}  // namespace pc::pendata
