// The version dialog and the progress window, driven offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "updater/dialogs/Progress.h"
#include "updater/dialogs/frmDownLoadStatus.h"
#include "updater/dialogs/frmVersionCheck.h"

namespace pc::updater {
namespace {

// Once the dialog is up, does what the user does.
void whenModal(std::function<void(QWidget*)> act) {
  // The zero timer fires only once an event loop runs, which here is the one the modal dialog
  // starts, so this must be queued before the call that blocks. The act is captured by copy
  // because whenModal has returned by then. With no modal widget up, the act is skipped.
  QTimer::singleShot(0, [act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal) act(modal);
  });
}

// One comparison result and everything the dialog must show for it.
struct MessageCase {
  CompareResults updateIs;
  const char* message;
  const char* details;
  bool updateShown;
  const char* cancelCaption;
};

TEST(VersionDialog, SaysHowTheFileComparesWithTheRelease) {
  const MessageCase cases[] = {
      {GreaterThan,
       "Your current version (51.0.0.0) of \nPENDATA.MDB\nis older than the available update (52) - "
       "details of changes are below:",
       "New rates", true, "Cancel"},
      {EqualTo, "Your current version (51.0.0.0) of \nPENDATA.MDB\nis up to date",
       "No need to download an update", false, "Okay"},
      {LessThan,
       "Your current version (51.0.0.0) of \nPENDATA.MDB\nis newer than the available update (52)",
       "You should never have a newer version than the central file\r\n\r\nYou might want to check "
       "with your IT support staff that they have installed the current versions",
       false, "Okay"},
  };
  // One dialog serves all the rows, so fill has to set every part afresh: the Update button shown
  // for the first row must be gone in the second.
  frmVersionCheck dialog;
  EXPECT_EQ(dialog.windowTitle(), "Version Check");
  for (const MessageCase& c : cases) {
    dialog.fill("PENDATA.MDB", "52", "51.0.0.0", c.updateIs, "New rates");
    EXPECT_EQ(dialog.lblCaption->text().toStdString(), c.message);
    // The text edit gives its line breaks back as a bare \n, so the expected CR LF pairs are
    // folded before comparing.
    EXPECT_EQ(dialog.txtChangeLog->toPlainText().toStdString(),
              QString(c.details).replace("\r\n", "\n").toStdString());
    // The dialog is never shown in this test, so isVisible would be false for every button;
    // isHidden tells whether the button itself was hidden.
    EXPECT_EQ(!dialog.cmdUpdate->isHidden(), c.updateShown);
    EXPECT_EQ(dialog.cmdCancel->text().toStdString(), c.cancelCaption);
  }
  // Details of any kind are shown as their raw text.
  dialog.fill("PENDATA.MDB", "52", "51", GreaterThan, "{\\rtf1 bold}");
  EXPECT_EQ(dialog.txtChangeLog->toPlainText(), "{\\rtf1 bold}");
}

TEST(VersionDialog, OnlyUpdateAnswersGoAhead) {
  frmVersionCheck dialog;
  struct Answer {
    const char* how;
    std::function<void(QWidget*)> act;
    bool cancel;
  };
  const Answer answers[] = {
      {"Update", [&](QWidget*) { dialog.cmdUpdate->click(); }, false},
      {"Cancel", [&](QWidget*) { dialog.cmdCancel->click(); }, true},
      {"close box", [](QWidget* w) { w->close(); }, true},
  };
  for (const Answer& a : answers) {
    // Starts as the opposite of the expected answer, so a VersionCheck that leaves it untouched
    // fails: for Update it goes in true and must come back false.
    bool cancel = !a.cancel;
    whenModal(a.act);
    dialog.VersionCheck("/data/PENDATA.MDB", "52", "51.0.0.0", GreaterThan, "x", CL_Text, cancel);
    EXPECT_EQ(cancel, a.cancel) << a.how;
  }
  bool cancel = false;
  // With EqualTo the Update button is hidden and cmdCancel is the one captioned Okay.
  whenModal([&](QWidget*) { dialog.cmdCancel->click(); });
  dialog.VersionCheck("PENDATA.MDB", "52", "52.0.0.0", EqualTo, "", CL_Text, cancel);
  EXPECT_TRUE(cancel) << "Okay answers Cancel";
}

class ProgressWindowTest : public ::testing::Test {
 protected:
  ProgressWindowTest() : services_(Services{nullptr, &box_}) { window_.Start(); }

