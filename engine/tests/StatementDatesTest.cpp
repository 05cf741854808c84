// A statement goes to court, so it never shows a date that is not one: the
// zero date the engine holds for a date that does not apply (30 Dec 1899)
// reaches neither the summary nor the detailed statement, as HTML or as the
// print preview's rows, for the sample cases and for claimants varied from
// them: every scheme and last employer, living and deceased, married and not.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/api/StatementWriter.h"
#include "engine/tests/CalculateTestSupport.h"

namespace pc::engine::testing {
namespace {

// The year of the zero date, as any of the statement's date formats shows it.
constexpr const char* kZeroDateYear = "1899";

// How a claimant differs from the sample case it is drawn from.
struct Variation {
  // Said in a failure message.
  std::string name;
  const char* base;
  // Record fields and their new values, set in this order.
  std::vector<std::pair<const char*, Variant>> fields;
  // The miner died on this date (with impairments that add up to the life
  // he lost); the zero date leaves him as the case has him.
  Date died;
  // Toggle the marriage: an unmarried miner marries, a married one is not.
  bool otherMarriage = false;
};

Variant date(int year, int month, int day) { return Variant(Date::fromYmd(year, month, day)); }

class StatementDates : public SampleCalculation {
 protected:
  // Loads the claimant, validates and calculates him.
  ::testing::AssertionResult calculated(const Variation& v) {
    load(v.base);
    for (const auto& [field, value] : v.fields) input(field, value);
    if (v.otherMarriage) switchMarriage();
    if (v.died != Date()) dies(v.died);
    return validatesAndCalculates();
  }

  void switchMarriage() {
    if (engine.DataInput()->getProperty("Married").toInt32() == PC_MarriedNo) {
      const Date born = engine.DataInput()->getProperty("DoB").toDate();
      input("Married", int32_t{PC_MarriedYes});
      input("SpouseAlive", int32_t{PC_SpAliveYes});
      input("SpDoB", Variant(born.addYears(2)));
    } else {
      input("Married", int32_t{PC_MarriedNo});
      input("SpDoB", Variant::null());
      input("SDoD", Variant::null());
    }
  }

  // A death before the date of calculation; validation wants the
  // impairments to make up the life expectancy at his whole age then.
  void dies(Date when) {
    const Date born = engine.DataInput()->getProperty("DoB").toDate();
    int age = when.year() - born.year();
    if (when.month() < born.month() || (when.month() == born.month() && when.day() < born.day()))
      --age;
    const auto sex = static_cast<Sex>(engine.DataInput()->getProperty("CSex").toInt32());
    const std::string ogden = engine.DataInput()->getProperty("OgdenVersion").toString();
    const double lost = std::round(link->LifeExpectancy(age, sex, ogden));
    input("CD", true);
    input("DoD", Variant(when));
    input("DC", true);
    input("ImpC", lost);
    input("ImpO", 0.0);
    input("LEAdj", 0.0);
  }

  // The statement as the print preview receives it: the page header, then
  // each row's cells, a line a row.
  std::string previewRows(bool detailed) {
    engine.ReturnAllOutput(detailed, OM_HTML);  // sets the writer up as a host finds it
    const std::shared_ptr<StatementWriter> held = engine.OutputUtilWriter();
    if (!held) return "no statement writer";
    StatementWriter& writer = *held;
    writer.setOutputMode(OM_VSView);
    std::string rows =
        writer.StartOutput(engine.DataInput()->getProperty("ClaimantName").toString());
    const auto scheme = static_cast<pc::Scheme>(engine.getProperty("Scheme").toInt32());
    for (OutputLine line : engine.OutputDefinition(detailed, scheme)) {
      do {
        rows += writer.ProcessLine(line) + "\n";
      } while (writer.Repeat());
    }
    rows += writer.EndOutput();
    return writer.Header() + "\n" + rows;
  }

