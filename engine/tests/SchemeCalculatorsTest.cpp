/*
 * Checks the four scheme calculators as objects, apart from the pension sums they do: access by
 * name, rounding on storing, what clearing leaves behind and what is derived when a source value
 * is set. The template helpers walk each calculator's own properties() table, so they pick up a
 * newly declared member by themselves. TestPeer reaches the private setters and the parent and
 * data references. Setters that derive a proportion need an engine with a calculation date, so
 * those tests share a fixture that binds one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/tests/PCalcTestSupport.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

const Date kToday = ymd(2024, 5, 17);

// Every declared name of a calculator reads by name, and what a freshly
// made object reads is the zero of its kind.
template <class Calculator>
void expectFreshObjectReadsZero() {
  const Calculator fresh;
  std::set<std::string, text::LessNoCase> seen;
  for (const auto& entry : Calculator::properties().entries()) {
    // The set ignores case, so two entries that differ only in case also count as a duplicate.
    EXPECT_TRUE(seen.emplace(entry.name).second) << entry.name;
    EXPECT_TRUE(isZero(fresh.getProperty(entry.name))) << entry.name;
  }
}

TEST(SchemeCalculators, EveryDeclaredMemberReadsByNameAndStartsAtZero) {
  expectFreshObjectReadsZero<clsPension>();
  expectFreshObjectReadsZero<clsBCSSS>();
  expectFreshObjectReadsZero<clsCMCPS>();
  expectFreshObjectReadsZero<clsSERPS>();
  // The counts are pinned: declaring or dropping a member means changing the number here.
  EXPECT_EQ(clsPension::properties().entries().size(), 65u);
  EXPECT_EQ(clsBCSSS::properties().entries().size(), 47u);
  EXPECT_EQ(clsCMCPS::properties().entries().size(), 47u);
  EXPECT_EQ(clsSERPS::properties().entries().size(), 27u);
}

// What one calculator should read after clearing. A name in none of the three lists is expected to
// be zero, so a new member that keeps its value or takes today's date must be listed here.
struct ClearedCase {
  const char* calculator;
  std::set<std::string, text::LessNoCase> todayDates;
  std::set<std::string, text::LessNoCase> kept;
  std::map<std::string, double, text::LessNoCase> other;
};

// After ClearResults, the listed dates are today's date, the role stays,
// and every other member is the zero of its kind.
template <class Calculator>
void expectCleared(const ClearedCase& c) {
  // Both objects are dirtied but only the first is cleared. The second supplies the values that
  // kept members must still have, so dirty() has to write the same values each time.
  Calculator calculator, dirtied;
  TestPeer::dirty(calculator);
  TestPeer::dirty(dirtied);  // what "kept" members must still read
  TestPeer::clearResults(calculator);
  for (const auto& entry : Calculator::properties().entries()) {
    const std::string name(entry.name);
    const Variant value = calculator.getProperty(name);
    if (c.todayDates.count(name))
      EXPECT_EQ(value, Variant(kToday)) << c.calculator << "." << name;
    else if (c.kept.count(name))
      EXPECT_EQ(value, dirtied.getProperty(name)) << c.calculator << "." << name;
    else if (c.other.count(name))
      EXPECT_EQ(value.toDouble(), c.other.at(name)) << c.calculator << "." << name;
    else
      EXPECT_TRUE(isZero(value)) << c.calculator << "." << name << " = " << value.toString();
  }
}

TEST(SchemeCalculators, ClearResultsPutsTodayInTheDatesAndKeepsTheRole) {
  const TodayIs today(kToday);
  expectCleared<clsPension>({"clsPension",
                             {"DPLM", "DoL", "NRD", "DBNRD", "DPC", "DBDPC", "StrikeStart",
                              "StrikeEnd"},
                             {"CalcType"},
                             {}});
  // YoDPLB is 0 although DPLB holds today.
  expectCleared<clsBCSSS>({"clsBCSSS",
                           {"DPLB", "NRD", "DoLB", "Do55B", "RLPF", "DPCB", "StrikeStart",
                            "StrikeEnd"},
                           {"CalcType"},
                           {}});
  expectCleared<clsCMCPS>({"clsCMCPS",
                           {"DPLC", "DoLC", "NRD", "DBNRD", "DPCC", "DBDPCC", "StrikeStart",
                            "StrikeEnd"},
                           {"CalcType"},
                           {}});
  // SERPSArraySize is the index of the last row, not a count: 0 would mean one row, so an empty
  // table reads -1.
  expectCleared<clsSERPS>({"clsSERPS",
                           {"SDoE", "SDoL"},
                           {"Mode", "CalcType", "CalcMode"},
                           {{"SERPSArraySize", -1}}});
}

// Typed and named writes both round: DI1 takes 1.23456 to 1.2346, and AR, found through the
// lower-case ar, takes 0.016666 to 0.0167. LWParam is stored unrounded and keeps all nine
// decimals.
TEST(SchemeCalculators, PublicLetsApplyTheirStoreRuleByNameAndTyped) {
  clsPension mps;
  mps.setDI1(1.23456);
  mps.setProperty("ar", 0.016666);
  mps.setProperty("LWParam", 0.123456789);
  EXPECT_DOUBLE_EQ(mps.DI1(), 1.2346);
  EXPECT_DOUBLE_EQ(mps.AR(), 0.0167);
  EXPECT_DOUBLE_EQ(mps.LWParam(), 0.123456789);
  mps.setProperty("CalcType", int32_t{CalcExpected});
  EXPECT_EQ(mps.CalcType(), CalcExpected);

  clsCMCPS cmcps;
  cmcps.setProperty("PARC", 0.01115);
  EXPECT_DOUBLE_EQ(cmcps.PARC(), 0.0112);
  cmcps.setCalcType(CalcCMCPSExpected);
  EXPECT_EQ(cmcps.getProperty("CalcType"), Variant(int32_t{1}));

  // Results are read only to clients.
  EXPECT_EQ(raisedBy([&] { mps.setProperty("P5", 1.0); }).number, err::NoSuchMember);
  EXPECT_EQ(raisedBy([&] { cmcps.setProperty("S9C", 1.0); }).number, err::NoSuchMember);
  EXPECT_EQ(raisedBy([&] { mps.getProperty("NoSuchMember"); }).number, err::NoSuchMember);
}

// Ties go to the even neighbour: P15 takes 100.5 down to 100 but 101.5 up to 102, and S1 takes
// 12.345 to 12.34. The places differ by member: none for P15 and PP, two for SB and S1, four for
// BERF.
TEST(SchemeCalculators, PrivateSettersApplyTheDeclaredRule) {
  clsBCSSS bcsss;
  TestPeer::set(bcsss, TestPeer::bcsssSetP15(), 100.5);
  EXPECT_DOUBLE_EQ(bcsss.P15(), 100);
  TestPeer::set(bcsss, TestPeer::bcsssSetP15(), 101.5);
  EXPECT_DOUBLE_EQ(bcsss.P15(), 102);
  TestPeer::set(bcsss, TestPeer::bcsssSetSB(), 10.4567);
  EXPECT_DOUBLE_EQ(bcsss.SB(), 10.46);
  TestPeer::set(bcsss, TestPeer::bcsssSetDPLB(), ymd(1993, 7, 9));
  EXPECT_EQ(bcsss.YoDPLB(), 1993);

  clsPension mps;
  TestPeer::set(mps, TestPeer::pensionSetPP(), 20000.5);
  TestPeer::set(mps, TestPeer::pensionSetS1(), 12.345);
  TestPeer::set(mps, TestPeer::pensionSetStrikeStart(), Date());
  EXPECT_DOUBLE_EQ(mps.PP(), 20000);
  EXPECT_DOUBLE_EQ(mps.S1(), 12.34);
  EXPECT_EQ(mps.StrikeStart(), Date());

  clsSERPS serps;
  TestPeer::set(serps, TestPeer::serpsSetBERF(), 0.99875);
  EXPECT_DOUBLE_EQ(serps.BERF(), 0.9988);
}

// An engine bound to a fake data component with a calculation date set.
class BoundCalculators : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setPCDataLink(data);
    TestPeer::setDoC(engine, ymd(2010, 6, 30));
  }
  // Declared before the engine and so destroyed after it, since the calculators refer to this very
  // object.
  std::shared_ptr<FakePCData> data = std::make_shared<FakePCData>();
  PCalc engine;
};

// Setting a source date sets the members derived from it in one go; the
// proportions are taken against the engine's calculation date.
TEST_F(BoundCalculators, DateSettersSetTheirDerivedMembers) {
  clsPension& mps = *engine.Expected();
  TestPeer::set(mps, TestPeer::pensionSetDPLM(), ymd(2010, 3, 1));
  EXPECT_EQ(mps.YoDPLM(), 2010);
  // 1 March to 30 June, both counted: 122 days, over 30 June's day of the year, 181.
  EXPECT_DOUBLE_EQ(mps.YPLP(), 0.674);

  // The day before 1 January falls in another year, which shows that DBNRDYear is taken from DBNRD
  // and not from NRD.
  TestPeer::set(mps, TestPeer::pensionSetNRD(), ymd(2021, 1, 1));
  EXPECT_EQ(mps.DBNRD(), ymd(2020, 12, 31));
  EXPECT_EQ(mps.NRDYear(), 2021);
  EXPECT_EQ(mps.DBNRDYear(), 2020);

  clsCMCPS& cmcps = *engine.CMCPSActual();
  TestPeer::set(cmcps, TestPeer::cmcpsSetDPCC(), ymd(2009, 12, 1));
  EXPECT_EQ(cmcps.DBDPCC(), ymd(2009, 11, 30));
  // A date in an earlier year runs to its 31 December: 31 of 365 days.
  EXPECT_DOUBLE_EQ(cmcps.YBCP(), 0.0849);
}

TEST_F(BoundCalculators, ADerivedProportionNeedsTheCalculationDate) {
  // Reset() clears the calculation date, so the proportion derived from DPLM has no date to run to
  // and the setter raises. The calculation date must therefore be set before such source dates.
  engine.Reset();
  clsPension& mps = *engine.Actual();
  EXPECT_EQ(raisedBy([&] { TestPeer::set(mps, TestPeer::pensionSetDPLM(), ymd(2010, 3, 1)); })
                .number,
            err::InvalidPropertyValue);
}

TEST_F(BoundCalculators, ReleasedCalculatorsKeepTheirResultsButNoReferences) {
  clsPension& mps = *engine.Actual();
  EXPECT_EQ(&TestPeer::parentOf(mps), &engine);
  EXPECT_EQ(&TestPeer::dataLinkOf(mps), data.get());
  mps.setDI2(0.5);
  mps.ReleaseObjects();
  // A second release must be harmless, although the references are already gone.
  mps.ReleaseObjects();
  EXPECT_DOUBLE_EQ(mps.DI2(), 0.5);
  EXPECT_EQ(raisedBy([&] { TestPeer::parentOf(mps); }).number, err::ObjectNotSet);
  EXPECT_EQ(raisedBy([&] { TestPeer::dataLinkOf(mps); }).number, err::ObjectNotSet);

  // The engine-internal DataLink write replaces the link only.
  FakePCData other;
  // The calculator has a data link again but its parent stays released, and with only one of the
  // two it does not count as bound.
  TestPeer::setDataLink(mps, &other);
  EXPECT_EQ(&TestPeer::dataLinkOf(mps), &other);
  EXPECT_FALSE(mps.isBound());
}

TEST(SERPSCalculator, ModeDerivesTheCalculationTypeAndMode) {
  struct ModeCase {
    int32_t mode;
    SERPSCalcTypes type;
    SERPSCalcModes calcMode;
  };
  // Mode4 and Mode5 derive the same pair, so only Mode itself tells them apart.
  const ModeCase cases[] = {
      {Mode1, CalcSERPSLost, CalcSERPSStd},   {Mode2, CalcSERPSActual, CalcSERPSStd},
      {Mode3, CalcSERPSLost, CalcSERPSCI},    {Mode4, CalcSERPSActual, CalcSERPSCI},
      {Mode5, CalcSERPSActual, CalcSERPSCI},
  };
  for (const auto& c : cases) {
    clsSERPS serps;
    serps.setProperty("Mode", c.mode);
    EXPECT_EQ(serps.Mode(), c.mode);
    EXPECT_EQ(serps.CalcType(), c.type) << "Mode " << c.mode;
    EXPECT_EQ(serps.CalcMode(), c.calcMode) << "Mode " << c.mode;
  }
  // Any other value is kept and leaves the derived pair as it was.
  clsSERPS serps;
  serps.setMode(Mode3);
  serps.setMode(static_cast<SERPSModes>(9));
  EXPECT_EQ(serps.Mode(), 9);
  EXPECT_EQ(serps.CalcType(), CalcSERPSLost);
  EXPECT_EQ(serps.CalcMode(), CalcSERPSCI);
}

TEST(SERPSCalculator, TheSupersededWritesAreRefusedWith999) {
  clsSERPS serps;
  serps.setMode(Mode1);
  // The write is refused by name here and through the typed setter below, and neither attempt
  // changes what Mode1 derived. In the message, 0x800403E7 is 999 (0x3E7) added to the base
  // 0x80040000.
  const Raised type = raisedBy([&] { serps.setProperty("CalcType", int32_t{0}); });
  EXPECT_EQ(type.number, 999);
  EXPECT_EQ(type.source, "CalcType");
  EXPECT_EQ(type.description,
            "0x800403E7(999): Unexpected error - CalcType has been superceded - now use just "
            "Mode - though values are different");
  EXPECT_EQ(serps.CalcType(), CalcSERPSLost);
  const Raised mode = raisedBy([&] { serps.setCalcMode(CalcSERPSCI); });
  EXPECT_EQ(mode.number, 999);
  EXPECT_EQ(mode.source, "CalcMode");
  EXPECT_EQ(serps.CalcMode(), CalcSERPSStd);
}

TEST(SERPSCalculator, LossTableRowsAreCopiesWithinItsBounds) {
  clsSERPS serps;
  EXPECT_EQ(raisedBy([&] { serps.ASERPS(0); }).number, err::Subscript);
  // Makes rows 0 to 2, so 3 is the first index past the end. A negative index is refused in the
  // same way and does not count back from the end.
  TestPeer::setSERPSTable(serps, 3);
  EXPECT_EQ(serps.ASERPS(2).Year, 2002);
  EXPECT_EQ(raisedBy([&] { serps.ASERPS(3); }).number, err::Subscript);
  EXPECT_EQ(raisedBy([&] { serps.ASERPS(-1); }).number, err::Subscript);
  TestPeer::clearResults(serps);
  EXPECT_EQ(serps.SERPSArraySize(), -1);
  EXPECT_EQ(raisedBy([&] { serps.ASERPS(0); }).number, err::Subscript);
}

}  // namespace
}  // namespace pc::engine
