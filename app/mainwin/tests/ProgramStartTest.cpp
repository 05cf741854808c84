#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTabWidget>
#include <filesystem>
#include <fstream>

#include "app/mainwin/MainWindowPart.h"
#include "app/mainwin/RecordNavigator.h"
#include "app/mainwin/frmMAIN.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "app/shell/Startup.h"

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

// The real program, started offscreen from a program folder of its own:
// it comes up with the sample data and keeps running without an error.
TEST(ProgramSmokeTest, TheProgramStartsFromItsOwnFolder) {
  TempFolder folder;
  const fs::path built = programFolder();
  for (const auto& entry : fs::directory_iterator(built)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with("_Error.log") || name == "ZORIQPC.INI") continue;
    fs::copy(entry.path(), folder / name, fs::copy_options::recursive);
  }
  // An installation starts from an empty settings file; start-up fills it.
  std::ofstream(folder / "ZORIQPC.INI").close();
  QProcess program;
  auto environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((folder / "config").string()));
  environment.insert(QStringLiteral("PCALC_LOG_DIR"), QString::fromStdString(folder.path().string()));
  environment.remove(QStringLiteral("PCALC_HOME"));
  program.setProcessEnvironment(environment);
  program.start(QString::fromStdString((folder / "ZORIQPC").string()), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  // Start-up writes the settings back before it loads the main window.
  for (int i = 0; i < 100 && fs::file_size(folder / "ZORIQPC.INI") == 0; ++i) program.waitForFinished(100);
  program.waitForFinished(3000);
  EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
  program.kill();
  program.waitForFinished(5000);
  EXPECT_GT(fs::file_size(folder / "ZORIQPC.INI"), 0u);
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_FALSE(entry.path().filename().string().ends_with("_Error.log")) << fileText(entry.path());
}

}  // namespace
}  // namespace pc::app
