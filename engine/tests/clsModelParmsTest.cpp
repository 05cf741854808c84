/*
 * Exercises the model parameter object through its typed accessors and through getProperty and
 * setProperty, which look a parameter up by name. The walk over properties() drives the same
 * checks across the whole declared table, while the later tests pin conversions, error numbers and
 * particular values. Reading a parameter that was neither written nor given a default raises 601,
 * so most tests build a fresh object and write before they read. Errors are captured by the
 * support helpers and reduced with realErrorNumber to the plain number compared here.
 */
#include "engine/modelparms/clsModelParms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/core/Error.h"
#include "common/core/Text.h"
#include "common/tests/support/Dates.h"
#include "common/tests/support/RaisedError.h"

namespace pc::engine {
namespace {

using pc::testing::errorNumberOf;
using pc::testing::errorRaisedBy;
using pc::testing::ymd;

// These names are readable on a fresh object, so the walk below expects error 0 for them instead
// of 601.
const std::set<std::string> kWithDefault = {"EXPECTSTRIKETEXT", "SUPPORTDATAURL"};
// These nine names have no setter and match the read-only count tested below. A read-only member
// left out of this set would reach the write steps of the walk and fail there with 438.
const std::set<std::string> kFixed = {
    "FULLVERSION",       "CMCPSDI1DATE",          "CMCPSDI2DATE",
    "CMCPSDI3DATE",      "CMCPSSERVICEPERIOD4START", "CMCPSSERVICEPERIOD10END",
    "CMCPSENHANCE1DATE", "CMCPSENHANCE2DATE",     "CMCPSENHANCE3DATE"};

// A value of the right kind for a by-name write of each parameter.
Variant parameterValueLike(const Variant& current) {
  // Apart from Boolean, where both are True, each sample differs from the 1 that the walk writes
  // first, so reading it back proves that the second write replaced the first. A parameter of a
  // type without a case is offered text.
  switch (current.type()) {
    case Variant::Type::Date: return Variant(ymd(2001, 2, 3));
    case Variant::Type::Double: return Variant(2.5);
    case Variant::Type::Integer: return Variant(int16_t{7});
    case Variant::Type::Boolean: return Variant(true);
    default: return Variant("text");
  }
}

TEST(ModelParms, DeclaresNinetyFiveSettableParametersAndNineReadOnlyMembers) {
  const auto& entries = clsModelParms::properties().entries();
  int settable = 0, readOnly = 0;
  // The conditional picks one of the two counters and the increment applies to that one; an entry
  // without a setter counts as read-only.
  for (const auto& e : entries) (e.set ? settable : readOnly)++;
  EXPECT_EQ(settable, 95);
  EXPECT_EQ(readOnly, 9);
  // The first and last names pin the two ends of the declaration order as well as the counts.
  EXPECT_EQ(entries.front().name, "BCSSSPRE90TDATE");
  EXPECT_EQ(entries.back().name, "CMCPSENHANCE3DATE");
}

// Walks every declared name: a fresh object refuses to read it (601) unless
// it has a default or is fixed; a write by name, in any case, makes it read
// back the value in its declared type.
TEST(ModelParms, EveryDeclaredNameFollowsTheGivenRule) {
  clsModelParms fresh;
  clsModelParms filled;
  for (const auto& e : clsModelParms::properties().entries()) {
    const std::string name(e.name);
    SCOPED_TRACE(name);
    // Fixed names leave the loop here, as neither the 601 rule nor the write steps apply to them.
    if (kFixed.count(name)) {
      EXPECT_FALSE(e.set);
      continue;
    }
    if (kWithDefault.count(name)) {
      EXPECT_EQ(realErrorNumber(errorNumberOf([&] { fresh.getProperty(name); })), 0);
    } else {
      EXPECT_EQ(realErrorNumber(errorNumberOf([&] { fresh.getProperty(name); })), 601);
    }
    // The default members read as text; the others need a write to learn their type.
    filled.setProperty(text::lower(name), Variant(int32_t{1}));
    // The 1 just written converts to whichever type the parameter declares, so this read reveals
    // that type for choosing the sample. Writing by the lower-case name and reading by the
    // declared one also shows that both reach the same value.
    const Variant first = filled.getProperty(name);
    const Variant sample = parameterValueLike(first);
    filled.setProperty(name, sample);
    EXPECT_EQ(filled.getProperty(name), sample);
  }
}

TEST(ModelParms, ByNameWritesConvertToTheDeclaredType) {
  clsModelParms p;
  p.setProperty("basedate", Variant("2009-03-31"));
  EXPECT_EQ(p.BASEDATE(), ymd(2009, 3, 31));
  p.setProperty("MAXAGE", Variant(int32_t{110}));
  EXPECT_EQ(p.MAXAGE(), 110);
  p.setProperty("DISCOUNTRATE", Variant("2.5"));
  EXPECT_DOUBLE_EQ(p.DISCOUNTRATE(), 2.5);
  // A non-zero number converts to True, and -1 is the numeric form of True itself.
  p.setProperty("DEF_STRIKE", Variant(int32_t{-1}));
  EXPECT_TRUE(p.DEF_STRIKE());
  p.setProperty("VERSION", Variant(int32_t{51}));
  EXPECT_EQ(p.VERSION(), "51");
}

TEST(ModelParms, ByNameWritesThatFailLeaveTheParameterUnset) {
  struct Case {
    const char* name;
    Variant value;
    int error;
  };
  // Null raises 94, text that cannot be converted 13, and 40000 raises 6 because it exceeds the
  // 16-bit limit of 32767. Both an undeclared name and a write to a read-only member raise 438.
  const Case cases[] = {
      {"MAXAGE", Variant::null(), 94},          {"VERSION", Variant::null(), 94},
      {"BASEDATE", Variant("not a date"), 13},  {"MAXAGE", Variant(int32_t{40000}), 6},
      {"DISCOUNTRATE", Variant("x"), 13},       {"NOSUCHPARAMETER", Variant(1.0), 438},
      {"FULLVERSION", Variant("51"), 438},      {"CMCPSDI1DATE", Variant(ymd(2000, 1, 1)), 438},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each case keeps one case's outcome from affecting the unset check of the
    // next.
    clsModelParms p;
    EXPECT_EQ(realErrorNumber(errorNumberOf([&] { p.setProperty(c.name, c.value); })), c.error);
    // After a failed conversion the parameter must still read as unset. The 438 cases are left out
    // because their names are undeclared or read-only, so the unset rule does not describe them.
    if (c.error != 438) {
      EXPECT_EQ(realErrorNumber(errorNumberOf([&] { p.getProperty(c.name); })), 601);
    }
  }
}

TEST(ModelParms, UnsetReadRaises601WithoutSourceOfItsOwn) {
  clsModelParms p;
  const auto e = errorRaisedBy([&] { p.MAXEDOL(); });
  // The test must stop here when nothing was raised, since the next lines dereference the captured
  // error.
  ASSERT_TRUE(e) << "no error";
  // The raised number carries the COM offset: 0x80040000 plus 601, which is 0x259, gives the
  // 0x80040259 seen in the description.
  EXPECT_EQ(e->number(), comErrorNumber(601));
  EXPECT_EQ(e->description(),
            "0x80040259(601): The system has tried to used a built in model parameter that "
            "has not been set");
}

TEST(ModelParms, WritingTwiceKeepsTheSecondValue) {
  clsModelParms p;
  p.setOGDENLIST("4:5");
  p.setOGDENLIST("6");
  EXPECT_EQ(p.OGDENLIST(), "6");
}

TEST(ModelParms, FullVersionJoinsVersionAndDate) {
  clsModelParms p;
  EXPECT_EQ(realErrorNumber(errorNumberOf([&] { p.FULLVERSION(); })), 601);
  p.setVERSION("51");
  EXPECT_EQ(realErrorNumber(errorNumberOf([&] { p.FULLVERSION(); })), 601);  // no VERSIONDATE
  p.setVERSIONDATE(ymd(2009, 3, 31));
  EXPECT_EQ(p.FULLVERSION(), Variant("51(31 Mar 2009)"));

  clsModelParms bracketed;
  // VERSIONDATE stays unset here, yet no 601 is raised: a version that already holds a bracketed
  // date is returned as it stands.
  bracketed.setVERSION("52(1 Apr 2010)");
  EXPECT_EQ(bracketed.FULLVERSION(), Variant("52(1 Apr 2010)"));
}

TEST(ModelParms, BuiltInDefaults) {
  clsModelParms p;
  EXPECT_EQ(p.EXPECTSTRIKETEXT(),
            "If Miner left mining pre 1984/85 strike; would miner have participated in strike?");
  EXPECT_TRUE(p.SUPPORTDATAURL().ends_with("/pension"));
  EXPECT_TRUE(p.SUPPORTDATAURL().starts_with("https://"));

  // Empty text is a real value for EXPECTSTRIKETEXT, but for SUPPORTDATAURL it brings the default
  // back.
  p.setEXPECTSTRIKETEXT("");
  EXPECT_EQ(p.EXPECTSTRIKETEXT(), "");
  p.setSUPPORTDATAURL("");
  EXPECT_EQ(p.SUPPORTDATAURL(), clsModelParms::kDefaultSupportDataUrl);
  p.setSUPPORTDATAURL("https://data.example.net/versions");
  EXPECT_EQ(p.SUPPORTDATAURL(), "https://data.example.net/versions");
}

TEST(ModelParms, FixedCmcpsDates) {
  // A const object with nothing written is enough, because these dates do not depend on any
  // parameter. Each CMCPSDI date equals the CMCPSENHANCE date of the same number.
  const clsModelParms p;
  EXPECT_EQ(p.CMCPSDI1DATE(), ymd(1985, 12, 31));
  EXPECT_EQ(p.CMCPSENHANCE1DATE(), ymd(1985, 12, 31));
  EXPECT_EQ(p.CMCPSDI2DATE(), ymd(1988, 12, 31));
  EXPECT_EQ(p.CMCPSENHANCE2DATE(), ymd(1988, 12, 31));
  EXPECT_EQ(p.CMCPSDI3DATE(), ymd(1994, 12, 31));
  EXPECT_EQ(p.CMCPSENHANCE3DATE(), ymd(1994, 12, 31));
  EXPECT_EQ(p.CMCPSSERVICEPERIOD4START(), ymd(1978, 4, 6));
  EXPECT_EQ(p.CMCPSSERVICEPERIOD10END(), ymd(1984, 12, 31));
  EXPECT_EQ(p.getProperty("cmcpsdi2date"), Variant(ymd(1988, 12, 31)));
}

}  // namespace
}  // namespace pc::engine
