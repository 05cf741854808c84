/*
 * Checks the saving and restoring of window bounds against real Qt widgets, so that Qt's own
 * geometry and state changes take part. The save-and-restore tests place a window, save it to a
 * settings file in a temporary folder, and then compare a new window attached to the same file.
 * Stored values are in twips, so the expected ones are converted with the screen's own scale.
 * Pending events are processed before states are compared, because a window system may report a
 * change late.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include "RecordingServices.h"
#include "common/core/clsINI2.h"
#include "common/qt/FormSize.h"
#include "common/qt/QtDesktop.h"
#include "common/qt/QtFormWindow.h"

namespace pc {
namespace {

using testing::TempFolder;

// Real widgets on the offscreen screen, with the screen's own work area and resolution.
class FormSizeQtTest : public ::testing::Test {
 protected:
  // The order of these members matters: the path is built from the folder, and the services point
  // to the screen.
  TempFolder folder;
  std::string iniPath = (folder / "ZORIQPC.INI").string();
  QtDesktop screen;
  ScopedWindowServices services{WindowServices{.desktop = &screen}};

  std::string stored(const std::string& key) {
    clsINI2 ini;
    ini.CheckFileExists = false;
    // The fallback text cannot be mistaken for a number, so a missing key fails the comparison.
    return ini.GetIniKey(iniPath, "Screen", key, "<none>");
  }
  // The cast drops any fraction. At 96 dots per inch a pixel is 15 twips, so 40 pixels give 600.
  int twips(int pixels) const { return static_cast<int>(pixels * screen.twipsPerPixelX()); }
};

TEST_F(FormSizeQtTest, TheDesktopIsThePrimaryScreensAvailableArea) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  ASSERT_NE(primary, nullptr);
  const QRect area = primary->availableGeometry();
  EXPECT_EQ(screen.workArea(), (PixelRect{area.x(), area.y(), area.width(), area.height()}));
  EXPECT_DOUBLE_EQ(screen.twipsPerPixelX(), 1440.0 / primary->logicalDotsPerInchX());
}

TEST_F(FormSizeQtTest, AWindowClosedMaximisedOpensMaximisedOverItsNormalBounds) {
  {
    // This window and its FormSize end with the block, so the second pair can learn the bounds
    // only from the file.
    QWidget window;
    FormSize formSize("Pension Loss Calculator");
    formSize.UseIniFile(iniPath);
    int32_t left = 40, top = 30;
    // The position is passed in variables because centring writes it back; with false as the last
    // argument, 40 and 30 are used as given.
    formSize.SetDefaultSizeInPixels(left, top, 300, 200, false);
    formSize.Form(window, "Screen");
    window.show();
    EXPECT_EQ(window.geometry().size(), QSize(300, 200));
    window.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(window.isMaximized());
    // Saving takes the window out of the maximised state, yet the file must still record state 2
    // together with the 300 by 200 bounds underneath.
    formSize.SavePosition();
    EXPECT_FALSE(window.isMaximized());
  }
  EXPECT_EQ(stored("WindowState"), "2");
  EXPECT_EQ(stored("Left"), std::to_string(twips(40)));
  EXPECT_EQ(stored("Top"), std::to_string(twips(30)));
  EXPECT_EQ(stored("Width"), std::to_string(twips(300)));
  EXPECT_EQ(stored("Height"), std::to_string(twips(200)));

  QWidget window;
  FormSize formSize("Pension Loss Calculator");
  formSize.UseIniFile(iniPath);
  formSize.Form(window, "Screen");
  EXPECT_TRUE(window.isMaximized());
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.isMaximized());
  EXPECT_EQ(window.normalGeometry().size(), QSize(300, 200));
}

TEST_F(FormSizeQtTest, ANormalWindowKeepsItsPlace) {
  {
    QWidget window;
    window.setObjectName("frmReport");
    FormSize formSize("Pension Loss Calculator");
    formSize.UseIniFile(iniPath);
    // Without a section argument the object name set above becomes the section.
    formSize.Form(window);
    window.show();
    window.move(70, 60);
    window.resize(320, 240);
    QApplication::processEvents();
    formSize.SavePosition();
  }
  clsINI2 ini;
  ini.CheckFileExists = false;
  EXPECT_EQ(ini.GetIniKey(iniPath, "frmReport", "WindowState", ""), "0");

  QWidget window;
  window.setObjectName("frmReport");
  FormSize formSize("Pension Loss Calculator");
  formSize.UseIniFile(iniPath);
  formSize.Form(window);
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.pos(), QPoint(70, 60));
  EXPECT_EQ(window.size(), QSize(320, 240));
}

// A window kept by its client area stores and restores the client area's
// bounds, also those under a maximised window.
TEST_F(FormSizeQtTest, AWindowKeptByItsClientAreaComesBackOverTheSameArea) {
  const auto keep = [this](QWidget& window, FormSize& formSize) {
    formSize.UseIniFile(iniPath);
    // With this corner the bounds exclude the frame, matching setGeometry and normalGeometry; move
    // and pos, used in the test before, include it.
    formSize.Form(std::make_unique<QtFormWindow>(window, QtFormWindow::Corner::ClientArea), "Screen");
  };
  {
    QWidget window;
    FormSize formSize("Pension Loss Calculator");
    keep(window, formSize);
    window.show();
    window.setGeometry(70, 60, 320, 240);
    window.showMaximized();
    QApplication::processEvents();
    formSize.SavePosition();
  }
  EXPECT_EQ(stored("WindowState"), "2");
  EXPECT_EQ(stored("Left"), std::to_string(twips(70)));
  EXPECT_EQ(stored("Top"), std::to_string(twips(60)));
  EXPECT_EQ(stored("Width"), std::to_string(twips(320)));

  QWidget window;
  FormSize formSize("Pension Loss Calculator");
  keep(window, formSize);
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.isMaximized());
  EXPECT_EQ(window.normalGeometry(), QRect(70, 60, 320, 240));
}

TEST_F(FormSizeQtTest, AChildWindowIsKeptInsideItsParent) {
  QMdiArea area;
  area.resize(400, 300);
  area.show();
  auto* child = area.addSubWindow(new QWidget);
  child->setObjectName("frmChild");
  child->show();
  QApplication::processEvents();

  FormSize formSize("Pension Loss Calculator");
  formSize.UseIniFile(iniPath);
  int32_t left = 0, top = 0;
  // Larger than the area in both directions, so that the child must be cut down.
  formSize.SetDefaultSizeInPixels(left, top, 2000, 2000, false);
  formSize.Form(*child);
  // Qt puts a sub-window inside the area's viewport, which can be smaller than the area itself, so
  // the limit is read from the actual parent.
  const QSize client = child->parentWidget()->size();
  EXPECT_EQ(child->size(), client);
  EXPECT_LE(client.width(), 400);
}

}  // namespace
}  // namespace pc
