// Whole calculations on the sample pension data: the realistic cases of
// every kind, and claimants generated around them, each calculate to
// finite figures whose totals hang together.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/tests/CalculateTestSupport.h"
#include "engine/tests/LossPhaseTestSupport.h"

namespace pc::engine::testing {
namespace {

using CalculateSampleCases = SampleCalculation;

TEST_F(CalculateSampleCases, EveryKindOfCaseCalculates) {
  for (const char* name : kSampleCases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(calculates(name));
    EXPECT_EQ(nonFiniteValues(engine), "");
    // The statement's sums, as stored.
    EXPECT_EQ(number("TOTALLOSS"), number("TLPAST") + number("TLFUTURE") + number("TLSPOUSE") +
                                       number("TLIMPAIR") + number("TLOTHER"));
    EXPECT_EQ(number("TOTALLOSSA"), number("PASTLOSS") + number("FUTURELOSS") +
                                        number("DEPLOSS") + number("POSTLOSS") +
                                        number("PASTLOSSSPOUSE"));
    EXPECT_GT(number("TOTALLOSS"), 0);
  }
}

// The amount tag of a summary line: the one in its last cell.
std::string amountTag(const std::string& text) {
  const std::string cell = text.substr(text.rfind('|') + 1);
  const size_t open = cell.find('%');
  const size_t close = cell.find('%', open + 1);
  return open == std::string::npos || close == std::string::npos ? std::string()
                                                                  : cell.substr(open + 1, close - open - 1);
}

// The summary as a solicitor reads it: the total before the adjustments
// comes first, then the adjustments' percentages, then the losses after
// them, each always shown, which are the five that make the bold total
// after adjustment (EveryKindOfCaseCalculates checks that sum).
TEST_F(CalculateSampleCases, TheSummaryListsTheLossesThatMakeItsTotal) {
  const std::vector<std::string> kAddends = {"PASTLOSS", "PASTLOSSSPOUSE", "FUTURELOSS", "DEPLOSS",
                                             "POSTLOSS"};
  for (const Scheme scheme : {PC_SchemeMPS, PC_SchemeBCSSS, PC_SchemeCMCPS}) {
    const OutputDefinitionRows rows = link->OutputDefinition(false, scheme);
    std::vector<std::string> tags;
    std::vector<std::string> flags;
    for (const auto& row : rows) {
      tags.push_back(amountTag(row[0]));
      flags.push_back(row[1]);
    }
    const auto at = [&](const char* tag) {
      return static_cast<size_t>(std::find(tags.begin(), tags.end(), tag) - tags.begin());
    };
    const size_t before = at("TOTALLOSS"), quantum = at("RecoverableQuantum"), after = at("TOTALLOSSA");
    ASSERT_LT(after, rows.size()) << "scheme " << scheme;
    EXPECT_LT(before, at("CoMorbidPct"));
    EXPECT_LT(at("CoMorbidPct"), quantum);
    ASSERT_LT(quantum, after);
    std::vector<std::string> addends(tags.begin() + static_cast<std::ptrdiff_t>(quantum) + 1,
                                     tags.begin() + static_cast<std::ptrdiff_t>(after));
    EXPECT_EQ(addends, kAddends);
    for (size_t r = quantum + 1; r < after; ++r) EXPECT_EQ(flags[r], "") << rows[r][0];
  }
}

// A claimant varied from one of the cases: born up to two years either
// side, leaving up to one, dying up to half a year, with or without other
// work.
class ClaimantGenerator {
 public:
  explicit ClaimantGenerator(unsigned seed) : random_(seed) {}

  const char* base() { return kSampleCases[pick(0, 5)]; }
  int days() { return pick(-730, 730); }
  bool coin() { return pick(0, 1) == 1; }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::mt19937 random_;
};

TEST_F(CalculateSampleCases, GeneratedClaimantsCalculateToFiniteFigures) {
  ClaimantGenerator generate(20240601);
  int calculated = 0;
  for (int attempt = 0; calculated < 200 && attempt < 2000; ++attempt) {
    const char* name = generate.base();
    load(name);
    // Only the dates the case has: the record refuses to read the others.
    const auto shift = [&](const char* field, int days) {
      Variant value;
      try {
        value = engine.DataInput()->getProperty(field);
      } catch (const Error&) {
        return;
      }
      if (value.type() == Variant::Type::Date) input(field, Variant(value.toDate().addDays(days)));
    };
    const int born = generate.days();
    shift("DoB", born);
    shift("SpDoB", born);
    const int left = generate.days() / 2;
    for (const char* field : {"DoLMA", "DoLBA", "DoLCMCA", "DoLCIA"}) shift(field, left);
    shift("DoD", generate.days() / 4);
    input("OW", generate.coin());
    if (!engine.Validate()) continue;  // a variation the checks turn down
    SCOPED_TRACE(std::string(name) + " attempt " + std::to_string(attempt));
    ASSERT_TRUE(engine.Calculate());
    EXPECT_EQ(nonFiniteValues(engine), "");
    ++calculated;
  }
  EXPECT_EQ(calculated, 200);
}

}  // namespace
}  // namespace pc::engine::testing
