#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <QAction>
#include <QProcess>
#include <QLabel>
#include <QTabWidget>
#include <filesystem>
#include <fstream>

#include "app/mainwin/MainMenus.h"
#include "app/mainwin/MainWindowPart.h"
#include "app/mainwin/RecordNavigator.h"
#include "app/mainwin/frmMAIN.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "app/mainwin/tests/StartupUpdateServer.h"
#include "app/shell/Startup.h"
#include "common/tests/support/OrdinaryUser.h"
#include "common/tests/support/ProgramFolderCopy.h"

namespace pc::app {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Start-up with the real claimant database, main window and engine, the
// other parts recording; the program folder holds its own copies of the data.
class ProgramStartTest : public ::testing::Test, public MainWindowFixture {
 protected:
  ProgramStartTest() {
    fs::copy_file(programFolder() / "PENDATA.MDB", folder / "PENDATA.MDB");
    claimantDatabase = std::make_unique<ClaimantDatabaseOpening>(state);
    part = std::make_unique<MainWindowPart>(state, *claimantDatabase);
    state.Parts.claimantDatabase = claimantDatabase.get();
    state.Parts.mainWindow = part.get();
    writeFile("ZORIQPC.INI", "");
  }
  ~ProgramStartTest() override {
    part.reset();
    UnloadAllForms();
  }
  std::unique_ptr<ClaimantDatabaseOpening> claimantDatabase;
  std::unique_ptr<MainWindowPart> part;
};

TEST_F(ProgramStartTest, MainShowsTheMainWindowOverTheClaimantDatabase) {
  Main(state, {});
  ASSERT_NE(part->window(), nullptr);
  EXPECT_TRUE(part->window()->isVisible());
  EXPECT_EQ(part->window()->datClaimant()->caption(), QStringLiteral("No Records - Click Add"));
  EXPECT_FALSE(part->window()->tbCoal()->isTabEnabled(2));
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
  EXPECT_TRUE(options.openings.empty());
}

// The settings file the build lays out names no database: a first start
// opens those of the program folder without a word and writes their paths.
TEST_F(ProgramStartTest, TheDefaultSettingsFileStartsOnTheProgramFoldersDatabases) {
  fs::copy_file(fs::path(PC_SOURCE_DIR) / "app/shell/ZORIQPC.INI", folder / "ZORIQPC.INI",
                fs::copy_options::overwrite_existing);
  Main(state, {});
  ASSERT_NE(part->window(), nullptr);
  EXPECT_TRUE(part->window()->isVisible());
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
  EXPECT_EQ(state.Settings.DataLinkClass, "QVRPData2.PCData");
  EXPECT_EQ(state.Settings.Jurisdiction, 1);
  const auto lines = settingsLines();
  for (const std::string& expected : {"PensionDatabase=" + inFolder("PENDATA.MDB"), "Database=" + inFolder("ZORIQ.MDB")})
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
}

TEST_F(ProgramStartTest, DataTheEngineRefusesGiveTheEngineBoxAndTheOptions) {
  claimantdb::testing::runSql(folder / "PENDATA.MDB",
                              "UPDATE ModelParameter SET ParmValue = '45' WHERE ParmName = 'VERSION'");
  Main(state, {});
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_NE(messages.shown[0].prompt.find("(930)"), std::string::npos) << messages.shown[0];
  EXPECT_EQ(messages.shown[1].prompt.rfind("An error in setting up Pension Loss Calculation Engine", 0), 0u)
      << messages.shown[1];
  EXPECT_EQ(state.DataVersion, "45");
  ASSERT_EQ(options.openings.size(), 1u);
  EXPECT_TRUE(options.openings[0].modal);
  EXPECT_EQ(part->window(), nullptr);
}

// A test-results path that cannot be examined is simply absent: the program
// starts into the main window without the test commands, and nothing is
// reported or logged.
class UnexaminableTestResults : public ProgramStartTest {
 protected:
  void startWithTestResults(const fs::path& path) {
    testResults = path.string();
    writeFile("ZORIQPC.INI", "[Data]\nTestResults=" + testResults + "\n");
    Main(state, {});
  }
  void expectStartedWithoutTestCommands() {
    EXPECT_EQ(state.Settings.TestResults, testResults);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_TRUE(options.openings.empty());
    ASSERT_NE(part->window(), nullptr);
    EXPECT_TRUE(part->window()->isVisible());
    for (const char* testOnly : {"mnuFileRunTests", "mnuFileEditIni", "mnuFileRefreshOutput", "mnuFileOpenDatabase"})
      EXPECT_FALSE(findMenuAction(*part->window()->menus(), QString::fromLatin1(testOnly)).isVisible()) << testOnly;
  }
  void expectNothingLogged() const {
    EXPECT_FALSE(fs::exists(state.AppErrorHandler->LogFile())) << fileText(state.AppErrorHandler->LogFile());
  }
  std::string testResults;  // the setting the program started with
};

TEST_F(UnexaminableTestResults, ALinkLoop) {
  const fs::path loop = folder / "RESULTS.MDB";
  fs::create_symlink(loop.filename(), loop);
  startWithTestResults(loop);
  expectStartedWithoutTestCommands();
  expectNothingLogged();
}

// Under root the program runs as an ordinary user who owns the program
// folder, with the test-results file in a folder that user may not search;
// its components come from a copy that user can read, wherever the build is.
TEST_F(UnexaminableTestResults, AFolderTheUserMayNotSearch) {
  const fs::path shut = folder / "shut";
  fs::create_directory(shut);
  std::ofstream(shut / "RESULTS.MDB") << "";
  fs::permissions(shut, fs::perms::owner_read | fs::perms::owner_write);
  if (::geteuid() == 0) {
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
      if (entry.path() == shut || entry.path().parent_path() == shut) continue;
      ASSERT_EQ(::lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0) << entry.path();
    }
  }
  {
    const ProgramFolderCopy components(programFolder(), folder / "components");
    const AsOrdinaryUser user(folder.path());
    startWithTestResults(shut / "RESULTS.MDB");
    expectStartedWithoutTestCommands();
  }
  expectNothingLogged();
  fs::permissions(shut, fs::perms::owner_all);
}

