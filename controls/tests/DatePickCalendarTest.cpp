// The date picker's drop-down calendar: opening, choosing, cancelling and placing it.
#include <QCalendarWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "ControlFixture.h"
#include "controls/datepick/CalendarPlacement.h"
#include "controls/datepick/CalendarPopup.h"
#include "controls/datepick/DateBox.h"
#include "controls/datepick/DatePick.h"

namespace pc::controls {
namespace {

// Drives the drop-down calendar from inside its own event loop and checks where it is placed.
// Opening the calendar blocks the caller, so each test first hands its key presses to whileOpen,
// which queues them, and only then opens the calendar through the button, a space or
// setCalendarShowing. When that call returns the calendar is closed, and the test compares the
// picker's Value with what the keys should have left. The placement rule is also tested alone, as
// plain arithmetic on rectangles.
QDate qdate(int y, int m, int d) { return QDate(y, m, d); }

class DatePickCalendarTest : public testing::ControlFixture {
 protected:
  void SetUp() override {
    picker = new DatePick(&window);
    picker->move(10, 10);
    showWindow();
  }

  // Runs `act` on the calendar once it is open (inside its own event loop).
  // A calendar left open by `act` is closed, so no test can hang on it.
  void whileOpen(std::function<void(CalendarPopup&)> act) {
    // Cleared on every call so that a second opening in one test cannot pass on the result of the
    // first.
    opened = false;
    // The timer is queued before the calendar opens and fires in the calendar's loop. `act` is
    // copied because whileOpen has returned by then; the locals it refers to must still be alive,
    // which holds as the opening call blocks in the same test.
    QTimer::singleShot(0, [this, act] {
      CalendarPopup* popup = picker->calendarWindow();
      // With no visible calendar `act` is skipped and `opened` stays false, which is how a test
      // learns that nothing opened.
      if (!popup || !popup->isVisible()) return;
      opened = true;
      act(*popup);
      if (popup->isVisible()) {
        ADD_FAILURE() << "the calendar stayed open";
        popup->done(0);
      }
    });
  }
  static void press(CalendarPopup& popup, Qt::Key key) {
    // QTest sends a key straight to the widget it is given, so it has to go to the child that
    // takes the focus for the calendar, if there is one.
    QWidget* target = popup.calendar()->focusProxy() ? popup.calendar()->focusProxy()
                                                     : popup.calendar();
    QTest::keyClick(target, key);
  }