  // Returns whether the window asks for a stop. The flag starts false on each call, so a true can
  // only come from ShowProgress.
  bool progress(int32_t done, int32_t total) {
    bool cancel = false;
    window_.ShowProgress("Download of PENDATA.MDB", done, total, cancel);
    return cancel;
  }

  // Declared first because services_ holds its address: members are built in this order and
  // destroyed in reverse, so the box outlives both the services and the window.
  pc::testing::RecordingMessageBox box_;
  ScopedServices services_;
  frmDownLoadStatus window_;
};

TEST_F(ProgressWindowTest, ShowsTheCaptionAndTheBar) {
  EXPECT_EQ(window_.windowTitle(), "Download Status");
  EXPECT_EQ(window_.lblCaption->text(), "Downloading...");
  EXPECT_FALSE(window_.isVisible()) << "not shown before the first progress";
  EXPECT_FALSE(progress(1, 8));
  EXPECT_TRUE(window_.isVisible());
  EXPECT_EQ(window_.lblCaption->text(), "Download of PENDATA.MDB");
  EXPECT_EQ(window_.prDownLoad->Max(), 8);
  // 1 of 8 is 12.5 percent, reported as 12.
  EXPECT_EQ(window_.prDownLoad->Percent(), 12);
  EXPECT_EQ(window_.prDownLoad->CaptionText(), "");
  window_.Complete();
  EXPECT_FALSE(window_.isVisible());
}

TEST_F(ProgressWindowTest, ACancelConfirmedWithYesStopsAtTheNextProgress) {
  progress(1, 8);
  // Set before the click, because the question is asked and answered within it.
  box_.answer = mb::AnswerYes;
  QTest::mouseClick(window_.cmdCancel, Qt::LeftButton);
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_EQ(box_.shown[0].prompt, "Are you sure you want to cancel the download?");
  EXPECT_EQ(box_.shown[0].title, "Cancel download?");
  // The second button, No, is the default, so a stray Enter keeps the download going.
  EXPECT_EQ(box_.shown[0].style, mb::YesNo | mb::Question | mb::DefaultButton2);
  // The Yes is only remembered at the click; this call reports it to the downloader and hides the
  // window.
  EXPECT_TRUE(progress(2, 8));
  EXPECT_FALSE(window_.isVisible());
  // The flag stays until Start: a download without Start cancels at once.
  EXPECT_TRUE(progress(0, 8));
  window_.Start();
  EXPECT_FALSE(progress(0, 8));
}

TEST_F(ProgressWindowTest, AnsweringNoGoesOn) {
  progress(1, 8);
  box_.answer = mb::AnswerNo;
  QTest::keyClick(&window_, Qt::Key_Escape);
  EXPECT_EQ(box_.shown.size(), 1u) << "Esc asks too";
  EXPECT_FALSE(progress(2, 8));
  EXPECT_TRUE(window_.isVisible());
}

TEST_F(ProgressWindowTest, TheCloseBoxAsksAndNeverClosesWhileDownloading) {
  progress(1, 8);
  box_.answer = mb::AnswerYes;
  // Even after a Yes the close is refused, so the window stays up until the next progress call.
  EXPECT_FALSE(window_.close());
  EXPECT_EQ(box_.shown.size(), 1u);
  EXPECT_TRUE(window_.isVisible());
  EXPECT_TRUE(progress(2, 8)) << "the Yes takes effect at the next progress";
  // Once completed, closing asks nothing.
  window_.Start();
  progress(1, 8);
  window_.Complete();
  EXPECT_TRUE(window_.close());
  // Still the one question from the first close.
  EXPECT_EQ(box_.shown.size(), 1u);
}

}  // namespace
}  // namespace pc::updater
