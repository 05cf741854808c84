// The BCSSS calculator's first steps: normal retirement, leaving and its
// reason, the loss and payment dates with the court interest on the lump
// sum; the strike within the service; the ill-health retirement date.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/tests/BCSSSCaseTestSupport.h"

namespace pc::engine::testing {
namespace {

class BCSSSDates : public BCSSSCase {};

TEST_F(BCSSSDates, TheFixturesTwoObjects) {
  calculateBCSSS();
  const clsBCSSS& a = bcsssActual();
  EXPECT_EQ(a.NRD(), ymd(2005, 6, 15));
  EXPECT_EQ(a.DoLB(), ymd(1990, 3, 31));  // DPSL
  EXPECT_EQ(a.RfLB(), PC_LeaveIncapacity);
  EXPECT_EQ(a.YoDoLB(), 1990);
  EXPECT_EQ(a.Do55B(), ymd(1995, 6, 15));
  EXPECT_EQ(a.RLPF(), ymd(1995, 6, 15));  // born after BCSSSRLPFDATE2: the 55th birthday
  EXPECT_EQ(a.DPLB(), ymd(1990, 3, 31));  // incapacity: when he left
  EXPECT_EQ(a.YoDPLB(), 1990);
  EXPECT_EQ(a.DPCB(), ymd(1990, 3, 31));

  const clsBCSSS& e = bcsssExpected();
  EXPECT_EQ(e.DoLB(), ymd(2000, 6, 15));  // the expected leaving at 60
  EXPECT_EQ(e.RfLB(), PC_LeaveRedundancy);
  EXPECT_EQ(e.DPLB(), ymd(2000, 6, 15));  // the latest of DoLB, Do55B and RLPF
  EXPECT_EQ(e.YoDPLB(), 2000);
}

struct ReasonCase {
  const char* name;
  std::vector<std::pair<const char*, Variant>> changes;  // case values written first
  LeaveReason reason;
  Date leaving;
  Date lossStart;
};

class BCSSSExpectedReason : public BCSSSCase {};

// Each row changes the fixture so that one rule of the Expected reason
// decides; the rules are tried in their order.
TEST_F(BCSSSExpectedReason, TheRulesInTheirOrder) {
  const Date nrd = ymd(2005, 6, 15);
  const ReasonCase cases[] = {
      {"expected leaving on NRD: retirement, loss from NRD",
       {{"DPSL", ymd(2001, 1, 1)}},
       PC_LeaveRetirement,
       nrd,
       nrd},
      {"actually voluntary, expected leaving on DPSL: voluntary, loss from NRD",
       {{"DPSL", ymd(2000, 6, 15)}, {"RfLBA", int32_t{PC_LeaveVoluntary}}},
       PC_LeaveVoluntary,
       ymd(2000, 6, 15),
       nrd},
      {"dead, leaving on the expected date of death: death, loss from NRD",
       {{"CA", false},
        {"EDoD", ymd(1999, 1, 1)},
        {"ADoD", ymd(1999, 1, 1)},
        {"DAADoD", ymd(1999, 1, 2)}},
       PC_LeaveDeath,
       ymd(1999, 1, 1),
       nrd},
      {"not leaving through COPD: the actual reason even on NRD",
       {{"LC", false}, {"DPSL", ymd(2006, 1, 1)}},
       PC_LeaveIncapacity,
       nrd,
       nrd},
  };
  for (const ReasonCase& c : cases) {
    writeBCSSSCase();
    for (const auto& [name, value] : c.changes) set(name, value);
    calculateBCSSS();
    EXPECT_EQ(bcsssExpected().RfLB(), c.reason) << c.name;
    EXPECT_EQ(bcsssExpected().DoLB(), c.leaving) << c.name;
    EXPECT_EQ(bcsssExpected().DPLB(), c.lossStart) << c.name;
  }
}

struct BirthCase {
  const char* name;
  Date birth;
  LeaveReason reason;
  Date lossStart;
};

// Neither of the first two rules applies: the date of birth decides.
TEST_F(BCSSSExpectedReason, BirthOnTheShoulderDateIsVoluntaryAfterItRedundancy) {
  const BirthCase cases[] = {
      {"born on BCSSSRFLSHOULDER: voluntary, loss from NRD", ymd(1939, 12, 31),
       PC_LeaveVoluntary, ymd(2004, 12, 31)},
      {"born the day after: redundancy, loss from the latest of DoLB, Do55B and RLPF",
       ymd(1940, 1, 1), PC_LeaveRedundancy, ymd(2000, 1, 1)},
  };
  for (const BirthCase& c : cases) {
    writeBCSSSCase();
    set("DoB", c.birth);
    calculateBCSSS();
    EXPECT_EQ(bcsssExpected().RfLB(), c.reason) << c.name;
    EXPECT_EQ(bcsssExpected().DPLB(), c.lossStart) << c.name;
  }
}

struct RedundancyCase {
  const char* name;
  Date birth;
  Date leaving;
  Date rlpf;
  Date lossStart;
};

// An actual redundancy: the loss runs from the latest of leaving, the 55th
// birthday and the adjusted date, which the date of birth picks.
TEST_F(BCSSSDates, ARedundancyLossRunsFromTheLatestOfLeavingAge55AndTheAdjustedDate) {
  const Date left = ymd(1990, 3, 31);
  const RedundancyCase cases[] = {
      {"born the day before BCSSSRLPFDATE1: NRD", ymd(1933, 12, 31), left, ymd(1998, 12, 31),
       ymd(1998, 12, 31)},
      {"born on BCSSSRLPFDATE1: BCSSSRLPFDATE3", ymd(1934, 1, 1), left, ymd(1994, 12, 31),
       ymd(1994, 12, 31)},
      {"born the day before BCSSSRLPFDATE2: BCSSSRLPFDATE3", ymd(1938, 12, 31), left,
       ymd(1994, 12, 31), ymd(1994, 12, 31)},
      {"born on BCSSSRLPFDATE2: the 55th birthday", ymd(1939, 1, 1), left, ymd(1994, 1, 1),
       ymd(1994, 1, 1)},
      {"55 after leaving: the 55th birthday", ymd(1940, 6, 15), left, ymd(1995, 6, 15),
       ymd(1995, 6, 15)},
      {"55 before leaving: when he left", ymd(1939, 6, 15), ymd(1996, 1, 31), ymd(1994, 6, 15),
       ymd(1996, 1, 31)},
  };
  for (const RedundancyCase& c : cases) {
    writeBCSSSCase();
    set("DoB", c.birth);
    set("DPSL", c.leaving);
    set("RfLBA", int32_t{PC_LeaveRedundancy});
    bcsssActual().Calculate();
    EXPECT_EQ(bcsssActual().RLPF(), c.rlpf) << c.name;
    EXPECT_EQ(bcsssActual().DPLB(), c.lossStart) << c.name;
    EXPECT_EQ(bcsssActual().YoDPLB(), c.lossStart.year()) << c.name;
  }
}

struct ActualReasonCase {
  LeaveReason reason;
  Date lossStart;
};

TEST_F(BCSSSDates, TheActualLossDateByReason) {
  const ActualReasonCase cases[] = {
      {PC_LeaveVoluntary, ymd(2005, 6, 15)},   {PC_LeaveRedundancy, ymd(1995, 6, 15)},
      {PC_LeaveIncapacity, ymd(1990, 3, 31)},  {PC_LeaveDeath, ymd(2005, 6, 15)},
      {PC_LeaveRetirement, ymd(2005, 6, 15)},  {static_cast<LeaveReason>(9), ymd(2005, 6, 15)},
  };
  for (const ActualReasonCase& c : cases) {
    set("RfLBA", int32_t{c.reason});
    bcsssActual().Calculate();
    EXPECT_EQ(bcsssActual().RfLB(), c.reason);
    EXPECT_EQ(bcsssActual().DPLB(), c.lossStart) << "reason " << c.reason;
  }
}

struct PaymentCase {
  const char* name;
  bool alive;
  bool diedOfCOPD;
  Date actualStart;
  Date expectedStart;
};

// Died on 10 Feb 1999: after the Actual loss began (31 Mar 1990), before
// the Expected one (15 Jun 2000).
TEST_F(BCSSSDates, PaymentStartsWithTheLossUnlessHeDiedBeforeIt) {
  const Date dayAfterDeath = ymd(1999, 2, 11);
  // The Expected loss from 15 Jun 2000 ends at the death on 10 Feb 1999.
  const PaymentCase cases[] = {
      {"alive", true, false, ymd(1990, 3, 31), ymd(2000, 6, 15)},
      // Without COPD he would have left when he died.
      {"died of another cause", false, false, ymd(1990, 3, 31), ymd(1999, 2, 10)},
      {"died of COPD: the Expected payment keeps its date", false, true, ymd(1990, 3, 31),
       ymd(2000, 6, 15)},
  };
  for (const PaymentCase& c : cases) {
    writeBCSSSCase();
    set("CA", c.alive);
    set("DC", c.diedOfCOPD);
    if (!c.alive) {
      set("ADoD", ymd(1999, 2, 10));
      set("DAADoD", dayAfterDeath);
    }
    calculateBCSSS();
    EXPECT_EQ(bcsssActual().DPCB(), c.actualStart) << c.name;
    EXPECT_EQ(bcsssExpected().DPCB(), c.expectedStart) << c.name;
  }
  // The Actual loss beginning after the day after death: that day.
  writeBCSSSCase();
  set("CA", false);
  set("ADoD", ymd(1989, 6, 1));
  set("DAADoD", ymd(1989, 6, 2));
  bcsssActual().Calculate();
  EXPECT_EQ(bcsssActual().DPCB(), ymd(1989, 6, 2));
}

// From the loss on 31 Mar 1990 to 30 Jun 2010, both days counted: 20
// years and 92 days, at 8%: 1 + 0.08 x 20.2521 = 2.6202; to 30 Jun 2012,
// 22 years and 92 of the leap year's 366 days: 1 + 0.08 x 22.2514 =
// 2.7801. The period is worked out afresh on every run.
TEST_F(BCSSSDates, TheLumpSumsInterestPeriodIsWorkedOutOnEveryRun) {
  for (int run = 0; run < 2; ++run) {
    bcsssActual().Calculate();
    EXPECT_EQ(bcsssActual().PS1(), 20.25) << run;
    EXPECT_EQ(bcsssActual().IA(), 2.6202) << run;
  }
  set("DoC", ymd(2012, 6, 30));
  bcsssActual().Calculate();
  EXPECT_EQ(bcsssActual().PS1(), 22.25);
  EXPECT_EQ(bcsssActual().IA(), 2.7801);
}

struct IllHealthCase {
  const char* name;
  Date leaving;
  Date illHealthRetirement;
};

TEST_F(BCSSSDates, TheIllHealthRetirementAgeFellTwice) {
  const IllHealthCase cases[] = {
      {"left the day before NRDIHRDATE1: the 65th birthday", ymd(1987, 4, 5), ymd(2005, 6, 15)},
      {"left on NRDIHRDATE1: the 62nd birthday", ymd(1987, 4, 6), ymd(2002, 6, 15)},
      {"left the day before NRDIHRDATE2: the 62nd birthday", ymd(1994, 12, 31),
       ymd(2002, 6, 15)},
      {"left on NRDIHRDATE2: the 60th birthday", ymd(1995, 1, 1), ymd(2000, 6, 15)},
  };
  for (const IllHealthCase& c : cases) {
    set("DPSL", c.leaving);
    bcsssActual().Calculate();
    EXPECT_EQ(TestPeer::bcsssNRDIHR(bcsssActual()), c.illHealthRetirement) << c.name;
  }
}

TEST_F(BCSSSDates, NoRetirementDateRowIs920AndWhatWasWrittenBeforeStays) {
  bcsssData->retirementRow = false;
  set("DPSL", ymd(1991, 1, 1));
  const Raised e = raisedBy([&] { bcsssActual().Calculate(); });
  EXPECT_EQ(e.number, 920);
  EXPECT_TRUE(e.source.starts_with("clsBCSSS:Calculate->clsBCSSS:CalcDoLB")) << e.source;
  EXPECT_EQ(bcsssActual().DoLB(), ymd(2024, 6, 1));  // not reached: still today
}

TEST_F(BCSSSDates, AParameterNeverLoadedIs601AndTheDatesBeforeItStay) {
  rebindWithoutBCSSS("BCSSSRLPFDATE1");
  const Raised e = raisedBy([&] { bcsssActual().Calculate(); });
  EXPECT_EQ(e.number, 601);
  EXPECT_TRUE(e.source.starts_with("clsBCSSS:Calculate->clsBCSSS:CalcDoLB")) << e.source;
  EXPECT_EQ(bcsssActual().DoLB(), ymd(1990, 3, 31));
  EXPECT_EQ(bcsssActual().Do55B(), ymd(1995, 6, 15));
  EXPECT_EQ(bcsssActual().RLPF(), ymd(2024, 6, 1));
}

class BCSSSStrike : public BCSSSCase {
 protected:
  const Date today = ymd(2024, 6, 1);
};

TEST_F(BCSSSStrike, TheStrikeWithinTheServiceClippedToIt) {
  set("Strike", true);
  calculateBCSSS();
  expectStrike(bcsssActual(), true, ymd(1984, 3, 12), ymd(1985, 3, 3), "struck");
  expectStrike(bcsssExpected(), true, ymd(1984, 3, 12), ymd(1985, 3, 3), "expected, struck");

  // Ending on the day he joined: that one day.
  set("DoEB", ymd(1985, 3, 3));
  calculateBCSSS();
  expectStrike(bcsssActual(), true, ymd(1985, 3, 3), ymd(1985, 3, 3), "ends on entry");

  // Joined the day after it ended: none.
  set("DoEB", ymd(1985, 3, 4));
  calculateBCSSS();
  expectStrike(bcsssActual(), false, today, today, "before entry");
  expectStrike(bcsssExpected(), false, today, today, "expected, before entry");

  // Not struck: none for either, whatever the dates.
  set("DoEB", ymd(1980, 4, 1));
  set("Strike", false);
  calculateBCSSS();
  expectStrike(bcsssActual(), false, today, today, "not struck");
  expectStrike(bcsssExpected(), false, today, today, "expected, not struck");
}

// The Expected object shows a strike only when it fell in the actual
// service too.
TEST_F(BCSSSStrike, AStrikeOnlyInTheExpectedServiceIsNotShown) {
  set("Strike", true);
  set("DPSL", ymd(1983, 12, 31));
  calculateBCSSS();
  expectStrike(bcsssActual(), false, today, today, "left before the strike");
  expectStrike(bcsssExpected(), false, today, today, "expected service only");
}

}  // namespace
}  // namespace pc::engine::testing
