// Actual SERPS and actual CI SERPS values, the lost SERPS objects' service
// dates and transfer values, and the spouse's proportions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tests/ReportDetailTestSupport.h"

namespace pc::engine {
namespace {

// The members of the two actual SERPS objects, each shown as AS<member>
// and CIAS<member>, with a value and its text.
struct ObjectValue {
  // The member's bare name: setOn writes under it, and the tests put AS or CIAS in front to read
  // it back from the statement.
  const char* member;
  Variant value;
  const char* shown;
};
// The list is built on the first call and then kept, so the returned reference stays valid for
// both tests that loop over it. The texts cover several formats: 10.5 as a plain number gives
// 10.50, 1234.6 as money gives £1,235 and 1.25 as a proportion gives 125.00%.
const std::vector<ObjectValue>& actualObjectValues() {
  static const std::vector<ObjectValue> values{
      {"LSS1", 10.5, "10.50"},       {"LSS2", 14.0, "14.00"},        {"LSS3", 0.0, "0.00"},
      {"SAPT", 1234.6, "£1,235"},    {"SAP1", 400.0, "£400"},        {"SAP2", 600.0, "£600"},
      {"SAP3", 0.0, "£0"},           {"BERF", 1.25, "125.00%"},      {"SERPSP", 2100.0, "£2,100"},
      {"NSERPSP", 1680.0, "£1,680"}, {"NSERPSPP", 840.0, "£840"},    {"STVCLP", 30000.0, "£30,000"},
      {"STVSLP", 9000.0, "£9,000"},  {"NSPPT", 45000.0, "£45,000"},  {"SPAdjS", 0.5, "50.00%"},
      {"SSPa", 0.45, "45.00%"}};
  return values;
}

// Starts each test with the three SERPS flags on, so a test switches off only the guard it is
// about.
class ReportActualSERPS : public ReportDetailTest {
 protected:
  // The base constructor has already set the date of calculation when these flags are written.
  ReportActualSERPS() {
    set("MSERPS", true);
    set("SERPS", true);
    set("MCIS", true);
  }
};

// Every value is filled in before MSERPS is cleared, so an "na" can come only from the guard and
// not from a value that was never written.
TEST_F(ReportActualSERPS, WithoutOwnSERPSMembershipTheActualValuesAreNaButTheTotals) {
  for (const auto& v : actualObjectValues()) {
    setOn(engine.SERPSActual(), v.member, v.value);
    setOn(engine.CISERPSActual(), v.member, v.value);
  }
  for (const char* total : {"ASVPSL", "CIASVPSL", "ASTSF", "CIASTSF", "ASTSP", "CIASTSP", "ASTS", "CIASTS"})
    set(total, 100.0);
  set("MSERPS", false);
  // The names that must turn to "na". ASTSP, CIASTSP, ASTS and CIASTS are left out because they
  // keep showing their £100 without membership.
  std::vector<std::string> na{"DoES",     "DoLSA",    "ASSDoE", "ASSDoL", "CIASSDoE", "CIASSDoL",
                              "ASVPSL",   "CIASVPSL", "ASTSF",  "CIASTSF"};
  for (const auto& v : actualObjectValues()) {
    na.push_back("AS"s + v.member);
    na.push_back("CIAS"s + v.member);
  }
  for (const std::string& name : na) EXPECT_EQ(text(name), "na") << name;
  for (const char* total : {"ASTSP", "CIASTSP", "ASTS", "CIASTS"})
    EXPECT_EQ(text(total), "£100") << total;
}

// The actual CI SERPS object's values follow the miner's SERPS membership,
// not CI SERPS service; only the future total needs both.
TEST_F(ReportActualSERPS, EachActualObjectShowsItsOwnValuesUnderSERPSMembership) {
  set("MCIS", false);
  // Both objects first get the same values, with MCIS off, to show that the CIAS names do not need
  // that flag.
  for (const auto& v : actualObjectValues()) {
    setOn(engine.SERPSActual(), v.member, v.value);
    setOn(engine.CISERPSActual(), v.member, v.value);
  }
  // Changes LSS1 on one object only. ASLSS1 must then read 3.00 while CIASLSS1 keeps 10.50, which
  // proves that the two prefixes read different objects.
  setOn(engine.SERPSActual(), "LSS1", 3.0);
  for (const auto& v : actualObjectValues()) {
    // The std::string makes this compare the characters; two const char pointers would be compared
    // by address.
    if (v.member != std::string("LSS1")) {
      EXPECT_EQ(text("AS"s + v.member), v.shown) << v.member;
    }
    EXPECT_EQ(text("CIAS"s + v.member), v.shown) << v.member;
  }
  EXPECT_EQ(text("ASLSS1"), "3.00");
  set("ASTSF", 500.0);
  set("CIASTSF", 700.0);
  EXPECT_EQ(text("ASTSF"), "£500");
  // MSERPS is on and MCIS off here, so the future total is hidden although its SERPS counterpart
  // shows £500.
  EXPECT_EQ(text("CIASTSF"), "na");
  set("MCIS", true);
  EXPECT_EQ(text("CIASTSF"), "£700");
}

TEST_F(ReportActualSERPS, ServiceDatesOfEachObjectUnderItsOwnGuard) {
  // Each row holds a shared pointer to the engine's own object, so a write through it is what the
  // statement reads. The actual objects are guarded by MSERPS, the lost ones by SERPS or MCIS.
  struct Case {
    const char* entry;
    const char* leaving;
    std::shared_ptr<clsSERPS> object;
    const char* guard;
  };
  const Case cases[] = {{"ASSDoE", "ASSDoL", engine.SERPSActual(), "MSERPS"},
                        {"SDoE", "SDoL", engine.SERPSLost(), "SERPS"},
                        {"CIASSDoE", "CIASSDoL", engine.CISERPSActual(), "MSERPS"},
                        {"CISDoE", "CISDoL", engine.CISERPSLost(), "MCIS"},
                        {"CILYSDoE", "CILYSDoL", engine.CISERPSLostYears(), "MCIS"}};
  // Object k's dates fall on day k.
  for (int k = 1; const Case& c : cases) {
    setOn(c.object, "SDoE", ymd(1995, 4, k));
    setOn(c.object, "SDoL", ymd(2001, 9, k));
    ++k;
  }
  // Reading starts only after all five objects are written. A name that read the wrong object
  // would then show another day, such as 03 in place of 01.
  for (int k = 1; const Case& c : cases) {
    // The leading zero is right only for days 1 to 9; the table has five rows.
    const std::string day = "0" + std::to_string(k++);
    EXPECT_EQ(text(c.entry), day + " Apr 1995") << c.entry;
    EXPECT_EQ(text(c.leaving), day + " Sep 2001") << c.leaving;
    set(c.guard, false);
    // The guard is put back on after these checks because later rows share MSERPS and MCIS and
    // expect them on.
    EXPECT_EQ(text(c.entry), "na") << c.entry;
    EXPECT_EQ(text(c.leaving), "na") << c.leaving;
    set(c.guard, true);
  }
  set("DoES", ymd(1995, 4, 6));
  set("DoLSA", ymd(2001, 9, 30));
  EXPECT_EQ(text("DoES"), "06 Apr 1995");
  EXPECT_EQ(text("DoLSA"), "30 Sep 2001");
}

// The SERPS object's values follow SERPS, while CINSPPT follows MCIS alone and keeps its £8,000
// when SERPS is cleared. A proportion of zero shows as 0.00%, so "na" means not applicable and
// never just zero.
TEST_F(ReportActualSERPS, LostObjectsTransferValuesAndProportions) {
  setOn(engine.SERPSLost(), "NSPPT", 12000.0);
  setOn(engine.CISERPSLost(), "NSPPT", 8000.0);
  setOn(engine.SERPSLost(), "SPAdjS", 0.5);
  setOn(engine.SERPSLost(), "SSPa", 0.0);
  EXPECT_EQ(text("NSPPT"), "£12,000");
  EXPECT_EQ(text("CINSPPT"), "£8,000");
  EXPECT_EQ(text("SPAdjS"), "50.00%");
  EXPECT_EQ(text("SSPa"), "0.00%");
  set("SERPS", false);
  EXPECT_EQ(text("NSPPT"), "na");
  EXPECT_EQ(text("SPAdjS"), "na");
  EXPECT_EQ(text("SSPa"), "na");
  EXPECT_EQ(text("CINSPPT"), "£8,000");
  set("MCIS", false);
  EXPECT_EQ(text("CINSPPT"), "na");
}

// The values other than the miner's past loss follow their heads of loss.
TEST_F(ReportActualSERPS, LossValuesFollowTheirHeadsOfLoss) {
  struct Case {
    const char* value;
    const char* head;
  };
  // Each value is tried at zero, at 2500.7 and with its head off. Zero must give £0 and not "na",
  // since only the head decides whether the value shows. The last two rows have the membership
  // flag as their guard.
  for (const Case& c : {Case{"ASVFSL", "ASERPSFCP"}, Case{"CIASVFSL", "ACISERPSFCP"},
                        Case{"ASVFCSL", "ASERPSFSP"}, Case{"CIASVFCSL", "ACISERPSFSP"},
                        Case{"ASVPSPLS", "ASERPSPSP"}, Case{"CIASVPSPLS", "ACISERPSPSP"},
                        Case{"ASVPSL", "MSERPS"}, Case{"CIASVPSL", "MSERPS"}}) {
    set(c.value, 0.0);
    set(c.head, true);
    EXPECT_EQ(text(c.value), "£0") << c.value;
    set(c.value, 2500.7);
    EXPECT_EQ(text(c.value), "£2,501") << c.value;
    set(c.head, false);
    EXPECT_EQ(text(c.value), "na") << c.value;
    set(c.head, true);
  }
}

// Both flags are cleared before each head is read, so a guard on either would show up as "na"
// here.
TEST_F(ReportActualSERPS, CISERPSHeadsAreAlwaysYesOrNo) {
  for (const char* head : {"ACISERPSPCP", "ACISERPSPSP", "ACISERPSFCP", "ACISERPSFSP"}) {
    set("MSERPS", false);
    set("MCIS", false);
    set(head, true);
    EXPECT_EQ(text(head), "Yes") << head;
    set(head, false);
    EXPECT_EQ(text(head), "No") << head;
  }
}

TEST_F(ReportActualSERPS, SpouseProportions) {
  set("SPAdj", 0.9);
  set("MMPS", true);
  EXPECT_EQ(text("SPAdj"), "90.00%");
  set("MMPS", false);
  EXPECT_EQ(text("SPAdj"), "na");
  set("SSP", 0.5);
  struct Case {
    bool serps, member;
    const char* shown;
  };
  // All four combinations of the two flags: either one is enough to show SSP, and only with both
  // off is it "na".
  for (const Case& c : {Case{false, false, "na"}, Case{true, false, "50.00%"},
                        Case{false, true, "50.00%"}, Case{true, true, "50.00%"}}) {
    set("SERPS", c.serps);
    set("MSERPS", c.member);
    EXPECT_EQ(text("SSP"), c.shown) << c.serps << c.member;
  }
}

}  // namespace
}  // namespace pc::engine
