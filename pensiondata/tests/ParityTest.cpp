/*
 * Puts one long list of calls to each component and compares the answers as text. answersOf opens
 * a component and passes each call to Answers::add, which stores a line holding either the value
 * or the error; the test then compares the two lists position by position. Both runs must
 * therefore make the same calls in the same order. Doubles are written exactly, so a difference in
 * the last digit shows.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <sstream>

#include "Fixture.h"
#include "RecordingWriter.h"
#include "engine/modelparms/clsModelParms.h"

namespace pc::pensiondata::testing {
namespace {

// Every member's answers, or its error, as text. Sources differ only by the
// component's label, so that is taken out.
class Answers {
 public:
  Answers(std::string label, std::string library)
      : label_(std::move(label)), library_(std::move(library)) {}

  // Runs the call at once, which is why callers may capture loop variables and locals by
  // reference. Only Error becomes an answer; another exception type passes through and fails the
  // test.
  void add(const std::string& what, const std::function<std::string()>& call) {
    std::string answer;
    try {
      answer = call();
    } catch (const Error& e) {
      std::string source = e.source();
      // The colon is searched for but not replaced, so "<label>:GradeList" keeps its shape. The
      // loop covers sources that name the label more than once.
      for (size_t at; (at = source.find(label_ + ":")) != std::string::npos;)
        source.replace(at, label_.size(), "<label>");
      // The library name must not be empty: an empty text is found at every position, and the loop
      // would never end.
      for (size_t at; (at = source.find(library_)) != std::string::npos;)
        source.replace(at, library_.size(), "<library>");
      // Number and description go in unchanged, so the components must agree on both, not merely
      // on failing.
      answer = "error " + std::to_string(e.number()) + ": " + e.description() + " [" + source + "]";
    }
    lines_.push_back(what + " => " + answer);
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::string label_;
  std::string library_;
  std::vector<std::string> lines_;
};

// Exact: the shortest text that reads back to the same double.
std::string text(double v) {
  // The shortest form of a double takes at most 24 characters, so the buffer can't run out.
  // to_chars adds no terminator; the string ends at the pointer it returns.
  char buf[64];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}
// A double inside a Variant takes the exact route too, so it is compared as strictly as a bare
// one.
std::string text(const Variant& v) {
  if (const double* d = v.get<double>()) return text(*d);
  return v.toString();
}
std::string text(Date d) { return d.iso(); }
std::string text(Currency c) { return c.toString(); }
std::string text(const std::vector<IndexType>& rows) {
  std::ostringstream out;
  for (const auto& r : rows)
    out << r.IndexDate.iso() << '|' << r.IndexYear << '|' << text(r.IndexData) << '|'
        << text(r.IndexValue) << ';';
  return out.str();
}

// One component answers the whole list, so queries it keeps are run again with other values along
// the way. The name given to add leaves out the arguments; lines with the same name are told apart
// by their position.
std::vector<std::string> answersOf(Kind kind, const FixtureDatabase& db) {
  auto data = openComponent(kind, db);
  Answers a(labelOf(kind), kind == Kind::Sqlite ? "QVRPData2" : "QVRPADO2");
  a.add("CheckGrade", [&] { return std::to_string(data->CheckGrade("Faceworker")) +
                                   std::to_string(data->CheckGrade("Nobody")); });
  a.add("GradeList", [&] { return data->GradeList(); });
  for (Date d : {ymd(1970, 1, 1), ymd(1980, 1, 1), ymd(1995, 1, 1)}) {
    a.add("GetMPSAccrualRate", [&] { return text(data->GetMPSAccrualRate(d)); });
    a.add("GetMPSAccrualRate lump", [&] { return text(data->GetMPSAccrualRate(d, true)); });
    a.add("GetBCSSSAccrualRate", [&] { return text(data->GetBCSSSAccrualRate(d, true)); });
  }
  for (int16_t year : {2004, 2005, 2006, 2010}) {
    a.add("GetBCSSSIncreases", [&] {
      // Starting at -1 makes an output the call leaves alone visible in the text, distinct from
      // one set to 0.
      double n = -1, m = -1, s = -1;
      // The call needs its own statement: within one expression the operands of + may be evaluated
      // in any order, and the outputs could be read before they are filled.
      const bool r = data->GetBCSSSIncreases(year, n, m, s);
      return std::to_string(r) + text(n) + "|" + text(m) + "|" + text(s);
    });
    a.add("PIF5", [&] { return text(data->GetBCSSSIncreasePIF5(year)); });
    a.add("PIF6", [&] { return text(data->GetBCSSSIncreasePIF6(year)); });
  }
  a.add("GetBCSSSRedundEnhance", [&] { return text(data->GetBCSSSRedundEnhance(50, ymd(2001, 1, 1))); });
  for (const char* grade : {"Faceworker", "Outside", "Deputy"})
    a.add("GetEarnings", [&] { return text(data->GetEarnings(ymd(2009, 12, 1), grade)); });
  a.add("GetSERPSLEL", [&] { return text(data->GetSERPSLEL(ymd(2010, 1, 1))); });
  a.add("GetStatePension", [&] { return text(data->GetStatePension(ymd(2010, 1, 1))); });
  for (int16_t age : {40, 41, 70})
    a.add("GetSERPSAccrual", [&] {
      double s1 = -1, s2 = -1;
      const bool r = data->GetSERPSAccrual(age, s1, s2);
      return std::to_string(r) + text(s1) + "|" + text(s2);
    });
  // The second case starts after it ends, the third repeats the first for another jurisdiction,
  // and the last lies years earlier. Whether a case gives a rate or an error, it yields one line
  // to compare.
  for (auto [start, end, j] : {std::tuple{ymd(2008, 1, 1), ymd(2009, 2, 4), PC_JurEnglandWales},
                               std::tuple{ymd(2009, 1, 1), ymd(2008, 4, 10), PC_JurEnglandWales},
                               std::tuple{ymd(2008, 1, 1), ymd(2009, 2, 4), PC_JurScotland},
                               std::tuple{ymd(1990, 1, 1), ymd(1991, 1, 1), PC_JurEnglandWales}})
    a.add("GetCourtInterestRate", [&] {
      std::string period;
      const double rate = data->GetCourtInterestRate(start, end, period, j);
      return text(rate) + " " + period;
    });
  for (Date birth : {ymd(1945, 6, 15), ymd(1948, 6, 15), ymd(1950, 6, 15), ymd(1930, 1, 1)})
    a.add("GetExpectedDateOfLeaving", [&] { return text(data->GetExpectedDateOfLeaving(birth)); });
  // A birth on 29 February tests the date arithmetic: 65 years after 1940, for instance, is 2005,
  // which has no such day.
  for (Date birth : {ymd(1940, 2, 29), ymd(1950, 1, 1), ymd(1952, 1, 1), ymd(1930, 1, 1)})
    for (Scheme s : {PC_SchemeMPS, PC_SchemeBCSSS})
      a.add("GetNormalRetirementDate",
            [&] { return text(data->GetNormalRetirementDate(birth, s)); });
  for (double age : {55.0, 55.25, 55.5, 80.0})
    for (Sex sex : {PC_SexMale, PC_SexFemale})
      a.add("LifeExpectancy", [&] { return text(data->LifeExpectancy(age, sex, "4")); });
  a.add("LifeExpectancy single", [&] { return text(data->LifeExpectancy(55.25, PC_SexMale, "7")); });

  a.add("LoadDeferIncrease", [&] {
    int16_t offset = 0;
    std::string out;
    for (const auto& row : data->LoadDeferIncrease(2005, offset))
      out += text(row[0]) + "|" + text(row[1]) + "|" + text(row[2]) + ";";
    // The offset leads the text, so a disagreement about it shows even where the rows are the
    // same.
    return std::to_string(offset) + ":" + out;
  });
  a.add("LoadMPSPaymentIncrease", [&] { return text(data->LoadMPSPaymentIncrease(ymd(2010, 1, 1))); });
  a.add("LoadCMCPSPaymentIncrease", [&] { return text(data->LoadCMCPSPaymentIncrease(ymd(2010, 1, 1))); });
  a.add("LoadMPSAdditionalIncrease", [&] {
    std::string out;
    for (const auto& r : data->LoadMPSAdditionalIncrease(ymd(2010, 1, 1)))
      out += r.IndexDate.iso() + "|" + std::to_string(r.IndexYear) + "|" + text(r.IndexData) +
             "|" + r.AIPPIndexDate.iso() + "|" + std::to_string(r.Mode) + ";";
    return out;
  });
  a.add("LoadSERPSRF", [&] {
    int16_t offset = 0;
    const auto rows = data->LoadSERPSRF(2008, offset);
    return std::to_string(offset) + ":" + text(rows);
  });
  a.add("LoadBCSSSExtraPIF", [&] { return text(data->LoadBCSSSExtraPIF(ymd(2006, 6, 1))); });
  a.add("LoadMPSExtraDeferIncrease", [&] { return text(data->LoadMPSExtraDeferIncrease(ymd(2010, 1, 1))); });

  for (bool detailed : {false, true})
    for (Scheme s : {PC_SchemeNone, PC_SchemeMPS, PC_SchemeBCSSS, PC_SchemeCMCPS})
      a.add("OutputDefinition", [&] {
        std::string out;
        for (const auto& row : data->OutputDefinition(detailed, s))
          for (const auto& cell : row) out += cell + "|";
        return out;
      });
  a.add("SetupOutputObject", [&] {
    // A new writer starts with no fonts counted. If the setup raises, the calls recorded so far
    // are dropped and only the error is compared.
    RecordingWriter writer;
    data->SetupOutputObject(&writer);
    std::string out;
    for (const auto& call : writer.calls) out += call + ";";
    return out;
  });
  a.add("ModelParm", [&] {
    auto parms = std::make_shared<engine::clsModelParms>();
    data->setModelParm(parms);
    std::string out;
    for (const auto& e : engine::clsModelParms::properties().entries()) {
      // Caught here for each property, because an Error leaving the lambda would replace the whole
      // list with the first unset one.
      try {
        out += std::string(e.name) + "=" + text(parms->getProperty(e.name)) + ";";
      } catch (const Error&) {
        out += std::string(e.name) + "=<unset>;";
      }
    }
    return out;
  });
  return a.lines();
}

TEST(Parity, BothComponentsGiveTheSameAnswers) {
  FixedToday today;
  // Both components read this one database, so a difference comes from the reading and not the
  // data. For 2.0/3 the exact text is 0.6666666666666666, but 0.666666666666667 after rounding to
  // 15 digits: rounding in one back end alone would show.
  FixtureDatabase db({"lookups.sql", "court_interest.sql", "life_expectancy.sql",
                      "retirement_dates.sql", "defer_increase.sql", "payment_increases.sql",
                      "serps_rf.sql", "bcsss_extra_pif.sql", "additional_increases.sql",
                      "extra_defer.sql", "output_definitions.sql", "output_styles.sql",
                      "parms.sql"},
                     // Reals that need all 17 digits: each back end must read them alike.
                     "INSERT INTO Parms(Seq, ParmName, PARMVALUE) VALUES (9, 'POST75SPOUSEPART', 2.0/3);"
                     "INSERT INTO BCSSSAccrual VALUES ('1990-01-01', 5.0/3, 1.0/7);");
  const auto sqlite = answersOf(Kind::Sqlite, db);
  const auto odbc = answersOf(Kind::Odbc, db);
  // Must stop the test on a mismatch, since the loop below indexes both lists by the length of the
  // first.
  ASSERT_EQ(sqlite.size(), odbc.size());
  for (size_t i = 0; i < sqlite.size(); ++i) EXPECT_EQ(sqlite[i], odbc[i]);
}

}  // namespace
}  // namespace pc::pensiondata::testing
