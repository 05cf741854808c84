#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "common/core/Date.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "common/tests/qt/RecordingServices.h"
#include "controls/core/ControlServices.h"
#include "controls/core/UserControl.h"

// Qt text in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace pc::controls::testing {

using pc::testing::FixedDesktop;
using pc::testing::RecordingMessageBox;

// A shown, active window for controls, with the host's services faked: a
// message box that records and answers OK, a clock standing on 14 Mar 2005,
// and a 1024 x 768 desktop at 96 dots per inch.
class ControlFixture : public ::testing::Test {
 protected:
  ControlFixture() { desktop.area = {0, 0, 1024, 768}; }

  // Shows the window and waits until it is active, so focus and keys behave.
  void showWindow() {
    window.resize(400, 200);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // Records every property-changed notice of a control.
  void recordNotices(UserControl& control) {
    QObject::connect(&control, &UserControl::propertyChanged,
                     [this](const std::string& name) { notices.push_back(name); });
  }
  // How many recorded notices name `notice`.
  long count(const std::string& notice) const {
    return std::count(notices.begin(), notices.end(), notice);
  }

  static Date today() { return Date::fromYmd(2005, 3, 14); }

  RecordingMessageBox messages;
  FixedClock clock{today()};
  FixedDesktop desktop;
  ScopedHostServices services{Services{.clock = &clock, .messageBox = &messages},
                              WindowServices{.desktop = &desktop}};
  std::vector<std::string> notices;  // before the window: it may notify while it closes
  QWidget window;
};

}  // namespace pc::controls::testing
