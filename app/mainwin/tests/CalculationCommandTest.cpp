// The calculation command and the statement's File menu in the real window.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include "app/mainwin/MainMenus.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "app/statement/StatementOutput.h"
#include "common/qt/PreviewWidget.h"

namespace pc::app {
namespace {

class CalculationCommand : public ::testing::Test, public testing::MainWindowFixture {};

TEST_F(CalculationCommand, WithoutRecordsTheCommandSaysSoAndNothingIsCalculated) {
  ASSERT_TRUE(load());
  messages.shown.clear();
  window->cmdCalc_Click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].prompt, "No current record to calculate");
  EXPECT_EQ(messages.shown[0].style, mb::OkOnly);
  EXPECT_FALSE(window->CalcSucceeded());
  EXPECT_TRUE(window->findChild<QTextEdit*>("rtfBox")->toPlainText().isEmpty());
  EXPECT_NE(window->findChild<preview::PreviewWidget*>("vsP"), nullptr);
}

TEST_F(CalculationCommand, PrintCalculatesFirstAndStopsWhenThatFails) {
  ASSERT_TRUE(load());
  messages.shown.clear();
  findMenuAction(*window->menuBar(), "mnuFilePrint")->trigger();
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].prompt, "No current record to calculate");
  EXPECT_EQ(messages.shown[1].prompt, "Cannot print because calculation failed");
  EXPECT_EQ(messages.shown[1].title, "Print output");
}

TEST_F(CalculationCommand, TheOpenSavedFileTickFollowsTheSetting) {
  ASSERT_TRUE(load());
  QAction* tick = findMenuAction(*window->menuBar(), "mnuFileSaveOpen");
  const bool before = state.Settings.Navigate;
  ASSERT_EQ(tick->isChecked(), before);
  tick->trigger();
  EXPECT_EQ(tick->isChecked(), !before);
  EXPECT_EQ(state.Settings.Navigate, !before);
}

}  // namespace
}  // namespace pc::app
