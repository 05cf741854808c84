// The results of a case as the engine hands them out: the factors, the
// rows of the loss tables, the head-of-loss flags and the totals.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/tests/PCalcTestSupport.h"

namespace pc::engine {
namespace {

constexpr std::string_view kFactorLetters = "ABCDEFGHJKLMNPQRS";

class PCalcResults : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setPCDataLink(data);
    TestPeer::dirty(engine);
    engine.Reset();
  }
  TodayIs today{ymd(2024, 5, 17)};
  std::shared_ptr<FakePCData> data = std::make_shared<FakePCData>();
  PCalc engine;
};

// A factor that no phase has set must never read as 0: the read fails with
// the engine's 340 and names the factor.
TEST_F(PCalcResults, EveryFactorReadBeforeItIsSetFailsNamingIt) {
  for (const char letter : kFactorLetters) {
    const std::string name = std::string("Factor") + letter;
    const Raised e = raisedBy([&] { engine.getProperty(name); });
    EXPECT_EQ(e.number, 340) << name;
    EXPECT_EQ(e.description, std::string("0x80040154(340): Unexpected error - Factor ") + letter +
                                 " has not been set");
  }
  // The error reaches a client in COM form.
  EXPECT_EQ(pc::testing::errorNumberOf([&] { engine.FactorQ(); }), comErrorNumber(340))
      << "FactorQ read while unset";
}

// Each factor is held apart and unrounded; setting one sets no other.
TEST_F(PCalcResults, AFactorIsHeldUnroundedAndAlone) {
  TestPeer::setFactor(engine, 'J', 12.345678901234);
  EXPECT_EQ(engine.FactorJ(), 12.345678901234);
  EXPECT_EQ(engine.getProperty("factorj"), Variant(12.345678901234));
  EXPECT_EQ(raisedBy([&] { engine.FactorH(); }).number, 340);
  EXPECT_EQ(raisedBy([&] { engine.FactorK(); }).number, 340);
  TestPeer::setFactor(engine, 'S', 0.0);
  EXPECT_EQ(engine.FactorS(), 0.0);
  // Factors have no writer by name.
  EXPECT_EQ(raisedBy([&] { engine.setProperty("FactorA", 1.0); }).number, err::NoSuchMember);
  // A phase that worked out a non-finite period stops there.
  EXPECT_EQ(raisedBy([&] {
              TestPeer::setFactor(engine, 'A', std::numeric_limits<double>::infinity());
            }).number,
            err::Overflow);
  EXPECT_EQ(raisedBy([&] { engine.FactorA(); }).number, 340);
}

struct EngineTable {
  const char* name;
  std::vector<LossArray>& (*rows)(PCalc&);
  LossArray (PCalc::*row)(int16_t) const;
};

const EngineTable kEngineTables[] = {
    {"MPS", TestPeer::mpsTable, &PCalc::aMPS},
    {"BCSSS", TestPeer::bcsssTable, &PCalc::aBCSSS},
    {"CMCPS", TestPeer::cmcpsTable, &PCalc::aCMCPS},
};

TEST_F(PCalcResults, AfterResetNoEngineTableHasARow) {
  for (const auto& t : kEngineTables) {
    EXPECT_EQ(engine.getProperty(std::string(t.name) + "ArraySize"), Variant(int16_t{-1}));
    EXPECT_EQ(raisedBy([&] { (engine.*t.row)(0); }).number, err::Subscript) << t.name;
  }
}

// A table from 1985 to 2006 has the rows 0 to 21 and no others.
TEST_F(PCalcResults, RowsOutsideATableFailWithSubscriptOutOfRange) {
  for (const auto& t : kEngineTables) {
    auto& rows = t.rows(engine);
    for (int16_t year = 1985; year <= 2006; ++year) rows.push_back(LossArray{.Year = year});
    const std::string prefix(t.name);
    TestPeer::write(engine, prefix + "ArraySize", int16_t{21});
    TestPeer::write(engine, prefix + "ArrayStartYear", int16_t{1985});
    TestPeer::write(engine, prefix + "ArrayEndYear", int16_t{2006});

    EXPECT_EQ(engine.getProperty(prefix + "arraysize"), Variant(int16_t{21}));
    EXPECT_EQ((engine.*t.row)(0).Year, 1985) << t.name;
    EXPECT_EQ((engine.*t.row)(21).Year, 2006) << t.name;
    for (const int16_t outside : {int16_t{22}, int16_t{-1}, int16_t{32767}, int16_t{-32768}})
      EXPECT_EQ(raisedBy([&] { (engine.*t.row)(outside); }).number, err::Subscript)
          << t.name << " row " << outside;
  }
}

// The SERPS rows and bounds are those of the SERPSLost and CISERPSLost
// calculators, errors included.
TEST_F(PCalcResults, TheSERPSTablesAreTheirCalculators) {
  TestPeer::setSERPSTable(*engine.SERPSLost(), 3);
  TestPeer::setSERPSTable(*engine.CISERPSLost(), 5);
  EXPECT_EQ(engine.SERPSArraySize(), 2);
  EXPECT_EQ(engine.getProperty("CISERPSArraySize"), Variant(int16_t{4}));
  EXPECT_EQ(engine.ASERPS(2), engine.SERPSLost()->ASERPS(2));
  EXPECT_EQ(engine.ACISERPS(4).Year, 2004);
  EXPECT_EQ(raisedBy([&] { engine.ASERPS(3); }).number, err::Subscript);
  EXPECT_EQ(raisedBy([&] { engine.ACISERPS(-1); }).number, err::Subscript);
  // The other SERPS calculators' tables are not these.
  TestPeer::setSERPSTable(*engine.SERPSActual(), 9);
  EXPECT_EQ(raisedBy([&] { engine.ASERPS(8); }).number, err::Subscript);
}

// Flags and totals read False and 0 before any calculation, and only the
// engine writes them.
TEST_F(PCalcResults, FlagsAndTotalsReadFalseAndZeroAndAreReadOnly) {
  for (const char* name : {"PIP", "CISERPS", "SBPPHC", "PLADJUSTED", "CISFLADJUSTED"}) {
    EXPECT_EQ(engine.getProperty(name), Variant(false)) << name;
    EXPECT_EQ(raisedBy([&] { engine.setProperty(name, true); }).number, err::NoSuchMember);
  }
  for (const char* name : {"PASTLOSS", "TOTALLOSSAadj", "CITSL", "TSL", "VFLSLadj"}) {
    EXPECT_EQ(engine.getProperty(name), Variant(0.0)) << name;
    EXPECT_EQ(raisedBy([&] { engine.setProperty(name, 1.0); }).number, err::NoSuchMember);
  }
  EXPECT_EQ(engine.TOTALLOSS(), 0.0);
  // The host reads its five totals through its interface too.
  TestPeer::write(engine, "TOTALLOSSA", 1234.0);
  EXPECT_EQ(static_cast<PCalcInterface&>(engine).TOTALLOSSA(), 1234.0);
  TestPeer::write(engine, "LYC", true);
  EXPECT_EQ(engine.getProperty("lyc"), Variant(true));
}

}  // namespace
}  // namespace pc::engine
