/*
 * Checks the splash window in two layers: the arithmetic of sizeSplash, which needs no window, and
 * the frmSplash widget that applies it to labels. Sizes are in twips and become pixels through the
 * screen's dots per inch, which a fixed desktop supplies. Texts are set first and LoadSplash then
 * measures and places them, so a changed text needs another LoadSplash. The last tests dismiss the
 * window by mouse and keyboard and check that it deletes itself.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "app/shell/ProgramFiles.h"
#include "app/shell/frmSplash.h"
#include "app/shell/modDataEntry.h"
#include "common/qt/Twips.h"
#include "common/qt/WindowServices.h"
#include "common/tests/qt/RecordingServices.h"

namespace pc::app::testing {
namespace {

using pc::testing::FixedDesktop;

constexpr TextExtent kOneLine{600, 195};

TEST(SplashLayout, LinesSpanTheFrameLessTheMargins) {
  SplashLayout layout;
  // The first extent is that of the litigation text, the second that of the legal notice. The
  // margins are 30 on either side, so 4230 leaves 4170. The lines stack below one another: 1785 +
  // 195 = 1980 for the version, and 1980 + 285 = 2265 for the notice.
  sizeSplash(layout, 4230, 3750, kOneLine, {900, 390});
  EXPECT_EQ(layout.frame, (TwipRect{0, 0, 4230, 3750}));
  EXPECT_EQ(layout.productName, (TwipRect{30, 1440, 4170, 285}));
  EXPECT_EQ(layout.licenseTo, (TwipRect{30, 1785, 4170, 195}));
  EXPECT_EQ(layout.version, (TwipRect{30, 1980, 4170, 285}));
  EXPECT_EQ(layout.legalNotice, (TwipRect{30, 2265, 4170, 390}));
  // (4230 - 4095) / 2 is a half, rounded to even.
  EXPECT_EQ(layout.logo, (TwipRect{68, 60, 4095, 1350}));
}

// The litigation line grows a text height for each whole line width its text measures.
struct Growth {
  double width;
  int32_t height;
};

class LitigationLine : public ::testing::TestWithParam<Growth> {};

// The number of lines is one plus the whole line widths of 4170 that fit into the text: 4169 gives
// one line, 4170 two and 8340 three. Three lines are 586.5 twips, which rounds to the even 586.
TEST_P(LitigationLine, GrowsByWholeLineWidths) {
  SplashLayout layout;
  sizeSplash(layout, 4230, 3750, {GetParam().width, 195.5}, kOneLine);
  EXPECT_EQ(layout.licenseTo.height, GetParam().height);
  EXPECT_EQ(layout.version.top, 1785 + GetParam().height);
  EXPECT_EQ(layout.legalNotice.top, 1785 + GetParam().height + 285);
  // The product name stands above the litigation line and does not move when that line grows.
  EXPECT_EQ(layout.productName.top, 1440);
}

// 195.5 twips a line: one line rounds to 196 (half to even), two to 391.
INSTANTIATE_TEST_SUITE_P(Widths, LitigationLine,
                         ::testing::Values(Growth{0, 196}, Growth{4169, 196}, Growth{4170, 391},
                                           Growth{8339, 391}, Growth{8340, 586}));

class SplashWindow : public ::testing::Test {
 protected:
  // The window is created in the body, when the window services are already in place, because
  // frmSplash takes its size and position from them.
  SplashWindow() : window_(WindowServices{.desktop = &desktop}) { splash = new frmSplash(); }
  // The QPointer is null once the window has deleted itself, and deleting null does nothing.
  // Otherwise the window goes here, before the services and the desktop.
  ~SplashWindow() override { delete splash.data(); }

  FixedDesktop desktop;
  QPointer<frmSplash> splash;

 private:
  ScopedWindowServices window_;
};

TEST_F(SplashWindow, ShowsTheProgramsVersionInformationByDefault) {
  splash->LoadSplash();
  EXPECT_EQ(splash->versionLabel()->text().toStdString(), "Version " + AppVersion());
  EXPECT_EQ(splash->productNameLabel()->text().toStdString(), kAppTitle);
  EXPECT_EQ(
      splash->legalNoticeLabel()->text().toStdString(),
      std::string(kProgramVersion.legalNotice) + "\n" + std::string(kProgramVersion.comments));
  EXPECT_EQ(splash->licenseToLabel()->text(), QString());
  // The notice ends in a line break, so it measures, and is laid out, two lines high.
  const double line = splash->measure(QStringLiteral("X")).height;
  // One twip is allowed for rounding.
  EXPECT_GE(splash->layout().legalNotice.height, static_cast<int32_t>(2 * line) - 1);
}

TEST_F(SplashWindow, ShowsTheTextsItIsGiven) {
  splash->setVersion("Version 9");
  splash->setProductName("Product");
  splash->setLegalNotice("Notice");
  splash->setLicenseTo("Litigation");
  splash->LoadSplash();
  EXPECT_EQ(splash->versionLabel()->text(), QStringLiteral("Version 9"));
  EXPECT_EQ(splash->productNameLabel()->text(), QStringLiteral("Product"));
  EXPECT_EQ(splash->legalNoticeLabel()->text(), QStringLiteral("Notice"));
  EXPECT_EQ(splash->licenseToLabel()->text(), QStringLiteral("Litigation"));
}

TEST_F(SplashWindow, ALitigationTextWiderThanTheLineTakesTwoLinesAndMovesTheRestDown) {
  splash->setLicenseTo("Short");
  splash->LoadSplash();
  // A copy, since the second LoadSplash lays the same window out anew.
  const SplashLayout oneLine = splash->layout();

  // Words until the text measures between one and two line widths.
  const int32_t lineWidth = oneLine.frame.width - 60;
  // Built by measuring because text widths depend on the font of the machine. The assertion after
  // the loop makes sure that the last word did not reach a second full line width, which would
  // mean three lines.
  QString text;
  while (splash->measure(text).width <= lineWidth) text += QStringLiteral("Litigation ");
  ASSERT_LT(splash->measure(text).width, 2 * lineWidth);
  splash->setLicenseTo(text.toStdString());
  splash->LoadSplash();

  const SplashLayout& twoLines = splash->layout();
  const double height = splash->measure(text).height;
  EXPECT_EQ(twoLines.licenseTo.height, static_cast<int32_t>(std::nearbyint(2 * height)));
  EXPECT_EQ(twoLines.version.top - oneLine.version.top,
            twoLines.licenseTo.height - oneLine.licenseTo.height);
  EXPECT_EQ(twoLines.legalNotice.top - oneLine.legalNotice.top,
            twoLines.licenseTo.height - oneLine.licenseTo.height);
  // At 15 twips a pixel the label is placed where the layout says.
  EXPECT_EQ(splash->versionLabel()->y(), toPixels(twoLines.version.top, 15));
}

TEST_F(SplashWindow, IsSizedInTwipsAndCentredOnTheScreen) {
  // At 15 twips a pixel, 4230 by 3750 twips are 282 by 250 pixels.
  EXPECT_EQ(splash->size(), QSize(282, 250));
  EXPECT_EQ(splash->pos(), QPoint((1024 - 282) / 2, (738 - 250) / 2));
  desktop.dotsPerInch = 144;
  // A second window is needed for the new resolution. 144 dots per inch are 10 twips a pixel,
  // hence 423 by 375.
  frmSplash sharper;
  EXPECT_EQ(sharper.size(), QSize(423, 375));
}

TEST_F(SplashWindow, ALogoFileThatDoesNotExistIsDropped) {
  splash->setLogo("/no/such/logo.png");
  EXPECT_EQ(splash->Logo(), "");
  splash->LoadSplash();
  // With no file of its own the logo label still shows a picture.
  EXPECT_FALSE(splash->logoLabel()->pixmap().isNull());
}

TEST_F(SplashWindow, AClickOnAnyElementDismissesIt) {
  splash->LoadAndDisplaySplash();
  ASSERT_TRUE(splash->isVisible());
  QTest::mouseClick(splash->logoLabel(), Qt::LeftButton);
  // No event loop runs in the test, so the deferred deletion has to be delivered by hand before
  // the pointer can turn null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(splash.isNull());
}

TEST_F(SplashWindow, AKeyDismissesIt) {
  splash->LoadAndDisplaySplash();
  QTest::keyClick(splash.data(), Qt::Key_Space);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(splash.isNull());
}

}  // namespace
}  // namespace pc::app::testing
