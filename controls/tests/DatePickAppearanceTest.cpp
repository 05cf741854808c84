// The date picker's colours, font, sizes and saving.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "ControlFixture.h"
#include "common/tests/support/RaisedError.h"
#include "controls/core/OleColor.h"
#include "controls/datepick/DateBox.h"
#include "controls/datepick/DatePick.h"

namespace pc::controls {
namespace {

using pc::testing::errorNumberOf;

// Checks how the picker's state reaches its three boxes and its button. The fixture puts one
// picker on the window and starts recording notices before the window is shown. The tests then
// write a property and read back palettes, geometry or a property bag. The thread through the
// colour tests is that the enabled state decides the box colour and replaces a custom one, both on
// a write of Enabled and at the end of a load.
class DatePickAppearanceTest : public testing::ControlFixture {
 protected:
  void SetUp() override {
    picker = new DatePick(&window);
    picker->move(10, 10);
    recordNotices(*picker);
    showWindow();
  }
  // Index 0 is the day, 1 the month and 2 the year; nothing checks the range, so callers must stay
  // within 0 to 2.
  QColor boxBase(int box) const {
    const DateBox* boxes[] = {picker->dayBox(), picker->monthBox(), picker->yearBox()};
    return boxes[box]->palette().color(QPalette::Base);
  }
  DatePick* picker = nullptr;
};

TEST_F(DatePickAppearanceTest, EnablingGivesTheBoxesTheWindowColourAgain) {
  picker->setTextBoxBackColor(0x000000FFu);
  // The lowest byte of the colour number is red, so 0x000000FF comes out as pure red.
  EXPECT_EQ(boxBase(2), QColor(Qt::red));
  picker->setEnabled(false);
  EXPECT_FALSE(picker->yearBox()->isEnabled());
  for (int box = 0; box < 3; ++box) EXPECT_EQ(boxBase(box), colorFromOle(ole::ButtonFace));
  picker->setEnabled(true);
  // The red set before disabling does not come back: enabling writes the window colour over it,
  // and the property itself reports that colour too.
  for (int box = 0; box < 3; ++box) EXPECT_EQ(boxBase(box), colorFromOle(ole::WindowBackground));
  EXPECT_EQ(picker->TextBoxBackColor(), ole::WindowBackground);
  EXPECT_TRUE(picker->Enabled());
  EXPECT_EQ(notices.back(), "Enabled");
}

TEST_F(DatePickAppearanceTest, VersionIgnoresWrites) {
  picker->setVersion("9.9.9");
  EXPECT_EQ(picker->Version(), "2.0.4");
}

TEST_F(DatePickAppearanceTest, AFontSizesThePartsFromItsDigits) {
  QFont big = picker->font();
  big.setPointSize(20);
  picker->setFont(big);
  const QFontMetrics metrics(big);
  EXPECT_EQ(picker->dayBox()->width(), metrics.horizontalAdvance("888"));
  EXPECT_EQ(picker->monthBox()->width(), metrics.horizontalAdvance("888"));
  // The year box is sized for five digits although a year has four; day and month get three digits
  // for their two.
  EXPECT_EQ(picker->yearBox()->width(), metrics.horizontalAdvance("88888"));
  EXPECT_EQ(picker->pickButton()->width(), 10 + metrics.horizontalAdvance("..."));
  EXPECT_EQ(picker->dayBox()->height(), 4 + metrics.height());
  EXPECT_EQ(picker->pickButton()->height(), picker->dayBox()->height());
  // QRect::right() is x + width - 1, so the 1 makes it a width. The control ends exactly where its
  // button ends.
  EXPECT_EQ(picker->width(), picker->pickButton()->geometry().right() + 1);
  EXPECT_EQ(picker->height(), picker->dayBox()->height());
  EXPECT_EQ(notices.back(), "Font");
}

TEST_F(DatePickAppearanceTest, AFractionalFontSizeEndsInWholePointsInTheBoxes) {
  QFont font = picker->font();
  font.setPointSizeF(8.25);
  picker->setFont(font);
  // 8.25 points become 8.0 in the boxes, so the size read from a box can differ from the size that
  // was set.
  EXPECT_EQ(picker->dayBox()->font().pointSizeF(), 8.0);
  EXPECT_EQ(picker->yearBox()->font().pointSizeF(), 8.0);
}

TEST_F(DatePickAppearanceTest, AGivenWidthSnapsBackAndAGivenHeightGoesToEveryPart) {
  // Taken before the resize, since the width follows from the font's digits and must survive the
  // request for 500 pixels.
  const int width = picker->width();
  picker->resize(500, 40);
  EXPECT_EQ(picker->width(), width);
  EXPECT_EQ(picker->height(), 40);
  EXPECT_EQ(picker->monthBox()->height(), 40);
  EXPECT_EQ(picker->pickButton()->height(), 40);
  // Left to right without gaps: day, "/", month, "/", year, button.
  EXPECT_EQ(picker->monthBox()->x(), picker->dayBox()->width() + QFontMetrics(picker->font()).horizontalAdvance("/"));
  EXPECT_EQ(picker->pickButton()->x(), picker->yearBox()->geometry().right() + 1);
}

TEST_F(DatePickAppearanceTest, StylesAreSixteenBit) {
  // 70000 is above 32767, the largest signed 16-bit value, and must raise an error instead of
  // being cut to fit.
  EXPECT_EQ(errorNumberOf([&] { picker->setBorderStyle(70000); }), pc::err::Overflow);
  picker->setBorderStyle(1);
  EXPECT_EQ(picker->BorderStyle(), 1);
  picker->setBackStyle(0);
  EXPECT_FALSE(picker->autoFillBackground());
}

TEST_F(DatePickAppearanceTest, ANewPickerSavesNothing) {
  picker->initProperties();
  PropertyBag bag;
  picker->writeProperties(bag);
  EXPECT_TRUE(bag.entries().empty());  // Value is never saved
}

TEST_F(DatePickAppearanceTest, LoadingEndsWithTheBoxesInTheColourOfTheEnabledState) {
  PropertyBag bag;
  bag.write("TextBoxBackColor", oleToLong(0x000000FFu), 0);
  bag.write("ButtonColor", oleToLong(0x0000FF00u), 0);
  picker->readProperties(bag);
  // The loaded red is gone again because applying the enabled state comes last; the button colour
  // has no such rule and keeps its loaded value.
  EXPECT_EQ(picker->TextBoxBackColor(), ole::WindowBackground);
  EXPECT_EQ(boxBase(0), colorFromOle(ole::WindowBackground));
  EXPECT_EQ(picker->ButtonColor(), 0x0000FF00u);

  // Added to the same bag, so the second load sees the red box colour together with a disabled
  // state.
  bag.write("Enabled", false, true);
  picker->readProperties(bag);
  EXPECT_FALSE(picker->Enabled());
  EXPECT_EQ(boxBase(1), colorFromOle(ole::ButtonFace));
  PropertyBag saved;
  picker->writeProperties(saved);
  EXPECT_EQ(saved.read("Enabled", true), Variant(false));
  // What gets saved is the colour the disabled state put there, not the red that was loaded.
  EXPECT_EQ(saved.read("TextBoxBackColor", 0), Variant(oleToLong(ole::ButtonFace)));
}

}  // namespace
}  // namespace pc::controls
