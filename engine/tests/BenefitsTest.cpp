// The miner's pension at his death and the pensions lost at the
// calculation date, in whole pounds, each step read back as stored.
#include <gtest/gtest.h>

#include <initializer_list>

#include "common/core/Rounding.h"
#include "engine/tests/LossPhaseTestSupport.h"

namespace pc::engine::testing {
namespace {

// The results each phase writes. Tests pass these lists to dirty() before a run, so that a 0 read
// afterwards was stored by the phase and not left from the start.
constexpr std::initializer_list<const char*> kAtDeath = {"APOD", "APND", "APTD", "TAPD", "NAPD"};
constexpr std::initializer_list<const char*> kLostAtDoC = {
    "LPO", "LPN", "LPT", "TLP", "NLP", "LLS", "SLPO", "SLPN", "SLPT", "STLP", "SNLP"};

// Every scheme calculator with pensions, increase factors and a BCSSS
// loss table for 2007 and 2008 whose actual pensions are 700 and 800.
class Benefits : public LossPhaseCase {
 protected:
  // The figures are chosen so that each loss, expected less actual, is a round number that names
  // its source: P5 gives 1000, P12 3000, P14 6000, SP5 500 and SP12 2000. For CMCPS, P12C gives
  // 1000 and P14C 2000; for BCSSS, P19 gives 1000 and P18 3000.
  Benefits() {
    set("ATR", 0.2);
    for (clsPension* c : {&actual(), &expected()}) {
      set(*c, "PIF3", 2.0);
      set(*c, "PIF4", 2.0);
    }
    pensions(actual(), 468, 2000, 3000);
    pensions(expected(), 1468, 5000, 9000);
    set(actual(), "SP5", 234);
    set(expected(), "SP5", 734);
    set(actual(), "SP12", 1333);
    set(expected(), "SP12", 3333);
    set(cmcpsActual(), "P12C", 3000);
    set(cmcpsActual(), "PIF10", 1.5);
    set(cmcpsExpected(), "P12C", 4000);
    set(cmcpsActual(), "SP12C", 2000);
    set(cmcpsExpected(), "SP12C", 2667);
    set(cmcpsActual(), "P14C", 6000);
    set(cmcpsExpected(), "P14C", 8000);
    set(bcsssActual(), "P19", 500);
    set(bcsssExpected(), "P19", 1500);
    set(bcsssActual(), "P18", 1000);
    set(bcsssExpected(), "P18", 4000);
    bcsssTable(2007, {700, 800});
  }

