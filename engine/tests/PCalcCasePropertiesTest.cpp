// The engine's copy of a case: every name resolves, every write applies its
// one store rule, the writes with side effects, and the reads worked out
// from the scheme calculators, the model parameters and the data source.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "engine/tests/IndexSeriesFake.h"

namespace pc::engine {
namespace {

// Every case property, as the statement definitions and the hosts name them.
const char* const kCasePropertyNames[] = {
    "DoC", "YoDoC", "YDoCP", "CurrentInterest", "RateBasis", "DiscountFactor", "DoB", "CSex",
    "Jurisdiction", "CD", "DoD", "DC", "CA", "DB", "ADoD", "DAADoD", "YMDP", "AgeDoC", "AgeDoD",
    "Do62B", "Do65B", "TYEB65B", "SPA", "LEAdj", "ImpC", "ImpO", "OgdenVersion",
    "CurrentOgdenVersion", "OgdenAd", "ImpOA", "ImpCA", "CoMorbidPct", "RecoverableQuantum",
    "DustAdjusted", "UEL", "UELO", "IEL", "UELD", "UELDO", "IELD", "EDoD", "EDoC", "CM", "Married",
    "SpouseAlive", "SpAssump", "SpDoB", "SDoB", "SSex", "SDoD", "YSDP", "SD", "LSD", "LSC",
    "SAgeDoC", "SpAgeADoD", "SpLEADoD", "SpEstDoD", "SSP", "LastEmp", "IsBritishCoal",
    "IsSmallMine", "IsContractor", "ERLCI", "InputDoLCIE", "DoLCIE", "DoLCIA", "DoECE", "Grade",
    "GradeMLW", "LW", "DoMLW", "CheckNeeded", "LC", "DoEL", "OW", "SP", "OEProp", "NSEDoJOE",
    "NSEDoLOE", "Strike", "StrikeStart", "StrikeEnd", "ForceNoExpectedStrike", "MMPS", "DoEM",
    "DoLMA", "DoLME", "MBCSSS", "DoEB", "DoLBA", "RfLBA", "DoLBE", "MCMCPS", "DoECMC", "DoLCMCA",
    "DoLCMCE", "MSERPS", "DoES", "DoLSA", "DPSL", "DPNRD", "NRD", "DPL", "Scheme", "ValidateMsg",
    "ValidateWarning",
};

class CaseProperties : public ::testing::Test {
 protected:
  void SetUp() override {
    data->parameters["DISCOUNTRATE"] = 0.025;
    data->parameters["BASEDATE"] = ymd(1999, 12, 31);
    engine.setPCDataLink(data);
    engine.Reset();
  }
  void write(const char* name, const Variant& value) { TestPeer::write(engine, name, value); }
  Variant read(const char* name) { return engine.getProperty(name); }

