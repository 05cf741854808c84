// The dates, years and proportions of the loss period, the validation
// outcome and the engine's reference texts.
#include <gtest/gtest.h>

#include <string>

#include "engine/tests/ReportDetailTestSupport.h"

namespace pc::engine {
namespace {

using namespace std::string_literals;

class ReportLossPeriod : public ReportDetailTest {};

TEST_F(ReportLossPeriod, LostSERPSDatesShowWhereSERPSAppliesOrWasEverHeld) {
  set("DLSPC", ymd(2017, 5, 10));
  set("YoDLSPC", int16_t{2017});
  set("YSPCP", 0.64657);
  struct Case {
    bool serps, member;
    const char *date, *year, *share;
  };
  for (const Case& c : {Case{false, false, "na", "na", "na"},
                        Case{true, false, "10 May 2017", "2017", "0.6466"},
                        Case{false, true, "10 May 2017", "2017", "0.6466"}}) {
    set("SERPS", c.serps);
    set("MSERPS", c.member);
    EXPECT_EQ(text("DLSPC"), c.date) << c.serps << c.member;
    EXPECT_EQ(text("YoDLSPC"), c.year) << c.serps << c.member;
    EXPECT_EQ(text("YSPCP"), c.share) << c.serps << c.member;
  }
}

TEST_F(ReportLossPeriod, TheSpousesYearShareOnlyForASpouseWhoHasDied) {
  set("YSDP", 0.25);
  set("SD", false);
  EXPECT_EQ(text("YSDP"), "na");
  set("SD", true);
  EXPECT_EQ(text("YSDP"), "0.2500");
}

TEST_F(ReportLossPeriod, DatesAndYearsAsTheEngineHoldsThem) {
  set("DPSL", ymd(1994, 12, 31));
  set("SpDoB", ymd(1950, 7, 2));
  set("YoDoC", int16_t{2004});
  set("YDoCP", 0.16667);
  EXPECT_EQ(text("DPSL"), "31 Dec 1994");
  EXPECT_EQ(text("SpDoB"), "02 Jul 1950");
  EXPECT_EQ(text("YoDoC"), "2004");
  EXPECT_EQ(text("YDoCP"), "0.1667");
}

// The year of calculation closes every loss table.
TEST_F(ReportLossPeriod, TheYearOfCalculationIsTheMPSTablesLastYear) {
  set("YoDoC", int16_t{2024});
  set("MPSArrayEndYear", int16_t{2024});
  EXPECT_EQ(text("YoDoC"), text("MPSArrayEndYear"));
}

TEST_F(ReportLossPeriod, ValidationResultInAWord) {
  struct Case {
    int32_t result;
    const char* word;
  };
  for (const Case& c : {Case{0, "Unchecked"}, Case{1, "Okay"}, Case{2, "Warnings"}, Case{3, "Unknown value"},
                        Case{4, "Errors"}, Case{5, "Unknown value"}}) {
    set("ValidationResult", c.result);
    EXPECT_EQ(text("ValidationResult"), c.word) << c.result;
  }
}

TEST_F(ReportLossPeriod, EngineTextsPassUnchanged) {
  EXPECT_EQ(text("ValidateMsg"), "");
  EXPECT_EQ(text("ValidateWarning"), "");
  set("ValidateMsg", "First fault\r\nSecond fault");
  set("ValidateWarning", "A warning; another");
  EXPECT_EQ(text("ValidateMsg"), "First fault\r\nSecond fault");
  EXPECT_EQ(text("ValidateWarning"), "A warning; another");
  // The path is kept even when no data component can open it.
  EXPECT_NE(raisedBy([&] { engine.setPensionDatabase("/data/PENDATA.MDB"); }).number, 0);
  EXPECT_EQ(text("PensionDatabase"), "/data/PENDATA.MDB");
}

// The grade list keeps its NULs: a text of known length, not a C string.
TEST_F(ReportLossPeriod, TheGradeListKeepsItsSeparators) {
  data->grades = "Face Worker\0Outside\0Staff\0"s;
  EXPECT_EQ(text("GradeList"), "Face Worker\0Staff\0"s);
  EXPECT_EQ(output->getProperty("GradeList").toString(), "Face Worker\0Staff\0"s);
}

}  // namespace
}  // namespace pc::engine