  void pensions(clsPension& c, double pre75, double post75, double lumpSumPension) {
    set(c, "P5", pre75);
    set(c, "P12", post75);
    set(c, "P14", lumpSumPension);
  }
  // Writes one row a year without gaps. Year is taken from rows.size() before the push, so the
  // first row is startYear itself. The three stored bounds must agree with the rows, and
  // BCSSSArraySize is the last index, not the count: {700, 800} from 2007 gives end year 2008 and
  // size 1.
  void bcsssTable(int16_t startYear, std::initializer_list<double> actualPensions) {
    auto& rows = TestPeer::bcsssTable(engine);
    rows.clear();
    for (double pension : actualPensions) {
      LossArray row;
      row.Year = static_cast<int16_t>(startYear + rows.size());
      row.PBAx = pension;
      rows.push_back(row);
    }
    set("BCSSSArrayStartYear", startYear);
    set("BCSSSArrayEndYear", static_cast<int16_t>(startYear + rows.size() - 1));
    set("BCSSSArraySize", static_cast<int16_t>(rows.size()) - 1);
  }
  void atDeath() { TestPeer::calcBenefitsAtDoD(engine); }
  void lostAtDoC() { TestPeer::calcLostBenefitsAtDoC(engine); }
};

TEST_F(Benefits, ALivingMinerHasNothingAtDeath) {
  dirty(kAtDeath);
  atDeath();
  for (const char* name : kAtDeath) EXPECT_EQ(number(name), 0.0) << name;
}

// 468 / 2 + 2000 / 2 = 1234; tax at 0.2 is 246.8.
TEST_F(Benefits, TaxAndNetPensionAtDeath) {
  died(ymd(2008, 3, 1), true);
  atDeath();
  EXPECT_EQ(number("APOD"), 234);
  EXPECT_EQ(number("APND"), 1000);
  EXPECT_EQ(number("APTD"), 1234);
  // 246.8 is stored as 247, and the net pension is taken from the stored tax: 1234 - 247 = 987.
  EXPECT_EQ(number("TAPD"), 247);
  EXPECT_EQ(number("NAPD"), 987);
}

TEST_F(Benefits, ThePensionAtDeathComesFromTheMemberScheme) {
  struct Case {
    const char* scheme;
    Date death;
    double pre75, post75;
  };
  // The calendar year of death picks the BCSSS row, so 31 Dec 2007 still reads 700. A year outside
  // the table gives a post-1975 part of 0 and no error, while the MPS part, 468 / 2 = 234, is
  // still paid.
  const Case cases[] = {
      {"CMCPS", ymd(2008, 3, 1), 0, 2000},   // 3000 / 1.5
      {"BCSSS", ymd(2008, 3, 1), 234, 800},  // the MPS part and the 2008 row
      {"BCSSS", ymd(2007, 12, 31), 234, 700},
      {"BCSSS", ymd(2006, 12, 31), 234, 0},  // before the table
      {"BCSSS", ymd(2009, 1, 1), 234, 0},    // after it
      {"none", ymd(2008, 3, 1), 0, 0},
  };
  for (const Case& c : cases) {
    died(c.death, true);
    memberOf(c.scheme);
    atDeath();
    EXPECT_EQ(number("APOD"), c.pre75) << c.scheme << " " << c.death.iso();
    EXPECT_EQ(number("APND"), c.post75) << c.scheme << " " << c.death.iso();
    EXPECT_EQ(number("APTD"), c.pre75 + c.post75) << c.scheme << " " << c.death.iso();
  }
  // A BCSSS case without table rows.
  memberOf("BCSSS");
  // With no rows the end year becomes 2006, before the start year, and the size -1, so no year of
  // death can match a row.
  bcsssTable(2007, {});
  died(ymd(2007, 6, 1), true);
  atDeath();
  EXPECT_EQ(number("APND"), 0);
  EXPECT_EQ(number("APTD"), number("APOD"));
}

TEST_F(Benefits, AnIncreaseFactorOfZeroFailsThePhase) {
  struct Case {
    const char* scheme;
    const char* factor;
  };
  // BCSSS is tried with PIF3 only, because its second part is read from the table and not divided
  // by PIF4.
  for (const Case c :
       {Case{"MPS", "PIF3"}, Case{"MPS", "PIF4"}, Case{"BCSSS", "PIF3"}, Case{"CMCPS", "PIF10"}}) {
    died(ymd(2008, 3, 1), true);
    memberOf(c.scheme);
    // PIF10 belongs to the CMCPS object, the other factors to the MPS one. The string_view makes
    // this a comparison of text and not of pointers.
    if (c.factor == std::string_view("PIF10"))
      set(cmcpsActual(), c.factor, 0.0);
    else
      set(actual(), c.factor, 0.0);
    dirty({"APND", "APTD"});
    const Raised e = raisedBy([&] { atDeath(); });
    EXPECT_EQ(e.number, err::DivisionByZero) << c.factor;
    EXPECT_EQ(e.source.rfind("PCalc:CalcBenefitsAtDoD", 0), 0u) << e.source;
    // 99 is the mark dirty() left, so the total was never stored.
    EXPECT_EQ(number("APTD"), 99) << c.factor;  // nothing after the error ran
    set(actual(), "PIF3", 2.0);
    set(actual(), "PIF4", 2.0);
    set(cmcpsActual(), "PIF10", 1.5);
  }
  // What the MPS phase stored before its second division stays.
  memberOf("MPS");
  set(actual(), "PIF4", 0.0);
  // PIF3 is 2 again, so 468 / 2 = 234 is stored before the division by PIF4 raises the error.
  raisedBy([&] { atDeath(); });
  EXPECT_EQ(number("APOD"), 234);
}

// 0.25 x 1002 = 250.5 is stored as 250, so the net loss is 752.
TEST_F(Benefits, TaxOnTheLostPensionIsReadBackInWholePounds) {
  set("ATR", 0.25);
  set(expected(), "P5", 468);
  set(expected(), "P12", 3002);
  // The pre-1975 pensions are equal, so the whole loss is 3002 - 2000 = 1002. The exact half goes
  // to the even pound; rounding it up would give a tax of 251 and a net loss of 751.
  lostAtDoC();
  EXPECT_EQ(number("LPO"), 0);
  EXPECT_EQ(number("LPN"), 1002);
  EXPECT_EQ(number("LPT"), 1002);
  EXPECT_EQ(number("TLP"), 250);
  EXPECT_EQ(number("NLP"), 752);
}

TEST_F(Benefits, TheLossesAtTheCalculationDateByScheme) {
  struct Case {
    const char* scheme;
    double LPO, LPN, LLS, SLPO, SLPN;
  };
  // The CMCPS spouse's loss is a difference of its own, 2667 - 2000, and only happens to equal the
  // BCSSS two thirds of 1000.
  const Case cases[] = {
      {"MPS", 1000, 3000, 6000, 500, 2000},
      {"BCSSS", 0, 1000, 3000, 0, 667},  // two thirds of the stored LPN
      {"CMCPS", 0, 1000, 2000, 0, 667},
      {"none", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    memberOf(c.scheme);
    dirty(kLostAtDoC);
    lostAtDoC();
    EXPECT_EQ(number("LPO"), c.LPO) << c.scheme;
    EXPECT_EQ(number("LPN"), c.LPN) << c.scheme;
    EXPECT_EQ(number("LLS"), c.LLS) << c.scheme;
    EXPECT_EQ(number("SLPO"), c.SLPO) << c.scheme;
    EXPECT_EQ(number("SLPN"), c.SLPN) << c.scheme;
    const double total = c.LPO + c.LPN, spouseTotal = c.SLPO + c.SLPN;
    EXPECT_EQ(number("LPT"), total) << c.scheme;
    // Tax is rounded before it is subtracted. The BCSSS spouse's 667 gives 133.4, stored as 133,
    // and so 534 net.
    EXPECT_EQ(number("NLP"), total - roundTo(0.2 * total, 0)) << c.scheme;
    EXPECT_EQ(number("SLPT"), spouseTotal) << c.scheme;
    EXPECT_EQ(number("STLP"), roundTo(0.2 * spouseTotal, 0)) << c.scheme;
    EXPECT_EQ(number("SNLP"), spouseTotal - roundTo(0.2 * spouseTotal, 0)) << c.scheme;
  }
}

// Neither the loss nor its tax is held at 0: 5000 - 6000 = -1000, the tax on it is -200, and the
// net loss is -800.
TEST_F(Benefits, AnActualPensionAboveTheExpectedOneIsANegativeLoss) {
  set(actual(), "P5", 1468);
  set(actual(), "P12", 6000);
  lostAtDoC();
  EXPECT_EQ(number("LPN"), -1000);
  EXPECT_EQ(number("LPT"), -1000);
  EXPECT_EQ(number("NLP"), -800);
}

}  // namespace
}  // namespace pc::engine::testing
