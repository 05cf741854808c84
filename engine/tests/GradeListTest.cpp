/*
 * Checks how the engine filters the NUL-terminated grades of the pension data: the case list drops
 * "Outside", and the user's list also drops "Small Mine" and "Contractor".
 */
#include <gtest/gtest.h>

#include "engine/tests/PCalcTestSupport.h"

namespace pc::engine {
namespace {

// Removals are exact in case: OUTSIDE stays a grade; NULs stay in place.
TEST(GradeLists, OutsideLeavesTheCaseListAndLastEmployersTheUsersList) {
  auto data = std::make_shared<FakePCData>();
  data->grades = "A\0Outside\0OUTSIDE\0Small Mine\0Contractor\0"s;
  PCalc engine;
  engine.setPCDataLink(data);
  EXPECT_EQ(engine.GradeList(), "A\0OUTSIDE\0Small Mine\0Contractor\0"s);
  EXPECT_EQ(engine.GradeListForUser(), "A\0OUTSIDE\0"s);
}

TEST(GradeLists, EveryOccurrenceGoesInOnePass) {
  auto data = std::make_shared<FakePCData>();
  // "Contractor" and "Small Mine" stand side by side, so a pass that skipped the entry after a
  // removed one would leave the second.
  data->grades = "Outside\0B\0Outside\0Contractor\0Small Mine\0C\0"s;
  PCalc engine;
  engine.setPCDataLink(data);
  EXPECT_EQ(engine.GradeList(), "B\0Contractor\0Small Mine\0C\0"s);
  EXPECT_EQ(engine.GradeListForUser(), "B\0C\0"s);
  data->grades = ""s;
  EXPECT_EQ(engine.GradeList(), "");
}

}  // namespace
}  // namespace pc::engine
