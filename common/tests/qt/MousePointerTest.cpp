/*
 * Checks that a clsMousePointer shows the hourglass for as long as it lives and then puts back the
 * pointer it found. A fake screen that records each code covers nesting, changes in between and
 * errors; the last test runs the same class over QtScreenPointer and reads the application's
 * override cursor. The restoring is done by the destructor, so scopes and reset() set the order.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <memory>
#include <optional>
#include <stdexcept>

#include "RecordingServices.h"
#include "common/core/Error.h"
#include "common/qt/QtScreenPointer.h"
#include "common/qt/clsMousePointer.h"

namespace pc {
namespace {

using testing::FakeScreenPointer;

class MousePointerTest : public ::testing::Test {
 protected:
  FakeScreenPointer screen;
  ScopedWindowServices services{WindowServices{.pointer = &screen}};
};

TEST_F(MousePointerTest, ShowsTheHourglassAndPutsBackThePointerItFound) {
  screen.code = pointer::Arrow;
  {
    clsMousePointer busy;
    EXPECT_EQ(screen.code, pointer::Hourglass);
  }
  EXPECT_EQ(screen.code, pointer::Arrow);
}

TEST_F(MousePointerTest, NestedObjectsRestoreInReverseOrder) {
  auto outer = std::make_unique<clsMousePointer>();
  auto inner = std::make_unique<clsMousePointer>();  // finds the hourglass
  inner.reset();
  EXPECT_EQ(screen.code, pointer::Hourglass);
  outer.reset();
  EXPECT_EQ(screen.code, pointer::Default);
  // Outer sets 11, inner finds 11 and sets 11 again, inner puts back its 11, and outer puts back
  // the 0 it found.
  EXPECT_EQ(screen.set, (std::vector<int32_t>{11, 11, 11, 0}));
}

TEST_F(MousePointerTest, AnotherPointerMeanwhileDoesNotChangeWhatIsPutBack) {
  {
    clsMousePointer busy;
    busy.setMousePointer(pointer::Default);  // say, while a message box is up
    EXPECT_EQ(screen.code, pointer::Default);
    busy.setMousePointer(pointer::Hourglass);
    EXPECT_EQ(screen.code, pointer::Hourglass);
    // A code that is refused must leave the current pointer alone, as the next check shows.
    EXPECT_THROW(busy.setMousePointer(16), Error);
    EXPECT_EQ(screen.code, pointer::Hourglass);
  }
  // The pointer put back is the one found at construction, whatever was set through the object
  // since.
  EXPECT_EQ(screen.code, pointer::Default);
}

TEST_F(MousePointerTest, AnOperationEndingInAnErrorStillRestoresThePointer) {
  const auto operation = [] {
    clsMousePointer busy;
    raiseError(err::Internal, "operation");
  };
  // The error unwinds the lambda, which destroys busy before the exception arrives here.
  EXPECT_THROW(operation(), Error);
  EXPECT_EQ(screen.code, pointer::Default);
}

// The application's cursor, seen through Qt.
std::optional<Qt::CursorShape> overrideShape() {
  // Qt returns null when no override is in force, which becomes nullopt here.
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

TEST(QtScreenPointerTest, TheBusyPointerIsTheWaitCursorUntilReleased) {
  QtScreenPointer screen;
  ScopedWindowServices services{WindowServices{.pointer = &screen}};
  // A cursor left over from another test would be restored at the end and spoil the last check.
  ASSERT_EQ(overrideShape(), std::nullopt);
  {
    clsMousePointer outer;
    EXPECT_EQ(overrideShape(), Qt::WaitCursor);
    {
      clsMousePointer inner;
      inner.setMousePointer(pointer::Arrow);
      EXPECT_EQ(overrideShape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(overrideShape(), Qt::WaitCursor);
  }
  // Nothing may remain on Qt's stack of override cursors: an arrow in its place would still hide
  // the widgets' own cursors.
  EXPECT_EQ(overrideShape(), std::nullopt);
}

}  // namespace
}  // namespace pc
