#pragma once
// What the tests of the statement's detail values share: writes into the
// engine's calculators, and a check that each value of a pair reads its own
// calculator (the Actual one, or the Expected one).
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/tests/ReportValueTestSupport.h"

namespace pc::engine {

// One quantity of a pair: the names that read it from the Actual and the
// Expected calculator, the member both read, and a different value and its
// text for each side.
struct PairCase {
  const char* actualName;
  const char* expectedName;
  const char* member;
  Variant actualValue;
  const char* actualText;
  Variant expectedValue;
  const char* expectedText;
};

class ReportDetailTest : public ReportValueTest {
 protected:
  // The calculators work out year shares from the date of calculation.
  ReportDetailTest() { TestPeer::setDoC(engine, ymd(2024, 5, 1)); }

  // Writes a member of a calculator of the engine through its one writer.
  template <class Calculator>
  void setOn(const std::shared_ptr<Calculator>& calculator, std::string_view member,
             const Variant& value) {
    TestPeer::write(*calculator, member, value);
  }

  // Every pair reads the member from its own side's calculator.
  template <class Calculator>
  void expectPairs(const std::shared_ptr<Calculator>& actual,
                   const std::shared_ptr<Calculator>& expected,
                   std::initializer_list<PairCase> cases) {
    for (const PairCase& c : cases) {
      setOn(actual, c.member, c.actualValue);
      setOn(expected, c.member, c.expectedValue);
      EXPECT_EQ(text(c.actualName), c.actualText) << c.actualName;
      EXPECT_EQ(text(c.expectedName), c.expectedText) << c.expectedName;
    }
  }
};

}  // namespace pc::engine