  DatePick* picker = nullptr;
  bool opened = false;
};

TEST_F(DatePickCalendarTest, AnEmptyPickerOpensOnTodayAndEscRestoresNull) {
  picker->setValue(Variant::null());
  Variant whileMoved;
  whileOpen([&](CalendarPopup& popup) {
    EXPECT_EQ(popup.calendar()->selectedDate(), qdate(2005, 3, 14));
    press(popup, Qt::Key_Down);  // a week on
    // Read while the calendar is still open, because Esc will undo the move: 14 March plus seven
    // days is 21 March.
    whileMoved = picker->Value();
    press(popup, Qt::Key_Escape);
  });
  picker->pickButton()->click();
  EXPECT_TRUE(opened);
  EXPECT_EQ(whileMoved, Variant(Date::fromYmd(2005, 3, 21)));  // the boxes follow the calendar
  EXPECT_TRUE(picker->Value().isNull());
  EXPECT_EQ(picker->dayBox()->text(), "");
  EXPECT_EQ(picker->calendarWindow(), nullptr);
}

TEST_F(DatePickCalendarTest, EnterTakesTheSelectedDate) {
  picker->setValue(Date::fromYmd(2001, 2, 1));
  // Setting the value raises the flag as well, so it is lowered here to prove that Enter raised
  // it.
  picker->setDataChanged(false);
  whileOpen([&](CalendarPopup& popup) {
    EXPECT_EQ(popup.calendar()->selectedDate(), qdate(2001, 2, 1));
    press(popup, Qt::Key_Right);
    press(popup, Qt::Key_Enter);
  });
  picker->setCalendarShowing(true);
  EXPECT_TRUE(opened);
  EXPECT_EQ(picker->Value(), Variant(Date::fromYmd(2001, 2, 2)));
  EXPECT_TRUE(picker->dataChanged());
}

TEST_F(DatePickCalendarTest, ADateTheCalendarCannotShowOpensOnTodayAndSurvivesEsc) {
  // The year 1700 lies before the earliest date QCalendarWidget can show.
  picker->setValue(Date::fromYmd(1700, 1, 1));
  whileOpen([&](CalendarPopup& popup) {
    EXPECT_EQ(popup.calendar()->selectedDate(), qdate(2005, 3, 14));
    press(popup, Qt::Key_Escape);
  });
  picker->setCalendarShowing(true);
  EXPECT_TRUE(opened);
  EXPECT_EQ(picker->Value(), Variant(Date::fromYmd(1700, 1, 1)));
}

TEST_F(DatePickCalendarTest, AnInvalidEntryOpensNothing) {
  picker->dayBox()->setText("31");
  picker->monthBox()->setText("02");
  picker->yearBox()->setText("2001");
  whileOpen([](CalendarPopup& popup) { popup.done(0); });
  picker->pickButton()->click();
  // Nothing blocks here, so the queued timer has not fired yet. Without this call `opened` would
  // be false whether or not a calendar had appeared.
  QApplication::processEvents();
  EXPECT_FALSE(opened);
  EXPECT_EQ(picker->calendarWindow(), nullptr);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DatePickCalendarTest, ASpaceOpensTheCalendarAndIsNeverTyped) {
  picker->setValue(Date::fromYmd(2001, 2, 1));
  picker->yearBox()->setFocus();
  // The caret stands between "20" and "01", so a space that got through would split the year and
  // could not vanish by trimming at the ends.
  picker->yearBox()->setCursorPosition(2);
  whileOpen([&](CalendarPopup& popup) { press(popup, Qt::Key_Escape); });
  QTest::keyClick(picker->yearBox(), Qt::Key_Space);
  EXPECT_TRUE(opened);
  EXPECT_EQ(picker->yearBox()->text(), "2001");
}

TEST_F(DatePickCalendarTest, GoingElsewhereClosesTheCalendarKeepingTheLastSelection) {
  picker->setValue(Date::fromYmd(2001, 2, 1));
  whileOpen([&](CalendarPopup& popup) {
    press(popup, Qt::Key_Left);
    popup.close();  // as a click outside it does
  });
  picker->setCalendarShowing(true);
  EXPECT_TRUE(opened);
  // One day back from 1 February. Unlike Esc, closing keeps the date the calendar had moved to.
  EXPECT_EQ(picker->Value(), Variant(Date::fromYmd(2001, 1, 31)));
  EXPECT_EQ(picker->calendarWindow(), nullptr);
}

TEST_F(DatePickCalendarTest, EveryOpeningGetsAFreshWindowAndTheOldOneIsDeletedLater) {
  // A QPointer turns null when its object is destroyed, so it can be asked about the old window
  // without touching freed memory.
  QPointer<CalendarPopup> first;
  whileOpen([&](CalendarPopup& popup) {
    first = &popup;
    press(popup, Qt::Key_Escape);
  });
  picker->setCalendarShowing(true);
  ASSERT_TRUE(opened);
  // Deferred deletions wait for a return to the event loop; this runs the pending ones at once so
  // the next line can see the result.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  whileOpen([&](CalendarPopup& popup) { press(popup, Qt::Key_Escape); });
  picker->setCalendarShowing(true);
  EXPECT_TRUE(opened);
}

// --- Placement on the screen ---------------------------------------------------------

struct PlaceCase {
  const char* name;
  PixelRect picker;
  QPoint expected;
};

class PlaceCalendarTest : public ::testing::TestWithParam<PlaceCase> {};

// A 200 x 160 calendar on a 1024 x 768 screen.
TEST_P(PlaceCalendarTest, OpensBelowUnlessAnEdgeIsInTheWay) {
  const PixelRect screen{0, 0, 1024, 768};
  EXPECT_EQ(placeCalendar(GetParam().picker, QSize(200, 160), screen), GetParam().expected);
}

// Worked through: 900 + 200 passes 1024, so the right edges are aligned at 900 + 120 - 200 = 820.
// 700 + 20 + 160 passes 768, so it opens above at 700 - 160 = 540. A left edge of -30 is raised to
// 0. For the tall picker neither side has room: below ends at 940 and above starts at 40 - 160 =
// -120, which is raised to 0.
INSTANTIATE_TEST_SUITE_P(
    Places, PlaceCalendarTest,
    ::testing::Values(
        PlaceCase{"BelowLeftAligned", {100, 100, 120, 20}, {100, 120}},
        PlaceCase{"RightEdgeRightAligns", {900, 100, 120, 20}, {820, 120}},
        PlaceCase{"BottomEdgeOpensAbove", {100, 700, 120, 20}, {100, 540}},
        PlaceCase{"CornerDoesBoth", {900, 700, 120, 20}, {820, 540}},
        // A picker narrower than the calendar near both left and right edges
        // of a narrow screen: right-aligning would leave the screen on the left.
        PlaceCase{"NeverOffTheLeftEdge", {-30, 100, 120, 20}, {0, 120}},
        PlaceCase{"NeverOffTheTopEdge", {100, 40, 120, 740}, {100, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatePickCalendarTest, ThePickerAtTheScreensCornerGetsItsCalendarAboveAndRightAligned) {
  window.move(1024 - window.width(), 768 - window.height());
  // With the window in the screen's corner and the picker in the window's corner, there is no room
  // below the picker or to its right.
  picker->move(window.width() - picker->width(), window.height() - picker->height());
  QRect placed;
  whileOpen([&](CalendarPopup& popup) {
    // Copied while the calendar is open, since the picker gives up the window when it closes.
    placed = popup.geometry();
    press(popup, Qt::Key_Escape);
  });
  picker->setCalendarShowing(true);
  ASSERT_TRUE(opened);
  const QRect pickerRect(picker->mapToGlobal(QPoint(0, 0)), picker->size());
  EXPECT_EQ(placed.right(), pickerRect.right());
  // QRect::bottom() is the last row inside the rectangle, so one more is the row where the picker
  // starts.
  EXPECT_EQ(placed.bottom() + 1, pickerRect.top());
  EXPECT_GE(placed.left(), 0);
}

}  // namespace
}  // namespace pc::controls
