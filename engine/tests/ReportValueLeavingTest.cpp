// Scheme leaving dates, years, factors and service flags.
#include <gtest/gtest.h>

#include <memory>

#include "engine/tests/ReportDetailTestSupport.h"

namespace pc::engine {
namespace {

class ReportLeaving : public ReportDetailTest {};

TEST_F(ReportLeaving, MPSPairsReadTheirOwnCalculator) {
  expectPairs(engine.Actual(), engine.Expected(),
              {{"aDBDPC", "eDBDPC", "DBDPC", ymd(2017, 5, 9), "09 May 2017", ymd(2016, 5, 9),
                "09 May 2016"},
               {"aDBNRD", "eDBNRD", "DBNRD", ymd(2017, 5, 9), "09 May 2017", ymd(2012, 5, 9),
                "09 May 2012"},
               {"aDBNRDYear", "eDBNRDYear", "DBNRDYear", int16_t{2017}, "2017", int16_t{2012},
                "2012"},
               {"aDoL", "eDoL", "DoL", ymd(1994, 12, 31), "31 Dec 1994", ymd(2003, 3, 31),
                "31 Mar 2003"},
               {"aNRDYear", "eNRDYear", "NRDYear", int16_t{2017}, "2017", int16_t{0}, "0"},
               {"aYoDPLM", "eYoDPLM", "YoDPLM", int16_t{1995}, "1995", int16_t{2003}, "2003"},
               {"aPIF3", "ePIF3", "PIF3", 0.035, "3.50%", 1.0, "100.00%"},
               {"aPIF4", "ePIF4", "PIF4", 0.0, "0.00%", 0.0125, "1.25%"},
               {"aS1Applies", "eS1Applies", "S1Applies", true, "Yes", false, "No"},
               {"aS2Applies", "eS2Applies", "S2Applies", false, "No", true, "Yes"},
               {"aS3Applies", "eS3Applies", "S3Applies", true, "Yes", false, "No"},
               {"aS4Applies", "eS4Applies", "S4Applies", false, "No", true, "Yes"},
               {"aS9Applies", "eS9Applies", "S9Applies", true, "Yes", false, "No"},
               {"aS10Applies", "eS10Applies", "S10Applies", false, "No", true, "Yes"}});
}

// No value here has a "na": a year held as 0 is "0", an unset date the zero
// date, and a figure of 1,000 or more is grouped while a year is not.
TEST_F(ReportLeaving, BCSSSAndCMCPSPairsReadTheirOwnCalculator) {
  expectPairs(engine.BCSSSActual(), engine.BCSSSExpected(),
              {{"aAaLB", "eAaLB", "AaLB", int16_t{41}, "41", int16_t{0}, "0"},
               {"aYoDoLB", "eYoDoLB", "YoDoLB", int16_t{1993}, "1993", int16_t{2012}, "2012"},
               {"aDoLB", "eDoLB", "DoLB", ymd(1993, 6, 30), "30 Jun 1993", Date(), "30 Dec 1899"},
               {"aDo55B", "eDo55B", "Do55B", ymd(2007, 5, 10), "10 May 2007", ymd(2007, 5, 10),
                "10 May 2007"},
               {"aBCSSSNRD", "eBCSSSNRD", "NRD", ymd(2012, 5, 10), "10 May 2012", ymd(2017, 5, 10),
                "10 May 2017"},
               {"aRLPF", "eRLPF", "RLPF", ymd(1994, 1, 1), "01 Jan 1994", Date(), "30 Dec 1899"},
               {"aPNRD", "ePNRD", "PNRD", 18.8632, "18.86", 0.0, "0.00"},
               {"aTAPSB", "eTAPSB", "TAPSB", 22.5, "22.50", 1000.0, "1,000.00"},
               {"aTPPSB", "eTPPSB", "TPPSB", 1234.5, "1,234.50", 19.25, "19.25"}});
  expectPairs(engine.CMCPSActual(), engine.CMCPSExpected(),
              {{"aDoLC", "eDoLC", "DoLC", ymd(2001, 9, 30), "30 Sep 2001", ymd(2003, 3, 31),
                "31 Mar 2003"}});
}

// Binding holds the calculators of that moment; the engine recreates them
// when its data link is set again. The payment increase factors keep
// reading the held ones, every other leaving value the engine's new ones.
TEST_F(ReportLeaving, AfterTheCalculatorsAreRecreatedOnlyTheFactorsReadTheHeldOnes) {
  const auto heldActual = engine.Actual();
  const auto heldBCSSS = engine.BCSSSExpected();
  setOn(heldActual, "PIF3", 0.03);
  setOn(heldActual, "DoL", ymd(1994, 12, 31));
  setOn(heldBCSSS, "DoLB", ymd(1993, 6, 30));
  engine.setPCDataLink(std::make_shared<FakePCData>());
  ASSERT_NE(engine.Actual(), heldActual);
  setOn(engine.Actual(), "PIF3", 0.05);
  setOn(engine.Actual(), "DoL", ymd(2003, 3, 31));
  setOn(engine.BCSSSExpected(), "DoLB", ymd(2012, 2, 29));
  EXPECT_EQ(text("aPIF3"), "3.00%");
  EXPECT_EQ(text("aDoL"), "31 Mar 2003");
  EXPECT_EQ(text("eDoLB"), "29 Feb 2012");
}

}  // namespace
}  // namespace pc::engine
