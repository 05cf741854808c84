/*
 * Checks the real help engine on small HTML pages written to a temporary folder. HelpTopics finds
 * a page by context number, by title or as the contents, and QtHelpEngine shows that page in a
 * single HelpWindow that it reuses from call to call. Most requests go through clsHelpDialog,
 * which reaches the engine by way of the installed window services; a few call the engine directly
 * to test it alone. The window is a child of whichever widget asked last, so it is deleted along
 * with that widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>
#include <fstream>
#include <vector>

#include "RecordingServices.h"
#include "common/core/Error.h"
#include "common/qt/HelpTopics.h"
#include "common/qt/QtHelpEngine.h"
#include "common/qt/clsHelpDialog.h"

namespace pc {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// The title goes into the head, where keyword searches and the window title take it from, and into
// the body as well. The temporary stream closes at the end of the statement, so the page is
// complete on disk when this returns.
void writePage(const fs::path& file, const std::string& title) {
  std::ofstream(file) << "<html><head><title>" << title << "</title></head><body><p>" << title
                      << "</p></body></html>";
}

// A help folder of a few topics.
class HelpPagesTest : public ::testing::Test {
 protected:
  TempFolder folder;
  void SetUp() override {
    writePage(folder / "contents.html", "Contents");
    writePage(folder / "9000.html", "Support");
    writePage(folder / "2000.html", "Claimant name");
    writePage(folder / "2001.html", "Claimant number");
    // A page with a matching title but no number for a name, there to show that keyword searches
    // pass it over.
    writePage(folder / "notes.html", "Claimant notes");
  }
};

TEST_F(HelpPagesTest, TopicsAreFoundByContextNumber) {
  const HelpTopics topics(folder.path());
  EXPECT_EQ(topics.topicPage(9000), folder / "9000.html");
  EXPECT_EQ(topics.contentsPage(), folder / "contents.html");
}

TEST_F(HelpPagesTest, AMissingTopicOrHelpFolderRaisesFileNotFound) {
  const HelpTopics topics(folder.path());
  try {
    topics.topicPage(1234);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::FileNotFound);
    EXPECT_NE(e.description().find("Help topic 1234 not found"), std::string::npos);
  }
  // The page goes after topics was built, so the error below shows that the folder is looked at
  // when a page is asked for.
  fs::remove(folder / "contents.html");
  EXPECT_THROW(topics.contentsPage(), Error);
  // Building on an absent folder raises nothing; the error comes with the first lookup, and its
  // text differs from that for a missing topic.
  const HelpTopics nowhere(folder / "absent");
  try {
    nowhere.topicPage(9000);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::FileNotFound);
    EXPECT_NE(e.description().find("Help file not found"), std::string::npos);
  }
}

TEST_F(HelpPagesTest, KeywordsMatchTitlesOfNumberedPages) {
  const HelpTopics topics(folder.path());
  // With false the whole title must match, though not its case: "support" finds "Support". With
  // true a part is enough, so "claimant" fits both 2000 and 2001 and the lower number wins.
  EXPECT_EQ(topics.keywordPage("support", false), folder / "9000.html");
  EXPECT_EQ(topics.keywordPage("claimant", true), folder / "2000.html");  // lowest number first
  EXPECT_EQ(topics.keywordPage("claimant", false), std::nullopt);
  EXPECT_EQ(topics.keywordPage("claimant notes", false), std::nullopt);  // not a numbered page
  // Empty text is part of every title, so without a rule of its own it would find the first page.
  EXPECT_EQ(topics.keywordPage("", true), std::nullopt);
}

// The owner is declared last and so destroyed first, taking the help window with it while the
// engine still exists.
class QtHelpEngineTest : public HelpPagesTest {
 protected:
  QtHelpEngine engine;
  ScopedWindowServices services{WindowServices{.help = &engine}};
  QWidget owner;

  std::string shownPage() const {
    // Gives an empty string while no window exists, so a comparison with a page path fails instead
    // of crashing.
    return engine.window() ? engine.window()->currentPage().toLocalFile().toStdString() : "";
  }
};

TEST_F(QtHelpEngineTest, SupportAndContentsOpenTheirPages) {
  clsHelpDialog help;
  help.InitialiseHelp(&owner, folder.path().string());
  help.ShowHelp(helpcmd::Context, 9000);
  ASSERT_NE(engine.window(), nullptr);
  EXPECT_TRUE(engine.window()->isVisible());
  EXPECT_EQ(shownPage(), (folder / "9000.html").string());
  EXPECT_EQ(engine.window()->parentWidget(), &owner);
  EXPECT_EQ(engine.window()->windowTitle().toStdString(), "Support");

  help.ShowHelp(helpcmd::Contents, 1001);
  EXPECT_EQ(shownPage(), (folder / "contents.html").string());
}

TEST_F(QtHelpEngineTest, KeywordsShowTheirTopicOrTheContents) {
  clsHelpDialog help;
  help.InitialiseHelp(&owner, folder.path().string());
  help.ShowHelp(helpcmd::Key, "Support");
  EXPECT_EQ(shownPage(), (folder / "9000.html").string());
  // A keyword without a topic is no error, unlike a context number without a page: the contents
  // are shown in its place.
  help.ShowHelp(helpcmd::PartialKey, "nothing like it");
  EXPECT_EQ(shownPage(), (folder / "contents.html").string());
}

TEST_F(QtHelpEngineTest, SetContentsChangesWhatContentsShows) {
  clsHelpDialog help;
  help.InitialiseHelp(&owner, folder.path().string());
  // SetContents only remembers the topic. The window appears with the next Contents request, which
  // then shows 2000.html instead of contents.html.
  help.ShowHelp(helpcmd::SetContents, 2000);
  EXPECT_EQ(engine.window(), nullptr);  // nothing shown yet
  help.ShowHelp(helpcmd::Contents, 0);
  EXPECT_EQ(shownPage(), (folder / "2000.html").string());
}

TEST_F(QtHelpEngineTest, AMissingPageIsAnErrorAndNoWindow) {
  clsHelpDialog help;
  help.InitialiseHelp(&owner, folder.path().string());
  try {
    help.ShowHelp(helpcmd::Context, 1234);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::FileNotFound);
    EXPECT_EQ(e.source(), "clsHelpDialog:ShowHelp");
  }
  EXPECT_EQ(engine.window(), nullptr);
}

TEST_F(QtHelpEngineTest, MacrosNeverReachTheWindow) {
  clsHelpDialog help;
  help.InitialiseHelp(&owner, folder.path().string());
  help.ShowHelp(helpcmd::Command, "ExecProgram(\"xterm\", 1)");
  // The dialog already drops the macro above, so this call goes round it to show that the engine
  // ignores the command too.
  engine.call(&owner, folder.path().string(), helpcmd::Command, std::string("ExecFile(\"sh\")"));
  EXPECT_EQ(engine.window(), nullptr);
}

TEST_F(QtHelpEngineTest, ReleasingTheHelpObjectClosesTheWindow) {
  {
    clsHelpDialog help;
    help.InitialiseHelp(&owner, folder.path().string());
    help.ShowHelp(helpcmd::Context, 9000);
    ASSERT_TRUE(engine.window()->isVisible());
  }
  // Closing hides the window but does not delete it, so the engine still has it and can show it
  // again.
  ASSERT_NE(engine.window(), nullptr);
  EXPECT_FALSE(engine.window()->isVisible());
}

// Help asked for from a modal window must be usable while that window is open.
TEST_F(QtHelpEngineTest, AModalWindowAskingTakesTheHelpWindowOver) {
  engine.call(&owner, folder.path().string(), helpcmd::Context, HelpData(2000));
  ASSERT_NE(engine.window(), nullptr);
  // Kept to prove that the window is reused. It must not be followed after the block below, since
  // the window is by then a child of modal and is deleted with it.
  HelpWindow* window = engine.window();
  {
    QWidget modal(&owner, Qt::Dialog);
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    // Qt blocks input to other windows while an application-modal one is open, but not to that
    // window's own children, so the help window has to change its parent to stay usable.
    engine.call(&modal, folder.path().string(), helpcmd::Context, HelpData(2001));
    EXPECT_EQ(engine.window(), window);  // the same window, not a second one
    EXPECT_EQ(window->parentWidget(), &modal);
    EXPECT_TRUE(window->isVisible());
    // Giving a widget a new parent in Qt hides it and clears its window flags. Without both being
    // restored the help page would vanish or be drawn inside the modal window.
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(shownPage(), (folder / "2001.html").string());
  }
  // It closed with the modal window; the next request opens a new one.
  EXPECT_EQ(engine.window(), nullptr);
  engine.call(&owner, folder.path().string(), helpcmd::Context, HelpData(9000));
  ASSERT_NE(engine.window(), nullptr);
  EXPECT_EQ(engine.window()->parentWidget(), &owner);
}

// The help window opens centred over its owner where it fits, else moved
// (and shrunk if it must be) into the work area, here below a panel at the
// top; Esc closes it. The frame a window manager adds: the main window's
// test on a virtual X screen.
TEST_F(QtHelpEngineTest, OpensOverItsOwnerInsideTheWorkAreaAndEscClosesIt) {
  testing::FixedDesktop desktop;
  desktop.area = {0, 24, 1024, 744};
  // QRect counts its last pixel as inside, so right() is 1023 and bottom() is 767 here, one less
  // than position plus size.
  const QRect area(0, 24, 1024, 744);
  ScopedWindowServices screen{WindowServices{.help = &engine, .desktop = &desktop}};
  struct Case {
    const char* name;
    QRect owner;
    QSize closedAt;                // the help window's size when the user last closed it
    std::vector<Qt::Edge> against;  // the work area's edges it keeps to; none: centred over the owner
  };
  // Second case: centring 480 rows over an owner 570 high at 400 puts the top at 445 and the foot
  // at 925, beyond the area's end at 768, so the window moves up to 288. In the last case 1200 by
  // 900 is cut to 1024 by 744 and touches all four edges.
  const Case cases[] = {
      {"fits over the owner", QRect(142, 99, 740, 570), QSize(640, 480), {}},
      {"owner's foot below the screen", QRect(142, 400, 740, 570), QSize(640, 480), {Qt::BottomEdge}},
      {"owner past the right edge", QRect(700, 99, 740, 570), QSize(640, 480), {Qt::RightEdge}},
      {"owner above the panel", QRect(0, -300, 740, 570), QSize(640, 480), {Qt::TopEdge}},
      {"larger than the work area", QRect(142, 99, 740, 570), QSize(1200, 900),
       {Qt::LeftEdge, Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    owner.setGeometry(c.owner);
    owner.show();
    // No window exists on the first pass, so that case also checks the size a new one starts with,
    // 640 by 480. Later passes resize the window that Esc closed on the pass before.
    if (HelpWindow* open = engine.window()) open->resize(c.closedAt);
    engine.call(&owner, folder.path().string(), helpcmd::Context, HelpData(2000));
    HelpWindow* window = engine.window();
    ASSERT_NE(window, nullptr);
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame));
    if (c.against.empty()) {
      EXPECT_EQ(window->size(), c.closedAt);
      // One pixel of difference is allowed because halving an odd size rounds.
      EXPECT_LE((frame.center() - owner.frameGeometry().center()).manhattanLength(), 1);
    }
    for (const Qt::Edge edge : c.against) {
      switch (edge) {
        case Qt::LeftEdge: EXPECT_EQ(frame.left(), area.left()); break;
        case Qt::TopEdge: EXPECT_EQ(frame.top(), area.top()); break;
        case Qt::RightEdge: EXPECT_EQ(frame.right(), area.right()); break;
        case Qt::BottomEdge: EXPECT_EQ(frame.bottom(), area.bottom()); break;
      }
    }
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The key goes to the browser inside the window, where a reader's focus would be, so Esc must
    // work from there and not only from the frame.
    QTest::keyClick(window->browser(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
  }
}

TEST(ShippedHelpPages, HoldTheContentsAndTheSupportTopic) {
  QtHelpEngine engine;
  ScopedWindowServices services{WindowServices{.help = &engine}};
  QWidget owner;
  clsHelpDialog help;
  // These are the pages of the build's own help folder, not ones written by the test, so renaming
  // 9000.html or changing either title breaks this test.
  help.InitialiseHelp(&owner, PC_HELP_PAGES_DIR);
  help.ShowHelp(helpcmd::Context, 9000);
  ASSERT_NE(engine.window(), nullptr);
  EXPECT_EQ(engine.window()->windowTitle().toStdString(), "Support");
  help.ShowHelp(helpcmd::Contents, 1001);
  EXPECT_EQ(engine.window()->windowTitle().toStdString(), "Contents");
}

}  // namespace
}  // namespace pc