  TodayIs today{ymd(2024, 5, 17)};
  std::shared_ptr<IndexSeriesData> data = std::make_shared<IndexSeriesData>();
  PCalc engine;
};

// A case read for its statement, in any case of letters: no name of the
// case may be missing from the engine's table. Unknown names are 438.
TEST_F(CaseProperties, EveryNameReadsByNameInAnyCase) {
  write("DoC", ymd(2005, 3, 14));
  for (const char* name : kCasePropertyNames) {
    for (const std::string& spelling :
         {std::string(name), withCase(name, ::toupper), withCase(name, ::tolower)}) {
      EXPECT_TRUE(PCalc::properties().contains(spelling)) << spelling;
      EXPECT_NE(raisedBy([&] { engine.getProperty(spelling); }).number, err::NoSuchMember)
          << spelling;
    }
  }
  EXPECT_EQ(raisedBy([&] { engine.getProperty("DoCX"); }).number, err::NoSuchMember);
  EXPECT_EQ(raisedBy([&] { engine.getProperty("Scheme "); }).number, err::NoSuchMember);
}

// Only the validation writes the case: by name it is read-only.
TEST_F(CaseProperties, NoCasePropertyIsWritableByName) {
  for (const char* name : kCasePropertyNames)
    EXPECT_EQ(raisedBy([&] { engine.setProperty(name, 1.0); }).number, err::NoSuchMember) << name;
}

// Dates lose their time of day; the others keep the places of their rule,
// halves to even.
TEST_F(CaseProperties, EveryWriteAppliesItsStoreRule) {
  struct Case {
    const char* name;
    Variant written;
    Variant stored;
  };
  const Case cases[] = {
      {"DoD", 38425.77, ymd(2005, 3, 14)},
      {"DoD", 0.0, Date()},
      {"Do65B", 38425.5, ymd(2005, 3, 14)},
      {"SpEstDoD", 38426.0, ymd(2005, 3, 15)},
      {"AgeDoC", 61.0625, 61.062},
      {"AgeDoD", 61.1875, 61.188},
      {"SAgeDoC", 58.1234, 58.123},
      {"SpLEADoD", 20.1256, 20.126},
      {"ImpC", 0.125, 0.12},
      {"ImpC", 0.375, 0.38},
      {"ImpO", 2.345, 2.34},  // held just below the half
      {"OEProp", 0.6666, 0.67},
      {"CoMorbidPct", 12.345678, 12.35},
      {"RecoverableQuantum", 87.5, 87.5},
      {"OgdenAd", 1.005, 1.0},
      {"UEL", 12.25, 12.2},
      {"UELO", 12.125, 12.1},
      {"IELD", 9.75, 9.8},
      {"LEAdj", int16_t{-3}, int16_t{-3}},
      {"OgdenVersion", "6", "6"},
      {"Grade", "Face Worker", "Face Worker"},
      {"LastEmp", int32_t{3}, int32_t{3}},
      {"RfLBA", int32_t{3}, int32_t{3}},
      {"MMPS", true, true},
  };
  for (const Case& c : cases) {
    write(c.name, c.written);
    const Variant stored = read(c.name);
    if (c.stored.type() == Variant::Type::Double)
      EXPECT_DOUBLE_EQ(stored.toDouble(), c.stored.toDouble())
          << c.name << " written " << c.written.toString();
    else
      EXPECT_EQ(stored, c.stored) << c.name << " written " << c.written.toString();
  }
}

// Born after 5 October of 1945, 1943, 1941, 1939 or 1937: 0.5 to 0.9;
// earlier 1; no date of birth 0.
TEST_F(CaseProperties, TheDateOfBirthSetsTheSpousesSERPSShare) {
  struct Case {
    Date born;
    double share;
  };
  const Case cases[] = {
      {ymd(1945, 10, 6), 0.5}, {ymd(1945, 10, 5), 0.6}, {ymd(1943, 10, 6), 0.6},
      {ymd(1943, 10, 5), 0.7}, {ymd(1941, 10, 5), 0.8}, {ymd(1939, 10, 5), 0.9},
      {ymd(1937, 10, 6), 0.9}, {ymd(1937, 10, 5), 1.0}, {ymd(1920, 1, 1), 1.0},
      {ymd(1960, 1, 1), 0.5}, {Date(), 0.0},
  };
  for (const Case& c : cases) {
    write("DoB", c.born);
    EXPECT_EQ(read("SSP"), Variant(c.share)) << c.born.iso();
    EXPECT_EQ(read("DoB"), Variant(c.born));
  }
}

// The share of the year of a death left after it: to 31 December, or to the
// calculation date in its own year, both days counted.
TEST_F(CaseProperties, ADeathSetsTheShareOfItsYearLeft) {
  write("DoC", ymd(2005, 1, 1));
  write("ADoD", ymd(2004, 7, 1));
  EXPECT_EQ(read("DAADoD"), Variant(ymd(2004, 7, 2)));
  EXPECT_DOUBLE_EQ(read("YMDP").toDouble(), 0.5027);  // 184 / 366
  write("SDoD", ymd(2001, 7, 1));
  EXPECT_DOUBLE_EQ(read("YSDP").toDouble(), 0.5041);  // 184 / 365

  write("DoC", ymd(2005, 3, 14));
  write("ADoD", ymd(2005, 3, 1));
  EXPECT_DOUBLE_EQ(read("YMDP").toDouble(), 0.1918);  // 14 / 73
  write("SDoD", ymd(2005, 6, 1));                     // after the calculation date
  EXPECT_EQ(read("YSDP"), Variant(0.0));
}

TEST_F(CaseProperties, NoDeathNeedsNoCalculationDate) {
  write("ADoD", 0.0);
  write("SDoD", 0.0);
  EXPECT_EQ(read("DAADoD"), Variant(Date()));
  EXPECT_EQ(read("YMDP"), Variant(0.0));
  EXPECT_EQ(read("YSDP"), Variant(0.0));
}

// A death that cannot be measured without a calculation date changes
// nothing: no date of death is left beside the share of another.
TEST_F(CaseProperties, ADeathWrittenWithoutACalculationDateChangesNothing) {
  write("DoC", ymd(2005, 1, 1));
  write("ADoD", ymd(2004, 7, 1));
  write("SDoD", ymd(2001, 7, 1));
  write("DoC", 0.0);
  EXPECT_EQ(raisedBy([&] { write("ADoD", ymd(2003, 1, 1)); }).number, err::InvalidPropertyValue);
  EXPECT_EQ(raisedBy([&] { write("SDoD", ymd(2003, 1, 1)); }).number, err::InvalidPropertyValue);
  EXPECT_EQ(read("ADoD"), Variant(ymd(2004, 7, 1)));
  EXPECT_EQ(read("DAADoD"), Variant(ymd(2004, 7, 2)));
  EXPECT_DOUBLE_EQ(read("YMDP").toDouble(), 0.5027);
  EXPECT_EQ(read("SDoD"), Variant(ymd(2001, 7, 1)));
  EXPECT_DOUBLE_EQ(read("YSDP").toDouble(), 0.5041);
}

// The expected dates come from the calculator of the case's scheme,
// CMCPS before BCSSS before MPS; without a scheme the 65th birthday and no
// date.
TEST_F(CaseProperties, TheExpectedDatesFollowTheSchemeOfTheCase) {
  TestPeer::setDoC(engine, ymd(2005, 3, 14));
  TestPeer::set(*engine.CMCPSExpected(), TestPeer::cmcpsSetNRD(), ymd(2010, 1, 1));
  TestPeer::set(*engine.CMCPSExpected(), TestPeer::cmcpsSetDPLC(), ymd(2001, 1, 1));
  TestPeer::set(*engine.BCSSSExpected(), TestPeer::bcsssSetNRD(), ymd(2010, 2, 2));
  TestPeer::set(*engine.BCSSSExpected(), TestPeer::bcsssSetDPLB(), ymd(2001, 2, 2));
  TestPeer::set(*engine.Expected(), TestPeer::pensionSetNRD(), ymd(2010, 3, 3));
  TestPeer::set(*engine.Expected(), TestPeer::pensionSetDPLM(), ymd(2001, 3, 3));
  write("Do65B", ymd(2012, 4, 4));

  struct Case {
    bool cmcps, bcsss, mps;
    Date nrd, dpl;
  };
  const Case cases[] = {
      {true, true, true, ymd(2010, 1, 1), ymd(2001, 1, 1)},
      {true, false, true, ymd(2010, 1, 1), ymd(2001, 1, 1)},
      {false, true, true, ymd(2010, 2, 2), ymd(2001, 2, 2)},
      {false, false, true, ymd(2010, 3, 3), ymd(2001, 3, 3)},
      {false, false, false, ymd(2012, 4, 4), Date()},
  };
  for (const Case& c : cases) {
    write("MCMCPS", c.cmcps);
    write("MBCSSS", c.bcsss);
    write("MMPS", c.mps);
    EXPECT_EQ(read("NRD"), Variant(c.nrd)) << c.cmcps << c.bcsss << c.mps;
    EXPECT_EQ(read("DPL"), Variant(c.dpl)) << c.cmcps << c.bcsss << c.mps;
  }
}

TEST_F(CaseProperties, TheExpectedDatesOfLeavingAreTheCalculatorsOwn) {
  TestPeer::dirty(*engine.Expected());  // its dates 3 February 2001
  EXPECT_EQ(read("DoLME"), Variant(ymd(2001, 2, 3)));
  EXPECT_EQ(read("DoLBE"), Variant(ymd(2024, 5, 17)));
  EXPECT_EQ(read("DoLCMCE"), Variant(ymd(2024, 5, 17)));

  engine.ReleaseObjects();
  const Raised e = raisedBy([&] { read("DoLBE"); });
  EXPECT_EQ(e.number, err::ObjectNotSet);
  EXPECT_TRUE(e.source.starts_with("PCalc:DoLBE Get")) << e.source;
}

// A last employer not set counts as British Coal; a contractor's case is a
// CMCPS one whatever its memberships.
TEST_F(CaseProperties, TheLastEmployerAndTheMembershipsNameTheScheme) {
  struct Case {
    int32_t lastEmp;
    bool cmcps, bcsss, mps;
    bool britishCoal, smallMine, contractor;
    int32_t scheme;
  };
  const Case cases[] = {
      {0, false, false, true, true, false, false, 1},
      {1, false, true, true, true, false, false, 2},
      {1, true, false, false, true, false, false, 0},
      {1, false, false, false, true, false, false, 0},
      {2, false, false, true, false, true, false, 1},
      {3, false, true, true, false, false, true, 4},
      {3, false, false, false, false, false, true, 4},
      {7, false, false, true, false, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("LastEmp " + std::to_string(c.lastEmp));
    write("LastEmp", c.lastEmp);
    write("MCMCPS", c.cmcps);
    write("MBCSSS", c.bcsss);
    write("MMPS", c.mps);
    EXPECT_EQ(read("IsBritishCoal"), Variant(c.britishCoal));
    EXPECT_EQ(read("IsSmallMine"), Variant(c.smallMine));
    EXPECT_EQ(read("IsContractor"), Variant(c.contractor));
    EXPECT_EQ(read("Scheme"), Variant(c.scheme));
  }
}

// The court interest from the day after the base date to the calculation
// date, in the case's jurisdiction, as a fraction; its basis is the data
// source's text of the last read, and goes with the next reset.
TEST_F(CaseProperties, CurrentInterestAsksTheDataSourceOnEveryRead) {
  write("DoC", ymd(2005, 3, 14));
  write("Jurisdiction", int32_t{2});
  data->calls.clear();
  EXPECT_EQ(read("RateBasis"), Variant(""));

  data->courtRate = 7.5;
  data->courtPeriods = "8% to 2001, 7% after";
  EXPECT_DOUBLE_EQ(read("CurrentInterest").toDouble(), 0.075);
  EXPECT_EQ(read("RateBasis"), Variant("8% to 2001, 7% after"));

  data->courtRate = 6.25;
  data->courtPeriods = "6.25% throughout";
  EXPECT_DOUBLE_EQ(read("CurrentInterest").toDouble(), 0.0625);
  EXPECT_EQ(read("RateBasis"), Variant("6.25% throughout"));
  EXPECT_EQ(data->calls,
            (std::vector<std::string>{
                "GetCourtInterestRate(2000-01-01,2005-03-14,,2)",
                "GetCourtInterestRate(2000-01-01,2005-03-14,8% to 2001, 7% after,2)"}));

  engine.Reset();
  EXPECT_EQ(read("RateBasis"), Variant(""));
}

TEST_F(CaseProperties, TheDiscountFactorIsTheModelsRateToFourPlaces) {
  for (const auto& [rate, factor] :
       {std::pair{0.025, 0.025}, std::pair{0.03125, 0.0312}, std::pair{0.0123456, 0.0123}}) {
    auto link = fakeDataWith("DISCOUNTRATE", rate);
    PCalc bound;
    bound.setPCDataLink(link);
    EXPECT_DOUBLE_EQ(bound.getProperty("DiscountFactor").toDouble(), factor) << rate;
  }
  auto link = fakeDataWith("DISCOUNTRATE", Variant());
  PCalc bound;
  bound.setPCDataLink(link);
  EXPECT_EQ(raisedBy([&] { bound.getProperty("DiscountFactor"); }).number, 601);
}

}  // namespace
}  // namespace pc::engine
