// The heads of loss: which flags a case's facts and its scheme dates set.
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/tests/LossPhaseTestSupport.h"

namespace pc::engine::testing {
namespace {

// A living MPS member whose Expected pension starts on the calculation
// date, 30 Jun 2010; married, his wife alive.
class HeadFlags : public LossPhaseCase {
 protected:
  HeadFlags() {
    set(expected(), "DPC", ymd(2010, 6, 30));
    set(expected(), "DoL", ymd(2005, 6, 15));
    set(expected(), "NRD", ymd(2015, 6, 15));
    set("CM", true);
    set("LSC", true);
  }
  void run() { TestPeer::setHeadFlags(engine); }
  // The names among `names` whose flag is not `value`.
  std::string notAll(std::initializer_list<const char*> names, bool value) const {
    std::string wrong;
    for (const char* name : names)
      if (flag(name) != value) wrong += std::string(name) + " ";
    return wrong;
  }
};

constexpr std::initializer_list<const char*> kSchemeHeads = {"PLCP", "PLLS", "PLSP", "FLCP", "FLLS",
                                                             "FLSP", "LYC",  "DCP",  "PHC"};
constexpr std::initializer_list<const char*> kPastSERPSMinerHeads = {"SERPSPLCP", "ASERPSPCP",
                                                                     "CISERPSPLCP", "ACISERPSPCP"};

TEST_F(HeadFlags, OnTheDayThePensionStartsTheLumpSumIsAPastLoss) {
  run();
  EXPECT_EQ(notAll({"PLCP", "PLLS", "FLCP", "LYC"}, true), "");
  EXPECT_FALSE(flag("FLLS"));

  set(expected(), "DPC", ymd(2010, 7, 1));
  run();
  EXPECT_EQ(notAll({"PLCP", "PLLS"}, false), "");
  EXPECT_EQ(notAll({"FLLS", "FLCP", "LYC"}, true), "");
}

// Each scheme's Expected pension start: CMCPS's after the calculation
// date, BCSSS's before it, MPS's after it.
TEST_F(HeadFlags, TheFirstSchemeOfCMCPSBCSSSAndMPSGivesTheDates) {
  set(cmcpsExpected(), "DPCC", ymd(2011, 1, 1));
  set(bcsssExpected(), "DPLB", ymd(2009, 1, 1));
  set(expected(), "DPC", ymd(2012, 1, 1));
  struct Case {
    bool mps, bcsss, cmcps;
    bool pastLoss;
  };
  for (const Case c : {Case{true, true, true, false}, Case{true, true, false, true},
                       Case{true, false, false, false}, Case{false, true, false, true},
                       Case{false, false, true, false}}) {
    set("MMPS", c.mps);
    set("MBCSSS", c.bcsss);
    set("MCMCPS", c.cmcps);
    run();
    EXPECT_EQ(flag("PLCP"), c.pastLoss) << c.mps << c.bcsss << c.cmcps;
    EXPECT_EQ(flag("FLLS"), !c.pastLoss) << c.mps << c.bcsss << c.cmcps;
  }
}

TEST_F(HeadFlags, AContractorInNoSchemeHasOnlyTheStatePensionHeads) {
  memberOf("none");
  set("LastEmp", int32_t{PC_LastEmp_Contractor});
  set("OW", true);
  set("DoLCIE", ymd(2005, 6, 15));
  EXPECT_FALSE(TestPeer::isSchemeMember(engine));
  run();
  EXPECT_EQ(notAll(kSchemeHeads, false), "");
  // Retirement at 65 (15 Jun 2015) is still to come.
  EXPECT_EQ(notAll({"SBPLYC", "SERPS", "SERPSFLCP", "SERPSFLSP", "SERPSLYC"}, true), "");
  EXPECT_FALSE(flag("PIP"));
  set("Do65B", ymd(2010, 6, 29));
  run();
  EXPECT_TRUE(flag("PIP"));

  // A British Coal man in no scheme is not covered.
  set("LastEmp", int32_t{PC_LastEmp_BritishCoal});
  run();
  EXPECT_EQ(notAll({"SBPLYC", "PIP", "SERPSFLCP", "SERPSLYC"}, false), "");
  EXPECT_TRUE(flag("SERPS"));
}

// He would have left on 15 Jun 2005 (MPS) or 1 Mar 2004 (as a contractor
// or small-mine man).
TEST_F(HeadFlags, AMinerWhoDiedOfAnotherCauseHasSERPSOnlyIfHeWouldHaveLeftByThen) {
  set("OW", true);
  set("DoLCIE", ymd(2004, 3, 1));
  struct Case {
    const char* name;
    Date death;
    int32_t lastEmployer;
    bool schemeMember;
    bool serps;
  };
  const Case cases[] = {
      {"died on the leaving date", ymd(2005, 6, 15), PC_LastEmp_BritishCoal, true, true},
      {"died the day before", ymd(2005, 6, 14), PC_LastEmp_BritishCoal, true, false},
      {"in no scheme", ymd(2008, 1, 1), PC_LastEmp_BritishCoal, false, false},
      {"a contractor, after DoLCIE", ymd(2004, 3, 1), PC_LastEmp_Contractor, false, true},
      {"small mine, before DoLCIE", ymd(2004, 2, 29), PC_LastEmp_SmallMine, true, false},
  };
  for (const Case& c : cases) {
    died(c.death, false);
    set("LastEmp", c.lastEmployer);
    set("LSD", true);
    set("MMPS", c.schemeMember);
    run();
    EXPECT_EQ(flag("SERPS"), c.serps) << c.name;
    if (!c.serps) {
      EXPECT_FALSE(flag("SERPSPLSP")) << c.name;
    }
  }
  // Death from COPD, or no other work.
  died(ymd(2005, 6, 14), true);
  run();
  EXPECT_TRUE(flag("SERPS"));
  set("OW", false);
  run();
  EXPECT_FALSE(flag("SERPS"));
}

TEST_F(HeadFlags, PastStatePensionLossNeedsStatePensionAgeBeforeDeath) {
  set("OW", true);
  set("MSERPS", true);
  set("MCIS", true);
  set("SPA", ymd(2008, 5, 1));
  run();  // alive, past state pension age
  EXPECT_EQ(notAll(kPastSERPSMinerHeads, true), "");

  died(ymd(2008, 5, 1), true);
  run();
  EXPECT_EQ(notAll(kPastSERPSMinerHeads, false), "");
  died(ymd(2008, 5, 2), true);
  run();
  EXPECT_EQ(notAll(kPastSERPSMinerHeads, true), "");

  set("SPA", ymd(2010, 7, 1));  // after the calculation date
  set("CA", true);
  run();
  EXPECT_EQ(notAll(kPastSERPSMinerHeads, false), "");
}

TEST_F(HeadFlags, CoalIndustrySERPSIsNoHeadForABCSSSMember) {
  memberOf("BCSSS");
  set(bcsssExpected(), "DPLB", ymd(2009, 1, 1));
  set("MCIS", true);
  set("MSERPS", true);
  set("ImpC", 2.0);
  set("SPA", ymd(2009, 1, 1));
  run();
  EXPECT_EQ(
      notAll({"CISERPS", "CISERPSPLCP", "CISERPSPLSP", "CISERPSFLCP", "CISERPSFLSP", "CISERPSLYC"},
             false),
      "");
  EXPECT_EQ(notAll({"ACISERPSPCP", "ACISERPSFCP", "ACISERPSFSP"}, true), "");
  EXPECT_FALSE(flag("ACISERPSPSP"));  // he is alive

  set("MSERPS", false);
  run();
  EXPECT_EQ(notAll({"ACISERPSPCP", "ACISERPSFCP", "ACISERPSFSP"}, false), "");

  memberOf("MPS");
  run();
  EXPECT_EQ(notAll({"CISERPS", "CISERPSPLCP", "CISERPSFLCP", "CISERPSFLSP", "CISERPSLYC"}, true),
            "");
  set("ImpC", 0.0);
  run();
  EXPECT_FALSE(flag("CISERPSLYC"));
  EXPECT_TRUE(flag("CISERPSFLCP"));
}

// Died on 1 Mar 1981 of COPD; his widow alive then and now.
TEST_F(HeadFlags, DeathHeads) {
  died(ymd(1981, 3, 1), true);
  set("DB", true);
  set("LSD", true);
  set(expected(), "NRD", ymd(1990, 1, 1));
  run();
  EXPECT_EQ(notAll({"PLSP", "DCP", "PHC", "SBPDCP", "SBPPHC", "PIP", "FLSP"}, true), "");
  EXPECT_EQ(notAll({"FLCP", "FLLS", "LYC", "SBPLYC", "LSDeath"}, false), "");

  set("Jurisdiction", int32_t{PC_JurScotland});
  run();
  EXPECT_EQ(notAll({"PHC", "SBPPHC"}, false), "");
  EXPECT_TRUE(flag("DCP"));

  // Another cause, before his retirement date: the lump sum is lost on
  // his death; the state pension dependency needs COPD, the scheme's
  // marriage.
  set("DC", false);
  set("CM", false);
  run();
  EXPECT_TRUE(flag("LSDeath"));
  EXPECT_EQ(notAll({"SBPDCP", "DCP", "PLSP"}, false), "");
  set(expected(), "NRD", ymd(1981, 3, 1));
  run();
  EXPECT_FALSE(flag("LSDeath"));
}

TEST_F(HeadFlags, ErrorsNameThePhase) {
  TestPeer::write(engine, "DoC", Date());
  const Raised e = raisedBy([&] { run(); });
  EXPECT_EQ(e.number, err::InvalidPropertyValue);
  EXPECT_EQ(e.source.rfind("PCalc:SetHeadFlags", 0), 0u) << e.source;
}

}  // namespace
}  // namespace pc::engine::testing
