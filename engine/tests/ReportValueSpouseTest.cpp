// The spouse assumptions and the case flags.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/modelparms/clsModelParms.h"
#include "engine/tests/OutputTestSupport.h"
#include "engine/tests/ReportDetailTestSupport.h"

namespace pc::engine {
namespace {

class ReportSpouse : public ReportDetailTest {};

TEST_F(ReportSpouse, MarriageAssumptionInWords) {
  struct Case {
    int32_t married;
    const char* text;
  };
  for (const Case& c : {Case{0, "Information not entered"}, Case{1, "Known to be married"},
                        Case{2, "Not married"}, Case{3, "Children on record so assuming married"},
                        Case{4, "Marriage unknown so assuming married"},
                        Case{7, "Information not entered"}}) {
    set("Married", c.married);
    EXPECT_EQ(text("MarriedAssump"), c.text) << c.married;
  }
}

TEST_F(ReportSpouse, SpouseDeathAssumptionInWords) {
  set("CM", false);
  set("SpouseAlive", PC_SpAliveAssume);
  EXPECT_EQ(text("SpDoDAssump"), "Miner not married");
  set("CM", true);
  struct Case {
    int32_t spouseAlive;
    bool estimated;
    const char* text;
  };
  for (const Case& c : {Case{0, true, "Spouse assumed to be alive"}, Case{1, true, "Spouse is alive"},
                        Case{2, true, "Known to be deceased"},
                        Case{3, true, "Assumed Date of Death calculated"},
                        Case{3, false, "Assumed Date of Death entered"},
                        Case{5, false, "Spouse assumed to be alive"}}) {
    engine.ModelParm()->setProperty("SPOUSEDODASSUME", c.estimated);
    set("SpouseAlive", c.spouseAlive);
    EXPECT_EQ(text("SpDoDAssump"), c.text) << c.spouseAlive << c.estimated;
  }
}

// Age, life expectancy and estimated date need a married miner dead by the
// date of calculation whose spouse has died; the date also needs the data
// to estimate it.
TEST_F(ReportSpouse, SpouseAgeLifeExpectancyAndEstimatedDeath) {
  set("SpAgeADoD", 7.5);
  set("SpLEADoD", 12.0);
  set("SpEstDoD", ymd(2019, 8, 14));
  struct Case {
    bool married, spouseDied, minerAlive, estimated;
    const char *age, *expectancy, *date;
  };
  for (const Case& c :
       {Case{true, true, false, true, "7.500", "12.00", "14 Aug 2019"},
        Case{true, true, false, false, "7.500", "12.00", "na"},
        Case{true, true, true, true, "na", "na", "na"}, Case{true, false, false, true, "na", "na", "na"},
        Case{false, true, false, true, "na", "na", "na"}}) {
    set("CM", c.married);
    set("SD", c.spouseDied);
    set("CA", c.minerAlive);
    engine.ModelParm()->setProperty("SPOUSEDODASSUME", c.estimated);
    EXPECT_EQ(text("SpAgeADoD"), c.age);
    EXPECT_EQ(text("SpLEADoD"), c.expectancy);
    EXPECT_EQ(text("SpEstDoD"), c.date);
  }
}

// The text says what the data does; the flag what was done for this case.
TEST_F(ReportSpouse, EstimateSpouseDoDIsTheDatasWhileSDoDEstIsTheCases) {
  struct Case {
    bool married, minerAlive;
    int32_t spouseAlive;
    bool estimated;
    const char* estimate;
    bool wasEstimated;
  };
  for (const Case& c : {Case{false, false, 3, true, "Yes", false}, Case{true, false, 3, true, "Yes", true},
                        Case{true, false, 3, false, "No", false}, Case{true, true, 3, true, "Yes", false},
                        Case{true, false, 2, true, "Yes", false}}) {
    set("CM", c.married);
    set("CA", c.minerAlive);
    set("SpouseAlive", c.spouseAlive);
    engine.ModelParm()->setProperty("SPOUSEDODASSUME", c.estimated);
    EXPECT_EQ(text("EstimateSpouseDoD"), c.estimate);
    EXPECT_EQ(flag("SDoDEst"), c.wasEstimated);
  }
}

// A spouse known to be deceased (not assumed) still shows the engine's date.
TEST_F(ReportSpouse, AKnownDeathStillShowsTheEstimatedDate) {
  set("CM", true);
  set("CA", false);
  set("SpouseAlive", PC_SpAliveNo);
  set("SD", true);
  set("SpEstDoD", ymd(2020, 1, 2));
  EXPECT_EQ(text("SpEstDoD"), "02 Jan 2020");
  EXPECT_FALSE(flag("SDoDEst"));
}

TEST_F(ReportSpouse, LastEmployerFlagsAndTheExpectedReasonForLeaving) {
  struct Case {
    int32_t lastEmp;
    bool britishCoal, smallMine;
  };
  for (const Case& c : {Case{0, true, false}, Case{1, true, false}, Case{2, false, true},
                        Case{3, false, false}}) {
    set("LastEmp", c.lastEmp);
    EXPECT_EQ(flag("IsBritishCoal"), c.britishCoal) << c.lastEmp;
    EXPECT_EQ(flag("IsNotBritishCoal"), !c.britishCoal) << c.lastEmp;
    EXPECT_EQ(flag("IsSmallMine"), c.smallMine) << c.lastEmp;
  }
  struct Reason {
    int32_t erlci;
    const char* text;
  };
  for (const Reason& r : {Reason{0, "Information not entered"}, Reason{1, "Age 62"},
                          Reason{2, "Closure"}, Reason{3, "Other rebuttal"},
                          Reason{4, "Information not entered"}}) {
    set("ERLCI", r.erlci);
    EXPECT_EQ(text("ERLCIText"), r.text) << r.erlci;
  }
}

TEST_F(ReportSpouse, LumpSumAndStrikeFlagsAndTheExpectedLossDate) {
  set("LSDeath", true);
  set("ForceNoExpectedStrike", false);
  EXPECT_TRUE(flag("LSDeath"));
  EXPECT_FALSE(flag("NotLSDeath"));
  EXPECT_FALSE(flag("SetForceNoStrike"));
  set("LSDeath", false);
  set("ForceNoExpectedStrike", true);
  EXPECT_FALSE(flag("LSDeath"));
  EXPECT_TRUE(flag("NotLSDeath"));
  EXPECT_TRUE(flag("SetForceNoStrike"));
  // The expected loss date is the expected calculator's of the scheme.
  set("MMPS", true);
  setOn(engine.Expected(), "DPLM", ymd(2017, 5, 10));
  EXPECT_EQ(text("DPL"), "10 May 2017");
}

// Data that never gave the parameter (the binding to them fails when it
// makes the input record, after the parameters are in): the engine's 601
// reaches the reader wherever the parameter is read, and only there.
class ReportSpouseWithoutTheParameter : public ReportSpouse {
 protected:
  ReportSpouseWithoutTheParameter() {
    EXPECT_EQ(raisedBy([&] {
                engine.setPCDataLink(fakeDataWith("SPOUSEDODASSUME", Variant()));
              }).number,
              601);
  }
};

TEST_F(ReportSpouseWithoutTheParameter, OnlyTheValuesThatReadItRaise601) {
  set("CM", true);
  set("CA", false);
  set("SpouseAlive", PC_SpAliveYes);
  EXPECT_EQ(raisedBy([&] { output->read("EstimateSpouseDoD"); }).number, 601);
  EXPECT_EQ(raisedBy([&] { output->read("SDoDEst"); }).number, 601);
  EXPECT_EQ(text("SpDoDAssump"), "Spouse is alive");
  set("SpouseAlive", PC_SpAliveAssume);
  EXPECT_EQ(raisedBy([&] { output->read("SpDoDAssump"); }).number, 601);
  // The date reads it only once its first three tests have passed.
  set("SD", false);
  EXPECT_EQ(text("SpEstDoD"), "na");
  set("SD", true);
  EXPECT_EQ(raisedBy([&] { output->read("SpEstDoD"); }).number, 601);
  // Unmarried: no read in the assumption, still one in the flag.
  set("CM", false);
  EXPECT_EQ(text("SpDoDAssump"), "Miner not married");
  EXPECT_EQ(raisedBy([&] { output->read("SDoDEst"); }).number, 601);
}

// Through the writer the engine's error keeps its number.
TEST_F(ReportSpouseWithoutTheParameter, TheWriterPassesThe601On) {
  pc::testing::RecordingMessageBox box;
  ScopedServices services({nullptr, &box});
  clsQVROutput writer;
  writer.setSubstituteObject(output);
  writer.setOutputMode(OM_HTML);
  writer.setOrientation(writer.Orientation());
  writer.StartOutput("title");
  OutputLine line = defLine("Estimated: %EstimateSpouseDoD%");
  const Raised raised = raisedBy([&] { writer.ProcessLine(line); });
  EXPECT_EQ(raised.number, 601);
  EXPECT_NE(raised.source.find("clsQVROutput:"), std::string::npos) << raised.source;
}

}  // namespace
}  // namespace pc::engine