  // Each statement of the calculated case that shows the zero date, with
  // the rows that show it.
  std::string statementsWithTheZeroDate() {
    std::string found;
    for (const bool detailed : {false, true}) {
      const std::string kind = detailed ? "detailed" : "summary";
      const std::vector<std::pair<std::string, std::string>> texts = {
          {kind + " HTML", engine.ReturnAllOutput(detailed, OM_HTML)},
          {kind + " preview", previewRows(detailed)}};
      for (const auto& [name, text] : texts)
        for (size_t at = text.find(kZeroDateYear); at != std::string::npos;
             at = text.find(kZeroDateYear, at + 1)) {
          const size_t from = text.rfind('\n', at);
          const size_t start = from == std::string::npos ? 0 : from + 1;
          const size_t around = at > start + 120 ? at - 120 : start;
          found += name + ": ..." + text.substr(around, at + 4 - around) + "\n";
        }
    }
    return found;
  }
};

// The sample cases as they are, each with the other marriage, each dying
// in 2021 (or, for the deceased, with his death a year later), and both.
std::vector<Variation> variedSampleCases() {
  std::vector<Variation> all;
  for (const char* base : kSampleCases) {
    const bool deceased = std::string(base) == "mps-deceased.case";
    const Date death = deceased ? Date::fromYmd(2020, 2, 11) : Date::fromYmd(2021, 1, 15);
    all.push_back({std::string(base), base, {}, {}, false});
    all.push_back({std::string(base) + " other marriage", base, {}, {}, true});
    all.push_back({std::string(base) + " died", base, {}, death, false});
    all.push_back({std::string(base) + " died, other marriage", base, {}, death, true});
  }
  return all;
}

// Claimants the sample cases lack: a contractor outside CMCPS (the only
// one with an entry date to his last employment), in no scheme or in MPS;
// a case with only outside SERPS service; a spouse whose date of birth was
// not given; a spouse who died or whose death is assumed; lighter work and
// a strike.
std::vector<Variation> otherClaimants() {
  const std::vector<std::pair<const char*, Variant>> outsideCMCPS = {{"MCMCPS", false},
                                                                     {"DoECMC", Variant::null()},
                                                                     {"DoLCMCA", Variant::null()},
                                                                     {"DoECE", date(1990, 4, 2)}};
  std::vector<std::pair<const char*, Variant>> withMPS = outsideCMCPS;
  withMPS.insert(withMPS.end(),
                 {{"MMPS", true}, {"DoEM", date(1975, 1, 6)}, {"DoLMA", date(1989, 12, 29)}});
  return {
      {"contractor outside CMCPS", "contractor.case", outsideCMCPS, {}, false},
      {"contractor outside CMCPS, died", "contractor.case", outsideCMCPS,
       Date::fromYmd(2021, 1, 15), true},
      {"contractor in MPS, not CMCPS", "contractor.case", withMPS, {}, false},
      {"outside SERPS only",
       "cmcps-live.case",
       {{"MCMCPS", false}, {"DoECMC", Variant::null()}, {"DoLCMCA", Variant::null()}},
       {},
       false},
      {"spouse's birth not given", "mps-live.case", {{"SpDoB", Variant::null()}}, {}, false},
      {"spouse died",
       "mps-deceased.case",
       {{"SpouseAlive", int32_t{PC_SpAliveNo}}, {"SDoD", date(2021, 3, 1)}},
       {},
       false},
      {"spouse's death assumed",
       "mps-deceased.case",
       {{"SpouseAlive", int32_t{PC_SpAliveAssume}}},
       {},
       false},
      {"lighter work, strike",
       "bcsss-live.case",
       {{"LW", true},
        {"DoMLW", date(1990, 1, 8)},
        {"GradeMLW", "Junior Management"},
        {"Strike", true}},
       {},
       false},
  };
}

TEST_F(StatementDates, NoStatementOfAVariedSampleCaseShowsTheZeroDate) {
  for (const Variation& v : variedSampleCases()) {
    SCOPED_TRACE(v.name);
    ASSERT_TRUE(calculated(v));
    EXPECT_EQ(statementsWithTheZeroDate(), "");
  }
}

TEST_F(StatementDates, NoStatementOfAClaimantTheSamplesLackShowsTheZeroDate) {
  for (const Variation& v : otherClaimants()) {
    SCOPED_TRACE(v.name);
    ASSERT_TRUE(calculated(v));
    EXPECT_EQ(statementsWithTheZeroDate(), "");
  }
}

// The estimated date of the spouse's death is written only where the
// spouse's death was estimated; a spouse known to have died has none.
TEST_F(StatementDates, TheSpousesEstimatedDeathOnlyWhereItWasEstimated) {
  const char* kLine = "Estimated date of the spouse's death";
  const std::vector<Variation> all = otherClaimants();
  for (const Variation& v : all) {
    const bool assumed = v.name == "spouse's death assumed";
    if (!assumed && v.name != "spouse died") continue;
    SCOPED_TRACE(v.name);
    ASSERT_TRUE(calculated(v));
    EXPECT_EQ(engine.ReturnAllOutput(true, OM_HTML).find(kLine) != std::string::npos, assumed);
    EXPECT_EQ(previewRows(true).find(kLine) != std::string::npos, assumed);
  }
}

}  // namespace
}  // namespace pc::engine::testing
