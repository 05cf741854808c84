// The update window as start-up reaches it, through the program-wide state.
#include "app/update/UpdateWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "app/shell/modDataEntry.h"
#include "common/core/ErrorHandler.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "updater/tests/support/UpdateServerFixture.h"

namespace pc::app {
namespace {

using pc::testing::fileText;

class UpdateWindowTest : public ::testing::Test, protected pc::testing::UpdateServerFixture {
 protected:
  // The recording box stands in for message boxes, so questions are answered from box_.answer and
  // what was asked can be checked.
  UpdateWindowTest() : services_(Services{nullptr, &box_}) {
    state_.ProgramFolder = programFolder();
    state_.Settings.PensionDatabase = currentFile();
    state_.Settings.UpdateInfURL = infUrl();
    state_.AppErrorHandler =
        std::make_unique<ErrorHandler>("ZORIQPC", logs_.path(), MessageTable::MainProgram);
  }

  pc::testing::TempFolder logs_;
  // Declared before services_, which holds its address: members are built in this order and
  // destroyed in reverse, so the box outlives its user.
  pc::testing::RecordingMessageBox box_;
  ScopedServices services_;
  modDataEntry state_;
};

TEST_F(UpdateWindowTest, TakesItsSettingsFromTheProgramStateAtEachCall) {
  UpdateWindow updates(state_, [] { return true; });
  updates.Load();
  ASSERT_NE(updates.window(), nullptr);
  EXPECT_FALSE(updates.window()->isVisible()) << "loaded hidden";
  updates.InstallUpdates();
  // GetUpdates raises an error without the updater that a successful CanWeUpdate keeps, so the
  // test stops here if this fails.
  ASSERT_TRUE(updates.CanWeUpdate());
  // The event loop may turn before the version dialog shows, so the answer
  // waits for it.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&answer] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog->windowTitle() != "Version Check") return;
    // Stopped before the click, so that event handling started by the click cannot run this answer
    // a second time.
    answer.stop();
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
      if (b->text() == "Update") b->click();
  });
  // Must start before GetUpdates, which does not return until the version dialog is answered; the
  // timer fires from inside that wait.
  answer.start(0);
  // Answers the "exit now" question after the download; only a yes makes GetUpdates return true.
  box_.answer = mb::AnswerYes;
  EXPECT_TRUE(updates.GetUpdates("51"));
  EXPECT_EQ(fileText(updateTarget()), newData());
  updates.Unload();
  EXPECT_EQ(updates.window(), nullptr);

  // The next start installs it; a changed setting is seen without reloading.
  UpdateWindow next(state_, [] { return true; });
  next.Load();
  // The list written by the download still names the earlier data file, so that file is the one
  // replaced below.
  state_.Settings.PensionDatabase = (programFolder() / "OTHER.MDB").string();
  next.InstallUpdates();
  EXPECT_EQ(fileText(currentFile()), newData());
  EXPECT_EQ(next.window()->settings().pensionDatabase, state_.Settings.PensionDatabase);
}

TEST_F(UpdateWindowTest, OfflineNothingIsTried) {
  UpdateWindow updates(state_, [] { return false; });
  updates.Load();
  EXPECT_FALSE(updates.CanWeUpdate());
  // Returns at its own connection check, before any list is read.
  updates.InstallUpdates();
  EXPECT_TRUE(box_.shown.empty());
}

}  // namespace
}  // namespace pc::app