// Records the title of every window that shows, and the windows showing
// while the version question was up.
class WindowsMet : public QObject {
 public:
  WindowsMet() { qApp->installEventFilter(this); }
  ~WindowsMet() override { qApp->removeEventFilter(this); }
  std::vector<std::string> shown;
  std::vector<std::string> behindTheQuestion;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    if (auto* window = qobject_cast<QWidget*>(object); window && window->isWindow())
      shown.push_back(window->windowTitle().toStdString());
    return false;
  }
};

// A start on old pension data with its update check, against an update
// server on 127.0.0.1 with a newer release: the user asks for the update in
// the old-data warning and meets the version question over the update
// window, with no progress window for the description or the change text.
TEST_F(ProgramStartTest, TheStartsUpdateCheckShowsTheVersionQuestionAndNoProgressWindow) {
  StartupUpdateServer updateServer(*this);
  WindowsMet met;
  std::string question;
  updateServer.answer([&](QWidget& dialog) {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible()) met.behindTheQuestion.push_back(window->windowTitle().toStdString());
    question = dialog.findChildren<QLabel*>().front()->text().toStdString();
    StartupUpdateServer::press(dialog, "Cancel");
  });
  Main(state, {});

  EXPECT_EQ(question.rfind("Your current version (60.0.0.0) of \nPENDATA.MDB\nis older than the available update (61)", 0), 0u)
      << question;
  const auto seen = [](const std::vector<std::string>& titles, const std::string& title) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
  };
  EXPECT_TRUE(seen(met.shown, "Version Check"));
  EXPECT_FALSE(seen(met.shown, "Download Status"));
  EXPECT_FALSE(seen(met.behindTheQuestion, "Download Status"));
  EXPECT_TRUE(seen(met.behindTheQuestion, "ZORIQ Pension Data Update"));
  // The user cancelled: said so, and the program started on the data it had.
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().prompt, "PENDATA.MDB has not been updated:\nUser cancelled update");
  ASSERT_NE(part->window(), nullptr);
  EXPECT_TRUE(part->window()->isVisible());
}

// The real program, started offscreen from a copy of the program folder as
// the build lays it out (its default settings file included), by a user
// with no files of their own: it reaches the main window, which stores its
// size when the session ends, and it leaves no error behind.
TEST(ProgramSmokeTest, AFreshProgramFolderStartsIntoTheMainWindow) {
  TempFolder folder;
  const fs::path copy = folder / "program";
  const fs::path built = programFolder();
  ASSERT_TRUE(fs::is_regular_file(built / "ZORIQPC.INI")) << "the build lays out the settings file";
  copyProgramFolder(built, copy);
  // The default settings, not whatever an earlier run wrote into the build's.
  fs::copy_file(fs::path(PC_SOURCE_DIR) / "app/shell/ZORIQPC.INI", copy / "ZORIQPC.INI",
                fs::copy_options::overwrite_existing);
  QProcess program;
  auto environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
    const fs::path empty = folder / variable;
    fs::create_directory(empty);
    environment.insert(QString::fromLatin1(variable), QString::fromStdString(empty.string()));
  }
  environment.remove(QStringLiteral("PCALC_LOG_DIR"));
  environment.remove(QStringLiteral("PCALC_HOME"));
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(QString::fromStdString(folder.path().string()));
  program.start(QString::fromStdString((copy / "ZORIQPC").string()), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  // Start-up writes the settings back, then loads and shows the main window.
  const auto written = [&] { return fileText(copy / "ZORIQPC.INI").find("PensionDatabase=") != std::string::npos; };
  for (int i = 0; i < 200 && !written() && program.state() == QProcess::Running; ++i) program.waitForFinished(50);
  ASSERT_TRUE(written()) << program.readAllStandardError().toStdString();
  program.waitForFinished(1500);
  ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
  // The end of the session closes the windows as the user would.
  program.terminate();
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);

  const std::string settings = fileText(copy / "ZORIQPC.INI");
  EXPECT_NE(settings.find("PensionDatabase=" + (copy / "PENDATA.MDB").string()), std::string::npos) << settings;
  EXPECT_NE(settings.find("Database=" + (copy / "ZORIQ.MDB").string()), std::string::npos) << settings;
  // Only the main window keeps its size there: it was loaded, shown and closed.
  EXPECT_NE(settings.find("[Screen]"), std::string::npos) << settings;
  for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
    EXPECT_FALSE(entry.path().filename().string().ends_with("_Error.log")) << fileText(entry.path());
}

}  // namespace
}  // namespace pc::app
