#include <gtest/gtest.h>

#include "updater/dialogs/Progress.h"

namespace pc::updater {
namespace {

struct PercentCase {
  int32_t progress, max, percent;
};

TEST(ProgressPercent, RoundsHalvesToEvenAndIsFullWithoutAMaximum) {
  const PercentCase cases[] = {{1, 8, 12}, {3, 8, 38}, {0, 100, 0},  {50, 200, 25},
                               {7, 0, 100}, {0, 0, 100}, {300, 200, 150}, {-1, 8, -12}};
  for (const PercentCase& c : cases)
    EXPECT_EQ(progressPercent(c.progress, c.max), c.percent) << c.progress << " of " << c.max;
}

TEST(ProgressBarWidth, IsThePercentageOfTheAreaAndNeverNegative) {
  EXPECT_EQ(progressBarWidth(200, 12), 24);
  EXPECT_EQ(progressBarWidth(50, 25), 12);  // 12.5 to even
  EXPECT_EQ(progressBarWidth(200, 150), 300);
  EXPECT_EQ(progressBarWidth(200, -12), 0);
}

TEST(ProgressCaption, ReplacesEveryPlaceholderInAnyCase) {
  EXPECT_EQ(progressCaption("Read %progress% of %MAX% (%ProgressPercent%%) - %PROGRESS%", 50, 200, 25),
            "Read 50 of 200 (25%) - 50");
  EXPECT_EQ(progressCaption("no tags", 1, 2, 50), "no tags");
}

TEST(ProgressControl, DrawsTheBarAndCaptionAtEachProgress) {
  Progress bar;
  bar.resize(202, 20);  // a bar area of 200 inside the border
  bar.show();
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_EQ(bar.progress(), 0);
  bar.setCaption("%PROGRESS% of %max%: %progresspercent%%");
  EXPECT_EQ(bar.CaptionText().toStdString(), "%PROGRESS% of %max%: %progresspercent%%");
  bar.setMax(200);
  EXPECT_EQ(bar.BarWidth(), 0) << "Max alone redraws nothing";
  bar.setProgress(50);
  EXPECT_EQ(bar.Percent(), 25);
  EXPECT_EQ(bar.BarWidth(), 50);
  EXPECT_EQ(bar.CaptionText().toStdString(), "50 of 200: 25%");
  bar.setMax(0);
  bar.setProgress(3);
  EXPECT_EQ(bar.BarWidth(), 200) << "no maximum: full";
  bar.resize(102, 20);
  EXPECT_EQ(bar.BarWidth(), 100) << "a resize recomputes the width";
}

}  // namespace
}  // namespace pc::updater
