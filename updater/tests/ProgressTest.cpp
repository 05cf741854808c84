/*
 * Checks the progress bar from its arithmetic up to the live Qt control. The free functions turn
 * progress and maximum into a percentage, the percentage into a bar width, and all three numbers
 * into the caption. The control tests then cover when those results are redrawn, how properties
 * are saved and announced, what the styles paint, and how input events are relayed. They need a
 * running QApplication, and the event test also needs a window that can be exposed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "common/tests/qt/RecordingServices.h"
#include "controls/core/OleColor.h"
#include "controls/core/PropertyBag.h"
#include "updater/dialogs/Progress.h"

namespace pc::updater {
namespace {

struct PercentCase {
  int32_t progress, max, percent;
};

TEST(ProgressPercent, RoundsHalvesToEvenAndIsFullWithoutAMaximum) {
  // 1 of 8 is 12.5 and goes to 12, 3 of 8 is 37.5 and goes to 38: halves go to the even neighbour.
  // A maximum of 0 gives 100 instead of a division by zero. Values outside the range are not
  // clamped, so 300 of 200 is 150.
  const PercentCase cases[] = {{1, 8, 12}, {3, 8, 38}, {0, 100, 0},  {50, 200, 25},
                               {7, 0, 100}, {0, 0, 100}, {300, 200, 150}, {-1, 8, -12}};
  for (const PercentCase& c : cases)
    EXPECT_EQ(progressPercent(c.progress, c.max), c.percent) << c.progress << " of " << c.max;
}

TEST(ProgressBarWidth, IsThePercentageOfTheAreaAndNeverNegative) {
  EXPECT_EQ(progressBarWidth(200, 12), 24);
  EXPECT_EQ(progressBarWidth(50, 25), 12);  // 12.5 to even
  // A percentage above 100 makes the bar wider than its area; only the lower end is limited, at 0.
  EXPECT_EQ(progressBarWidth(200, 150), 300);
  EXPECT_EQ(progressBarWidth(200, -12), 0);
}

TEST(ProgressCaption, ReplacesEveryPlaceholderInAnyCase) {
  // In "%ProgressPercent%%" the first two percent signs belong to the tag and the last is plain
  // text. "%progress%" does not match inside the longer tag, because its closing sign must follow
  // at once.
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
  // Setting the caption shows the template as it stands; the tags are filled in only when the
  // progress is next set.
  EXPECT_EQ(bar.CaptionText().toStdString(), "%PROGRESS% of %max%: %progresspercent%%");
  bar.setMax(200);
  // The new maximum takes effect at the next setProgress, so a caller who changes both should set
  // Max first.
  EXPECT_EQ(bar.BarWidth(), 0) << "Max alone redraws nothing";
  bar.setProgress(50);
  EXPECT_EQ(bar.Percent(), 25);
  // 50 of 200 is 25 percent, and 25 percent of the 200-pixel area is 50 pixels.
  EXPECT_EQ(bar.BarWidth(), 50);
  EXPECT_EQ(bar.CaptionText().toStdString(), "50 of 200: 25%");
  bar.setMax(0);
  bar.setProgress(3);
  EXPECT_EQ(bar.BarWidth(), 200) << "no maximum: full";
  bar.resize(102, 20);
  // The border takes one pixel on each side, so 102 leaves an area of 100, which is full because
  // the maximum is still 0.
  EXPECT_EQ(bar.BarWidth(), 100) << "a resize recomputes the width";
}

// The saved properties in their order, each only when it differs from its
// default, read back by a new control as they were.
TEST(ProgressControl, SavesItsPropertiesInOrderAndReadsThemBack) {
  Progress fresh;
  fresh.initProperties();
  controls::PropertyBag none;
  fresh.writeProperties(none);
  // The message is evaluated only when the check fails, which means when there is a first entry to
  // name.
  EXPECT_TRUE(none.entries().empty()) << none.entries().front().first;

  Progress bar;
  bar.initProperties();
  QFont font = bar.Font();
  // Made relative to the current size so that the font differs from the default whatever that is
  // on this platform; an equal font would not be saved.
  font.setPointSize(font.pointSize() + 3);
  bar.setBackColor(0x00112233u);
  bar.setForeColor(0x00445566u);
  bar.setEnabled(false);
  bar.setFont(font);
  bar.setBackStyle(0);
  bar.setBorderStyle(0);
  bar.setCaption("%PROGRESS% of %MAX%");
  bar.setFillColor(0x000000FFu);
  bar.setFillStyle(0);
  bar.setMax(8);
  bar.setProgress(3);
  controls::PropertyBag bag;
  bar.writeProperties(bag);
  std::vector<std::string> keys;
  for (const auto& [key, value] : bag.entries()) keys.push_back(key);
  // Compares the keys as a list, so an extra, missing or reordered property fails.
  EXPECT_EQ(keys, (std::vector<std::string>{"BackColor", "ForeColor", "Enabled", "Font", "BackStyle",
                                            "BorderStyle", "Caption", "FillColor", "FillStyle", "Max",
                                            "Progress"}));

  // Starts without initProperties: readProperties alone must set the control up.
  Progress loaded;
  loaded.readProperties(bag);
  EXPECT_EQ(loaded.BackColor(), 0x00112233u);
  EXPECT_EQ(loaded.ForeColor(), 0x00445566u);
  EXPECT_FALSE(loaded.Enabled());
  EXPECT_EQ(loaded.Font().pointSize(), font.pointSize());
  EXPECT_EQ(loaded.BackStyle(), 0);
  EXPECT_EQ(loaded.BorderStyle(), 0);
  EXPECT_EQ(loaded.FillColor(), 0x000000FFu);
  EXPECT_EQ(loaded.FillStyle(), 0);
  EXPECT_EQ(loaded.Max(), 8);
  EXPECT_EQ(loaded.progress(), 3);
  // 3 of 8 is 37.5, rounded to 38. Percentage and caption are already current after loading, with
  // no further setProgress.
  EXPECT_EQ(loaded.Percent(), 38);
  EXPECT_EQ(loaded.CaptionText().toStdString(), "3 of 8");

  // An empty bag gives the defaults, system colours included.
  Progress defaults;
  defaults.readProperties(controls::PropertyBag());
  // The high bit marks a system colour, with its index in the low byte, so these are not RGB
  // values.
  EXPECT_EQ(defaults.BackColor(), 0x8000000Fu);
  EXPECT_EQ(defaults.ForeColor(), 0x8000000Eu);
  EXPECT_EQ(defaults.FillColor(), 0x80000002u);
  EXPECT_EQ(defaults.Caption(), "Progress");
  EXPECT_EQ(defaults.Max(), 100);
  EXPECT_EQ(defaults.BorderStyle(), 1);
  // The index must be resolved through the platform's palette instead of being read as a colour.
  EXPECT_EQ(controls::colorFromOle(defaults.FillColor()), QApplication::palette().color(QPalette::Highlight));
}

// Every property written tells the window its name, so that the window saves it.
TEST(ProgressControl, EveryWriteTellsTheWindowWhichPropertyChanged) {
  Progress bar;
  std::vector<std::string> notices;
  QObject::connect(&bar, &controls::UserControl::propertyChanged,
                   [&](const std::string& name) { notices.push_back(name); });
  // Enabled and Font are written with the values they already have: a write must give notice even
  // when nothing changes.
  const std::vector<std::pair<std::string, std::function<void()>>> writes = {
      {"BackColor", [&] { bar.setBackColor(1); }},   {"ForeColor", [&] { bar.setForeColor(2); }},
      {"Enabled", [&] { bar.setEnabled(true); }},    {"Font", [&] { bar.setFont(bar.Font()); }},
      {"BackStyle", [&] { bar.setBackStyle(0); }},   {"BorderStyle", [&] { bar.setBorderStyle(0); }},
      {"Caption", [&] { bar.setCaption("x"); }},     {"FillColor", [&] { bar.setFillColor(3); }},
      {"FillStyle", [&] { bar.setFillStyle(0); }},   {"Max", [&] { bar.setMax(5); }},
      {"Progress", [&] { bar.setProgress(1); }},
  };
  for (const auto& [name, write] : writes) {
    // Emptied before each write, so the comparison below demands exactly one notice, with the
    // right name.
    notices.clear();
    write();
    EXPECT_EQ(notices, std::vector<std::string>{name});
  }
}

// Without a border the bar area is the whole control; the styles decide
// whether the background and the bar are painted.
TEST(ProgressControl, TheStylesDecideTheBorderAndWhatIsPainted) {
  Progress bar;
  bar.resize(200, 20);
  bar.show();
  bar.setProgress(50);
  // The area is 200 - 2 = 198 pixels, and half of that is 99.
  EXPECT_EQ(bar.BarWidth(), 99) << "inside a one-pixel border";
  bar.setBorderStyle(0);
  // Changing the border recomputes the width at once, unlike changing Max.
  EXPECT_EQ(bar.BarWidth(), 100);
  bar.setBorderStyle(1);
  EXPECT_EQ(bar.BarWidth(), 99);
  const auto* bar0 = bar.findChild<QLabel*>();
  // Makes sure the control has child widgets; with none, the loop below would check nothing and
  // pass.
  ASSERT_NE(bar0, nullptr);
  bar.setFillStyle(0);
  bar.setBackStyle(0);
  for (const QWidget* part : bar.findChildren<QWidget*>()) EXPECT_FALSE(part->autoFillBackground());
  bar.setFillStyle(1);
  bar.setBackStyle(1);
  int painted = 0;
  // Each true adds 1, giving the number of child widgets that fill their own background.
  for (const QWidget* part : bar.findChildren<QWidget*>()) painted += part->autoFillBackground();
  EXPECT_EQ(painted, 2) << "the background and the bar";
}

// Mouse and key events reach the window with their arguments: buttons 1, 2
// and 4, the shift state, and the position in twips; Click on the release
// of the left button, DblClick on a double click.
TEST(ProgressControl, RelaysTheMouseAndTheKeys) {
  pc::testing::FixedDesktop desktop;  // 15 twips to the pixel
  // Declared after desktop, so the services that point to it are withdrawn before it is destroyed.
  ScopedWindowServices services(WindowServices{.desktop = &desktop});
  Progress bar;
  bar.resize(200, 20);
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  std::vector<std::string> seen;
  // Makes one recorder per mouse signal. The inner lambda copies name, since the parameter is gone
  // once mouse returns, and refers to seen, which outlives the recorded events.
  const auto mouse = [&](const char* name) {
    return [&seen, name](int16_t button, int16_t shift, float x, float y) {
      seen.push_back(std::string(name) + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
                     std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    };
  };
  QObject::connect(&bar, &Progress::MouseDown, mouse("down"));
  QObject::connect(&bar, &Progress::MouseMove, mouse("move"));
  QObject::connect(&bar, &Progress::MouseUp, mouse("up"));
  QObject::connect(&bar, &Progress::Click, [&] { seen.push_back("click"); });
  QObject::connect(&bar, &Progress::DblClick, [&] { seen.push_back("dblclick"); });
  // The key code and shift state arrive as pointers, so they are read out while the signal is
  // handled.
  QObject::connect(&bar, &Progress::KeyDown,
                   [&](int16_t* code, int16_t* shift) { seen.push_back("keydown " + std::to_string(*code) + " " + std::to_string(*shift)); });
  QObject::connect(&bar, &Progress::KeyPress, [&](int16_t* ascii) { seen.push_back("keypress " + std::to_string(*ascii)); });
  QObject::connect(&bar, &Progress::KeyUp,
                   [&](int16_t* code, int16_t* shift) { seen.push_back("keyup " + std::to_string(*code) + " " + std::to_string(*shift)); });

  // At 15 twips to the pixel, (10, 4) becomes 150 and 60. Shift is reported as 1.
  QTest::mousePress(&bar, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 4));
  QTest::mouseRelease(&bar, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 4));
  // Control is reported as 2, as is the right button. Its release gives "up" but no "click".
  QTest::mousePress(&bar, Qt::RightButton, Qt::ControlModifier, QPoint(20, 6));
  QTest::mouseRelease(&bar, Qt::RightButton, Qt::ControlModifier, QPoint(20, 6));
  // The expected list has only "dblclick" for this, with no button events or click around it.
  QTest::mouseDClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  bar.setFocus();
  // One key stroke gives down, press and up in that order. 53 is both the key code and the
  // character code of '5'.
  QTest::keyClick(&bar, Qt::Key_5);
  const std::vector<std::string> expected = {
      "down 1 1 150 60", "up 1 1 150 60", "click",       "down 2 2 300 90", "up 2 2 300 90",
      "dblclick",        "keydown 53 0",  "keypress 53", "keyup 53 0"};
  // Moves between the clicks depend on the platform; the rest come in order.
  std::vector<std::string> withoutMoves;
  for (const std::string& event : seen)
    if (!event.starts_with("move")) withoutMoves.push_back(event);
  EXPECT_EQ(withoutMoves, expected);
  // Built by hand because a move has no button of its own: the middle button is only in the set of
  // buttons held. It is reported as 4, and Alt also as 4.
  QMouseEvent move(QEvent::MouseMove, QPointF(30, 8), bar.mapToGlobal(QPointF(30, 8)), Qt::NoButton,
                   Qt::MiddleButton, Qt::AltModifier);
  QApplication::sendEvent(&bar, &move);
  // back() on an empty vector is undefined, so the test stops here if nothing was recorded.
  // sendEvent delivers before it returns, which makes this move the last entry.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), "move 4 4 450 120") << "a move names the buttons held";
}

}  // namespace
}  // namespace pc::updater
