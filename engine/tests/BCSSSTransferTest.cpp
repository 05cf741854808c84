// The transfer of MPS service into BCSSS: the credit BCSM, year for year
// or, before the key date, scaled by the transfer terms and the ratio of
// the two grades' whole-pound weekly earnings.
#include <gtest/gtest.h>

#include "engine/tests/BCSSSCaseTestSupport.h"

namespace pc::engine::testing {
namespace {

// MPS service S4 10, enhancements S6 1.2 and S8 0.5: TMSA 11.70. Joined
// BCSSS on 1 Apr 1980, before BCSSSPRE90TDATE (1 Jan 1990).
class BCSSSTransfer : public BCSSSCase {
 protected:
  BCSSSTransfer() { writeTransfer(); }
  void writeTransfer() {
    set("MMPS", true);
    set("DoLMA", ymd(1980, 3, 31));
    TestPeer::write(actual(), "S4", 10.0);
    TestPeer::write(actual(), "S6", 1.2);
    TestPeer::write(actual(), "S8", 0.5);
  }
  void transfer() { TestPeer::calcMPSToBCSSS(engine); }
  double value(std::string_view name) const { return engine.getProperty(name).toDouble(); }
};

struct EntryCase {
  const char* name;
  Date entry;
  bool pre1990;
  double credit;
};

// Equal weekly pay (400 each): 11.70 x 60 / 80 = 8.775, an exact half, 8.78.
TEST_F(BCSSSTransfer, ATransferBeforeTheKeyDateIsScaledByTheTerms) {
  const EntryCase cases[] = {
      {"joined the day before the key date: scaled", ymd(1989, 12, 31), true, 8.78},
      {"joined on the key date: year for year", ymd(1990, 1, 1), false, 11.7},
  };
  for (const EntryCase& c : cases) {
    set("DoEB", c.entry);
    transfer();
    EXPECT_EQ(value("TMSA"), 11.7) << c.name;
    EXPECT_EQ(engine.getProperty("Pre90T").toBool(), c.pre1990) << c.name;
    EXPECT_EQ(value("PPTM"), 400) << c.name;
    EXPECT_EQ(value("PPTB"), 400) << c.name;
    EXPECT_EQ(value("BCSM"), c.credit) << c.name;
  }
}

// 200.40 and 199.60 are both £200 a week: a ratio of exactly 1, not 1.004.
TEST_F(BCSSSTransfer, TheEarningsRatioIsOfWholePoundWeeklyFigures) {
  bcsssData->weeklyPay["Face Worker"] = 200.40;
  bcsssData->weeklyPay["Staff"] = 199.60;
  transfer();
  EXPECT_EQ(value("PPTM"), 200);
  EXPECT_EQ(value("PPTB"), 200);
  EXPECT_EQ(value("BCSM"), 8.78);

  // Unequal: 8.775 x 500 / 400 = 10.97.
  bcsssData->weeklyPay["Face Worker"] = 500;
  bcsssData->weeklyPay["Staff"] = 400;
  transfer();
  EXPECT_EQ(value("BCSM"), 10.97);
}

TEST_F(BCSSSTransfer, NeverInMPSNoCredit) {
  transfer();
  set("MMPS", false);
  transfer();
  for (const char* name : {"TMSA", "PPTM", "PPTB", "BCSM"}) EXPECT_EQ(value(name), 0) << name;
  EXPECT_FALSE(engine.getProperty("Pre90T").toBool());
}

struct ZeroDivisorCase {
  const char* name;
  const char* parameter;
  double transferDivisor;
  double bcsssPay;
};

// The credit is not written: it keeps what the run before left.
TEST_F(BCSSSTransfer, AZeroDivisorIs11AndLeavesTheCredit) {
  const ZeroDivisorCase cases[] = {
      {"BCSSSTRANDIV 0", "BCSSSTRANDIV", 0, 400},
      {"no BCSSS earnings", "BCSSSTRANDIV", 80, 0},
  };
  for (const ZeroDivisorCase& c : cases) {
    bcsssData->parameters[c.parameter] = c.transferDivisor;
    bcsssData->weeklyPay["Staff"] = c.bcsssPay;
    engine.setPCDataLink(data);
    writeBCSSSCase();
    writeTransfer();
    set("BCSM", 1.23);
    const Raised e = raisedBy([&] { transfer(); });
    EXPECT_EQ(e.number, 11) << c.name;
    EXPECT_NE(e.source.find("PCalc:CalcMPSToBCSSS"), std::string::npos) << e.source;
    EXPECT_EQ(value("TMSA"), 11.7) << c.name;
    EXPECT_EQ(value("BCSM"), 1.23) << c.name;
  }
}

TEST_F(BCSSSTransfer, AParameterNeverLoadedIs601) {
  rebindWithoutBCSSS("BCSSSPRE90TDATE");
  writeTransfer();
  const Raised e = raisedBy([&] { transfer(); });
  EXPECT_EQ(e.number, 601);
  EXPECT_NE(e.source.find("PCalc:CalcMPSToBCSSS"), std::string::npos) << e.source;
  EXPECT_EQ(value("TMSA"), 11.7);
}

// The credit goes into both objects' service and enhancements: joined 1
// Apr 1980 with 8.78 years, S12 = (6 + 8.78) / 12 = 1.2317, 1.23;
// S14 = (1.23 + 8.78 + 9) x 1.5 / 12 = 2.376, 2.38; TAPSB = 1.23 + 10 +
// 2.38 + 8.78 = 22.39.
TEST_F(BCSSSTransfer, BothObjectsCountTheCredit) {
  transfer();
  calculateBCSSS();
  EXPECT_EQ(bcsssActual().S12(), 1.23);
  EXPECT_EQ(bcsssExpected().S12(), 1.23);
  EXPECT_EQ(bcsssActual().S14(), 2.38);
  EXPECT_EQ(bcsssActual().TAPSB(), 22.39);
}

}  // namespace
}  // namespace pc::engine::testing
