// The CMCPS calculator's first three steps: leaving, retirement, loss and
// payment dates with the court interest on the lump sum; the strike taken
// out of the service; the pensionable pay.
#include <gtest/gtest.h>

#include "engine/tests/SchemeCaseTestSupport.h"

namespace pc::engine::testing {
namespace {

class CMCPSDates : public SchemeCase {};

TEST_F(CMCPSDates, LeavingDateByCase) {
  calculateCMCPS();
  EXPECT_EQ(cmcpsActual().DoLC(), ymd(1990, 3, 31));    // DPSL
  EXPECT_EQ(cmcpsExpected().DoLC(), ymd(2000, 6, 15));  // the expected leaving at 60
  EXPECT_EQ(cmcpsActual().NRD(), ymd(2005, 6, 15));     // the 65th birthday

  // Left CMCPS before the industry: when he left CMCPS.
  set("DPSL", ymd(1988, 6, 30));
  set("DoLCMCA", ymd(1988, 12, 31));
  calculateCMCPS();
  EXPECT_EQ(cmcpsExpected().DoLC(), ymd(1988, 12, 31));

  // Never after the expected leaving of the industry ...
  set("DoLCMCA", ymd(1990, 3, 31));
  set("DoLCIE", ymd(1999, 12, 31));
  calculateCMCPS();
  EXPECT_EQ(cmcpsExpected().DoLC(), ymd(1999, 12, 31));

  // ... nor before the actual leaving.
  set("DPSL", ymd(2002, 1, 1));
  calculateCMCPS();
  EXPECT_EQ(cmcpsExpected().DoLC(), ymd(2002, 1, 1));

  // Actual: never after MAXEDOL.
  set("DPSL", ymd(2040, 1, 1));
  cmcpsActual().Calculate();
  EXPECT_EQ(cmcpsActual().DoLC(), ymd(2035, 12, 31));
}

// A miner whose last employer was British Coal has no expected leaving of
// the industry: his expected CMCPS leaving is his expected leaving alone.
TEST_F(CMCPSDates, NoExpectedLeavingOfTheIndustryCapsNothing) {
  set("DoLCIA", Date());
  set("DoLCIE", Date());
  calculateCMCPS();
  EXPECT_EQ(cmcpsExpected().DoLC(), ymd(2000, 6, 15));
  EXPECT_GT(cmcpsExpected().S9C(), cmcpsActual().S9C());
}

struct DeathCase {
  const char* name;
  bool alive;
  bool diedOfCOPD;
  bool expectedCase;
  Date lossStart;
  Date paymentStart;
};

// Died on 10 Feb 2003, before his 65th birthday on 15 Jun 2005.
TEST_F(CMCPSDates, LossAndPaymentStartByDeathAndCase) {
  const Date nrd = ymd(2005, 6, 15), dayAfterDeath = ymd(2003, 2, 11);
  const DeathCase cases[] = {
      {"alive, Actual", true, false, false, nrd, nrd},
      {"alive, Expected", true, false, true, nrd, nrd},
      {"died of another cause, Actual", false, false, false, dayAfterDeath, dayAfterDeath},
      {"died of another cause, Expected", false, false, true, dayAfterDeath, dayAfterDeath},
      {"died of COPD, Actual", false, true, false, nrd, dayAfterDeath},
      {"died of COPD, Expected", false, true, true, nrd, nrd},
  };
  for (const DeathCase& c : cases) {
    writeCase();
    set("CA", c.alive);
    set("DC", c.diedOfCOPD);
    if (!c.alive) set("ADoD", ymd(2003, 2, 10));
    calculateCMCPS();
    const clsCMCPS& calculator = c.expectedCase ? cmcpsExpected() : cmcpsActual();
    EXPECT_EQ(calculator.DPLC(), c.lossStart) << c.name;
    EXPECT_EQ(calculator.DPCC(), c.paymentStart) << c.name;
    EXPECT_EQ(calculator.DBDPCC(), c.paymentStart.addDays(-1)) << c.name;
    EXPECT_EQ(calculator.YoDPLC(), c.lossStart.year()) << c.name;
    EXPECT_EQ(calculator.PIF10(), calculator.PIF9()) << c.name;
  }
}

// From payment on 15 Jun 2005 to 30 Jun 2010, both days counted, at 8%;
// worked out afresh when the calculator runs again without a reset.
TEST_F(CMCPSDates, TheLumpSumsInterestPeriodIsWorkedOutOnEveryRun) {
  cmcpsActual().Calculate();
  EXPECT_EQ(cmcpsActual().PS1C(), 5.04);
  EXPECT_EQ(cmcpsActual().IA(), 1.4035);
  set("DoC", ymd(2012, 6, 30));
  cmcpsActual().Calculate();
  EXPECT_EQ(cmcpsActual().PS1C(), 7.04);
  EXPECT_EQ(cmcpsActual().IA(), 1.5635);
}

class CMCPSStrike : public SchemeCase {
 protected:
  const Date today = ymd(2024, 6, 1);
};

TEST_F(CMCPSStrike, TheStrikeComesOutOfTheServiceHeStruckIn) {
  set("Strike", true);
  calculateCMCPS();
  expectStrike(cmcpsActual(), true, ymd(1984, 3, 12), ymd(1985, 3, 3), "struck");
  expectStrike(cmcpsExpected(), true, ymd(1984, 3, 12), ymd(1985, 3, 3), "expected, struck");

  // Clipped to the membership.
  set("DoECMC", ymd(1984, 6, 1));
  set("DPSL", ymd(1984, 10, 1));
  cmcpsActual().Calculate();
  expectStrike(cmcpsActual(), true, ymd(1984, 6, 1), ymd(1984, 10, 1), "clipped");

  // A strike ending before he joined: none, for both cases.
  set("DoECMC", ymd(1985, 3, 4));
  set("DPSL", ymd(1990, 3, 31));
  calculateCMCPS();
  expectStrike(cmcpsActual(), false, today, today, "before entry");
  expectStrike(cmcpsExpected(), false, today, today, "expected, before entry");
}

TEST_F(CMCPSStrike, TheExpectedServiceFollowsWhatHeDidDuringTheStrike) {
  // Worked through it: the expected service keeps it.
  calculateCMCPS();
  expectStrike(cmcpsExpected(), false, today, today, "worked through");

  // Left before it: had he stayed he would have struck ...
  set("DPSL", ymd(1983, 12, 31));
  calculateCMCPS();
  expectStrike(cmcpsExpected(), true, ymd(1984, 3, 12), ymd(1985, 3, 3), "left before");

  // ... unless the case says he would not.
  set("ForceNoExpectedStrike", true);
  calculateCMCPS();
  expectStrike(cmcpsExpected(), false, today, today, "forced");
}

class CMCPSPay : public SchemeCase {};

// The lighter-work share is worked out for the Actual case, but the
// scheme pays on the final grade's pay.
TEST_F(CMCPSPay, ThePensionablePayIsTheFinalGradesWhateverTheLighterWork) {
  set("LW", true);
  set("DoMLW", ymd(1978, 3, 31));
  set("GradeMLW", "Surface");
  calculateCMCPS();
  EXPECT_DOUBLE_EQ(cmcpsActual().LWParam(), (2 + 1.0 / 365) / 3);
  EXPECT_EQ(cmcpsExpected().LWParam(), 0.0);
  for (const clsCMCPS* c : {&cmcpsActual(), &cmcpsExpected()}) {
    EXPECT_EQ(c->PPC(), 20800);
    EXPECT_EQ(c->LWP(), 0.0);
    EXPECT_EQ(c->AdjPPC(), 20800);
  }
}

TEST_F(CMCPSPay, MissingEarningsGiveNoPensionAndNoError) {
  set("Grade", "Unknown Grade");
  cmcpsActual().Calculate();
  for (const char* name : {"PPC", "AdjPPC", "P1C", "P8C", "P12C", "SP12C", "P14C", "LumpSumC"})
    EXPECT_EQ(cmcpsActual().getProperty(name).toDouble(), 0.0) << name;
}

class CMCPSBadInput : public SchemeCase {};

TEST_F(CMCPSBadInput, ErrorsPassOnNamingTheStepAndStopTheLaterOnes) {
  rebindWithout("POST75SPOUSEPART");
  const Raised e = raisedBy([&] { cmcpsActual().Calculate(); });
  EXPECT_EQ(e.number, 601);
  EXPECT_TRUE(e.source.starts_with("clsCMCPS:Calculate->clsCMCPS:CalcPension")) << e.source;
  EXPECT_EQ(cmcpsActual().P12C(), cmcpsActual().P8C());  // stored before it
  EXPECT_EQ(cmcpsActual().LSARC(), 0.0);                 // not reached

  auto calculator = engine.CMCPSActual();
  calculator->ReleaseObjects();
  EXPECT_EQ(raisedBy([&] { calculator->Calculate(); }).number, 91);
}

}  // namespace
}  // namespace pc::engine::testing
