#pragma once
// A case input record set up as the engine hands it out, holding a case
// that validates clean, for the validation tests to break one rule at a
// time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/core/Services.h"
#include "engine/core/MPSGlobal.h"
#include "engine/input/clsInput.h"

namespace pc::engine::testing {

using namespace std::string_literals;

inline Variant on(int y, int m, int d) { return Variant(Date::fromYmd(y, m, d)); }

// The lines of a findings text, each of which must follow the separator.
inline std::vector<std::string> linesOf(const std::string& text,
                                        const std::string& separator = "\r\n") {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    if (text.compare(at, separator.size(), separator) != 0) {
      lines.push_back("<missing separator> " + text.substr(at));
      break;
    }
    at += separator.size();
    const size_t next = text.find(separator, at);
    lines.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next == std::string::npos ? text.size() : next;
  }
  return lines;
}

using Lines = std::vector<std::string>;

// One row of a rule table: what to change in a clean case, and exactly the
// lines that validation must then report.
struct RuleCase {
  const char* rule;
  std::function<void(clsInput&)> arrange;
  Lines lines;
};

class InputValidation : public ::testing::Test {
 protected:
  static Date today() { return Date::fromYmd(2024, 6, 1); }

  InputValidation() {
    setDefaultStrikePeriod(Date::fromYmd(1984, 3, 12), Date::fromYmd(1985, 3, 3));
    setLimits(record);
  }
  ~InputValidation() override { setDefaultStrikePeriod(previousStart_, previousEnd_); }

  // The limits and lists of the sample pension data.
  static void setLimits(clsInput& r) {
    r.setValidGrades("\0Face Worker\0Deputy\0Clerical\0Technical Staff\0Small Mine\0Contractor\0"s);
    r.setOgdenList(":4:5:6:7:8:");
    r.setMaxAge(110);
    r.setMinDoE(Date::fromYmd(1952, 1, 1));
    r.setMinBirthDate(Date::fromYmd(1900, 1, 1));
    r.setMaxBirthDate(Date::fromYmd(1985, 12, 31));
    r.setMinDeathDate(Date::fromYmd(1950, 1, 1));
    r.setMinDeathAge(16);
    r.setMinMPSAge(15);
    r.setMinDoEB(Date::fromYmd(1947, 1, 1));
    r.setMinBCSSSAge(16);
    r.setMinSERPSAge(16);
    r.setMaxSpouseAgeDiff(30);
    r.setMinSpouseAge(16);
    r.setMaxEDoL(Date::fromYmd(2035, 12, 31));
    r.setStatePensionAgeLimit(65);
    r.setBCSSSGrade("Technical Staff");
    r.setBCSSSGrades("[Clerical][Technical Staff]");
    r.setExpectStrikeText("Would the miner have struck?");
    r.setSpouseDoDAssume(true);
    r.setMPSLive(true);
    r.setMPSDeceased(true);
    r.setBCSSSLive(true);
    r.setBCSSSDeceased(true);
  }

  // A living British Coal miner with MPS service, unmarried, not prevented
  // from other work: nothing to report. Written by name, as a host does.
  static const std::vector<std::pair<std::string_view, Variant>>& liveMPSFields() {
    static const std::vector<std::pair<std::string_view, Variant>> fields = {
        {"LastEmp", Variant(int32_t{PC_LastEmp_BritishCoal})},
        {"DoC", on(2024, 5, 1)},
        {"Grade", Variant("Face Worker")},
        {"LC", Variant(true)},
        {"ImpC", Variant(3.0)},
        {"ImpO", Variant(1.0)},
        {"RecoverableQuantum", Variant(50.0)},
        {"DoB", on(1950, 6, 15)},
        {"CSex", Variant(int32_t{PC_SexMale})},
        {"CD", Variant(false)},
        {"Married", Variant(int32_t{PC_MarriedNo})},
        {"OW", Variant(false)},
        {"MMPS", Variant(true)},
        {"DoEM", on(1966, 9, 1)},
        {"DoLMA", on(1990, 3, 31)},
    };
    return fields;
  }

  // The clean MPS case without the answers named, which stay unmarked.
  static void liveMPSCaseWithout(clsInput& r, std::initializer_list<std::string_view> left) {
    r.Clear();
    for (const auto& [name, value] : liveMPSFields())
      if (std::find(left.begin(), left.end(), name) == left.end()) r.setProperty(name, value);
  }

  static void liveMPSCase(clsInput& r) { liveMPSCaseWithout(r, {}); }

  // The same miner moving straight on to BCSSS until 2000.
  static void bcsssCase(clsInput& r) {
    liveMPSCase(r);
    r.setGrade("Technical Staff");
    r.setMBCSSS(true);
    r.setDoEB(on(1990, 4, 1));
    r.setDoLBA(on(2000, 12, 31));
    r.setRfLBA(PC_LeaveRedundancy);
  }

  // A CMCPS member, without MPS.
  static void cmcpsCase(clsInput& r) {
    liveMPSCase(r);
    r.setMMPS(false);
    r.setMCMCPS(true);
    r.setDoECMC(on(1978, 4, 6));
    r.setDoLCMCA(on(1995, 6, 30));
  }

  // Last employed at a small mine after MPS service, expected to stay
  // until its closure.
  static void smallMineCase(clsInput& r) {
    liveMPSCase(r);
    r.setLastEmp(PC_LastEmp_SmallMine);
    r.setDoLCIA(on(1996, 8, 31));
    r.setERLCI(PC_SMERL_Closure);
    r.setInputDoLCIE(on(1998, 12, 31));
  }

  // Last employed by a contractor, expected to leave at 65, without CMCPS.
  static void contractorCase(clsInput& r) {
    liveMPSCase(r);
    r.setMMPS(false);
    r.setLastEmp(PC_LastEmp_Contractor);
    r.setERLCI(PC_SMERL_Age65);
    r.setDoECE(on(1991, 1, 7));
    r.setDoLCIA(on(1999, 10, 29));
  }

  // The MPS miner also worked outside the coal industry from 1990 to 2010.
  static void outsideCase(clsInput& r) {
    liveMPSCase(r);
    r.setMSERPS(true);
    r.setDoES(on(1990, 4, 1));
    r.setDoLSA(on(2010, 1, 1));
  }

  // Validates and returns the error lines.
  Lines errors() {
    record.Validate();
    return linesOf(record.ValidateMsg());
  }

  // Each row on a fresh clean case of the given kind, with the usual limits.
  void expectRows(void (*clean)(clsInput&), const std::vector<RuleCase>& rows) {
    for (const RuleCase& row : rows) {
      SCOPED_TRACE(row.rule);
      setLimits(record);
      clean(record);
      row.arrange(record);
      EXPECT_EQ(errors(), row.lines);
      EXPECT_EQ(record.ValidationResult(),
                row.lines.empty() ? PC_ValidationOkay : PC_ValidationErrors);
    }
  }

  // The strike period belongs to the thread: put back what was there.
  Date previousStart_ = DefaultStrikeStart();
  Date previousEnd_ = DefaultStrikeEnd();
  FixedClock clock_{today()};
  ScopedServices services_{Services{&clock_, nullptr}};
  clsInput record;
};

}  // namespace pc::engine::testing
