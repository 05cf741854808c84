// The update client with the real component ("QVRDL.FileUpdater" from the
// program folder) against a real update server on 127.0.0.1.
#include "app/update/frmUpdate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "common/core/ComponentRegistry.h"
#include "common/core/ErrorHandler.h"
#include "common/core/ScopeExit.h"
#include "common/core/clsINI2.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "common/tests/support/OrdinaryUser.h"
#include "updater/tests/support/UpdateServerFixture.h"

namespace pc::app {
namespace {

namespace fs = std::filesystem;
using pc::testing::fileText;

// The visible top-level window with this title, or none.
QWidget* windowTitled(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == title) return w;
  return nullptr;
}

QPushButton* buttonOf(QWidget* window, const QString& text) {
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (b->text() == text && b->isVisible()) return b;
  return nullptr;
}

class frmUpdateTest : public ::testing::Test, protected pc::testing::UpdateServerFixture {
 protected:
  frmUpdateTest()
      : services_(Services{nullptr, &box_}),
        state_("XDG_STATE_HOME", (logs_.path() / "state").string()),
        logDir_("PCALC_LOG_DIR", logs_.path().string()),
        handler_("ZORIQPC", logs_.path(), MessageTable::MainProgram),
        window_(settingsFor(infUrl())) {}

  UpdateClientSettings settingsFor(const std::string& infUrl) {
    UpdateClientSettings s;
    s.programFolder = programFolder();
    s.pensionDatabase = currentFile();
    s.updateInfUrl = infUrl;
    s.limits = {5, 100, 2};
    s.connectionCheck = [this] { return connected_; };
    s.errorHandler = &handler_;
    return s;
  }

  // Answers the version dialog with the button of that caption once it is up,
  // keeping what it said. The event loop may turn before it shows, so the
  // answer waits for the dialog.
  void answerVersionCheck(const QString& button) {
    answer_ = std::make_unique<QTimer>();
    QObject::connect(answer_.get(), &QTimer::timeout, [this, button] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog || dialog->windowTitle() != "Version Check") return;
      answer_->stop();
      const auto labels = dialog->findChildren<QLabel*>();
      if (!labels.isEmpty()) versionMessage_ = labels.front()->text().toStdString();
      QPushButton* b = buttonOf(dialog, button);
      ASSERT_NE(b, nullptr);
      b->click();
    });
    answer_->start(0);
  }

  // GetUpdates as the program calls it, after CanWeUpdate.
  bool getUpdates(const std::string& version = "51") {
    EXPECT_TRUE(window_.CanWeUpdate());
    return window_.GetUpdates(version);
  }
  std::string listed() {
    clsINI2 ini;
    ini.CheckFileExists = false;
    return ini.GetIniKey(updateList(), "COPY", currentFile());
  }
  std::string lastMessage() const { return box_.shown.empty() ? "" : box_.shown.back().prompt; }
  void expectDatabaseUntouched(const std::string& why) {
    EXPECT_EQ(fileText(currentFile()), currentData()) << why;
    EXPECT_EQ(listed(), "") << why;
    EXPECT_FALSE(fs::exists(updateTarget())) << why;
  }

  pc::testing::TempFolder logs_;
  pc::testing::RecordingMessageBox box_;
  ScopedServices services_;
  pc::testing::ScopedEnv state_;
  pc::testing::ScopedEnv logDir_;  // the log goes where the test looks for it
  ErrorHandler handler_;
  bool connected_ = true;
  std::string versionMessage_;
  std::unique_ptr<QTimer> answer_;  // answers the version dialog once it is up
  frmUpdate window_;
};

TEST_F(frmUpdateTest, ANewerReleaseIsDownloadedListedAndInstalledAtTheNextStart) {
  EXPECT_EQ(window_.windowTitle(), "ZORIQ Pension Data Update");
  answerVersionCheck("Update");
  box_.answer = mb::AnswerYes;
  EXPECT_TRUE(getUpdates("51"));
  EXPECT_EQ(versionMessage_,
            "Your current version (51.0.0.0) of \nPENDATA.MDB\nis older than the available update "
            "(52) - details of changes are below:");
  EXPECT_EQ(fileText(updateTarget()), newData());
  EXPECT_EQ(listed(), updateTarget());
  EXPECT_EQ(fileText(currentFile()), currentData());
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_EQ(box_.shown[0].title, "ZORIQ Update");
  EXPECT_EQ(box_.shown[0].style, mb::YesNo | mb::Question);
  EXPECT_EQ(box_.shown[0].prompt,
            "Downloaded update of PENDATA.MDB okay - you must exit and restart the program for this "
            "update to be applied, exit now ?");
  EXPECT_FALSE(window_.isVisible());

  // The next start.
  frmUpdate next(settingsFor(infUrl()));
  next.InstallUpdates();
  EXPECT_EQ(fileText(currentFile()), newData());
  EXPECT_EQ(listed(), "");
  EXPECT_FALSE(fs::exists(updateTarget()));
  EXPECT_FALSE(next.isVisible());
}

TEST_F(frmUpdateTest, AnsweringNoKeepsTheProgramRunningWithTheUpdateListed) {
  answerVersionCheck("Update");
  box_.answer = mb::AnswerNo;
  EXPECT_FALSE(getUpdates("51"));
  EXPECT_EQ(listed(), updateTarget());
}

TEST_F(frmUpdateTest, TheSameVersionIsSilent) {
  answerVersionCheck("Okay");
  EXPECT_FALSE(getUpdates("52"));
  EXPECT_EQ(versionMessage_, "Your current version (52.0.0.0) of \nPENDATA.MDB\nis up to date");
  EXPECT_TRUE(box_.shown.empty());
  expectDatabaseUntouched("same version");
}

TEST_F(frmUpdateTest, AMissingDescriptionSaysTheURLFailedWithTheServersAnswer) {
  window_.setSettings(settingsFor(server().url("/status/404")));
  EXPECT_FALSE(getUpdates());
  EXPECT_EQ(lastMessage(),
            "PENDATA.MDB has not been updated:\nFailed to open URL on the internet\nError 404: Not Found");
  EXPECT_EQ(box_.shown.back().title, "ZORIQ File Update");
  EXPECT_EQ(box_.shown.back().style, mb::OkOnly);
  expectDatabaseUntouched("404");
}

struct FaultCase {
  const char* name;
  std::string extra;  // description lines that make the fault
  std::string line;   // the message's line for it
};

TEST_F(frmUpdateTest, FaultsOfTheDownloadLeaveTheDatabaseAndTheListAlone) {
  const FaultCase cases[] = {
      {"body cut short", "DownloadLocationURL=" + server().url("/short/PENDATA.MD_") + "\n",
       "Failed to read data from the internet\nError 18: "},
      {"stall past the time-out", "DownloadLocationURL=" + server().url("/stall/PENDATA.MD_") + "\n",
       "Failed to read data from the internet\nError 28: "},
      {"wrong MD5", "MD5=0123456789ABCDEF0123456789ABCDEF\n",
       "Downloaded file's security hash key is not that expected"},
  };
  for (const FaultCase& c : cases) {
    setRelease(newData(), c.extra);
    answerVersionCheck("Update");
    EXPECT_FALSE(getUpdates()) << c.name;
    const std::string expected = "PENDATA.MDB has not been updated:\n" + c.line;
    EXPECT_EQ(lastMessage().substr(0, expected.size()), expected) << c.name;
    expectDatabaseUntouched(c.name);
    EXPECT_TRUE(fs::is_empty(programFolder() / "UPDATES")) << c.name << ": no file left behind";
  }
}

TEST_F(frmUpdateTest, ASelfSignedServerIsRefused) {
  pc::testing::TempFolder tls;
  pc::testing::makeSelfSignedCertificate(tls.path());
  pc::testing::LoopbackServer https(served(), tls.path());
  window_.setSettings(settingsFor(https.url("/files/PENUPDT.INF")));
  EXPECT_FALSE(getUpdates());
  EXPECT_EQ(lastMessage().rfind("PENDATA.MDB has not been updated:\nFailed to open URL on the internet\nError 60: ", 0), 0u)
      << lastMessage();
  expectDatabaseUntouched("self-signed");
}

TEST_F(frmUpdateTest, CancelAnsweredYesInTheProgressWindowStopsTheUpdate) {
  answerVersionCheck("Update");
  box_.answer = mb::AnswerYes;
  // Once the progress window shows, the user presses its Cancel.
  QTimer poll;
  bool clicked = false;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* progress = windowTitled("Download Status");
    if (clicked || !progress) return;
    clicked = true;
    buttonOf(progress, "Cancel")->click();
  });
  poll.start(0);
  EXPECT_FALSE(getUpdates());
  EXPECT_TRUE(clicked);
  ASSERT_GE(box_.shown.size(), 2u);
  EXPECT_EQ(box_.shown[0].prompt, "Are you sure you want to cancel the download?");
  EXPECT_EQ(lastMessage(), "PENDATA.MDB has not been updated:\nUser cancelled update");
  EXPECT_EQ(windowTitled("Download Status"), nullptr);
  expectDatabaseUntouched("cancelled");
}

TEST_F(frmUpdateTest, WithoutAConnectionNothingIsTried) {
  connected_ = false;
  EXPECT_FALSE(window_.CanWeUpdate());
  EXPECT_EQ(window_.updater(), nullptr);
  // GetUpdates relies on an updater made earlier.
  EXPECT_EQ(pc::testing::errorNumberOf([&] { window_.GetUpdates("51"); }), 91);
  connected_ = true;
  ASSERT_TRUE(window_.CanWeUpdate());
  connected_ = false;
  EXPECT_FALSE(window_.GetUpdates("51"));
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_EQ(box_.shown[0].title, "ZORIQ File Update");
  EXPECT_NE(box_.shown[0].prompt.find("connect"), std::string::npos);
  expectDatabaseUntouched("offline");
}

TEST_F(frmUpdateTest, AnUpdaterThatCannotBeMadeIsLoggedAndReadsAsNotConnected) {
  const fs::path log = logs_ / "ZORIQPC_Error.log";
  // Only offline: nothing failed, nothing is logged.
  connected_ = false;
  EXPECT_FALSE(window_.CanWeUpdate());
  EXPECT_FALSE(fs::exists(log));
  connected_ = true;
  {
    // The component's library cannot be found.
    ComponentRegistry& registry = ComponentRegistry::instance();
    const auto searchPath = registry.searchPath();
    const ScopeExit restore([&] { registry.setSearchPath(searchPath); });
    registry.setSearchPath({logs_ / "no components here"});
    EXPECT_FALSE(window_.CanWeUpdate());
  }
  EXPECT_EQ(window_.updater(), nullptr);
  EXPECT_TRUE(box_.shown.empty()) << "the user reads no connection, as before";
  const std::string logged = fileText(log);
  EXPECT_NE(logged.find("number 429 in Preparing the update component->ComponentRegistry"), std::string::npos)
      << logged;
  EXPECT_NE(logged.find("QVRDL.FileUpdater"), std::string::npos) << logged;
  EXPECT_EQ(handler_.Number(), 0) << "logged and cleared";
  // Nothing of the failure is kept: the next check makes the component.
  EXPECT_TRUE(window_.CanWeUpdate());
}

TEST_F(frmUpdateTest, InstallingWithoutAListIsSilent) {
  window_.InstallUpdates();
  EXPECT_TRUE(box_.shown.empty());
  EXPECT_FALSE(fs::exists(logs_ / "ZORIQPC_Error.log"));
}

// Its entry waits for a start at which it can be copied.
TEST_F(frmUpdateTest, AListedReplacementThatIsGoneIsLoggedKeptAndStartGoesOn) {
  fs::create_directories(programFolder() / "UPDATES");
  write(updateList(), "[COPY]\n" + currentFile() + "=" + updateTarget() + "\n");
  window_.InstallUpdates();
  EXPECT_EQ(listed(), updateTarget());
  EXPECT_EQ(fileText(currentFile()), currentData());
  EXPECT_NE(fileText(logs_ / "ZORIQPC_Error.log").find(updateTarget()), std::string::npos);
  EXPECT_TRUE(box_.shown.empty());
}

// The list installs into the program folder and over the pension data file
// the settings name, wherever that is; an entry for any other file is
// refused, logged and dropped, both files stay, and the start goes on.
TEST_F(frmUpdateTest, AListedFileOutsideTheProgramFolderIsRefusedAndTheDataFileInstalled) {
  pc::testing::TempFolder elsewhere;
  const std::string outside = (elsewhere / "ZORIQ.MDB").string();
  write(outside, "someone else's file");
  const std::string data = (elsewhere / "PENDATA.MDB").string();
  write(data, "old data");
  fs::create_directories(programFolder() / "UPDATES");
  const std::string forOutside = (programFolder() / "UPDATES" / "ZORIQ.MDB").string();
  write(forOutside, "not for elsewhere");
  write(updateTarget(), "new data");
  write(updateList(), "[COPY]\n" + outside + "=" + forOutside + "\n" + data + "=" + updateTarget() + "\n");
  UpdateClientSettings settings = settingsFor(infUrl());
  settings.pensionDatabase = data;
  window_.setSettings(settings);

  window_.InstallUpdates();
  EXPECT_EQ(fileText(outside), "someone else's file");
  EXPECT_EQ(fileText(forOutside), "not for elsewhere");
  EXPECT_EQ(fileText(data), "new data");
  EXPECT_FALSE(fs::exists(updateTarget()));
  clsINI2 ini;
  EXPECT_EQ(ini.GetIniKey(updateList(), "COPY", outside), "");
  EXPECT_NE(fileText(logs_ / "ZORIQPC_Error.log").find(forOutside + " (" + outside + " is outside the program folder)"),
            std::string::npos);
  EXPECT_TRUE(box_.shown.empty());
}

TEST_F(frmUpdateTest, AnInstallThatFailsIsLoggedAndRaisedToStartUp) {
  fs::create_directories(programFolder() / "UPDATES");
  write(updateTarget(), "new");
  const std::string unreachable = (programFolder() / "NOFOLDER" / "PENDATA.MDB").string();
  write(updateList(), "[COPY]\n" + unreachable + "=" + updateTarget() + "\n");
  const auto raised = pc::testing::errorRaisedBy([&] { window_.InstallUpdates(); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(realErrorNumber(raised->number()), 75);
  EXPECT_NE(raised->source().find("Trying to install downloaded updates"), std::string::npos);
  EXPECT_TRUE(fs::exists(logs_ / "ZORIQPC_Error.log"));
}

TEST_F(frmUpdateTest, OfflineStartsInstallNothing) {
  fs::create_directories(programFolder() / "UPDATES");
  write(updateTarget(), "new");
  write(updateList(), "[COPY]\n" + currentFile() + "=" + updateTarget() + "\n");
  connected_ = false;
  window_.InstallUpdates();
  EXPECT_EQ(fileText(currentFile()), currentData());
  EXPECT_EQ(listed(), updateTarget());
}

TEST_F(frmUpdateTest, UpdatePathsTakeOneSlashAfterTheProgramFolder) {
  UpdateClientSettings s = settingsFor(infUrl());
  s.programFolder = "/opt/pc/";
  window_.setSettings(s);
  EXPECT_EQ(window_.updateListPath(), "/opt/pc/UPDATES/Update.Ini");
  s.programFolder = "/opt/pc";
  window_.setSettings(s);
  EXPECT_EQ(window_.updateTargetPath("PENDATA.MDB"), "/opt/pc/UPDATES/PENDATA.MDB");
}

// The update folder the program makes is one no other user may write,
// whatever the umask allows: another user's list there would have the next
// start install their files. The group keeps what the umask gives it.
TEST_F(frmUpdateTest, TheUpdateFolderIsMadeSoThatNoOtherUserMayWriteIt) {
  fs::remove_all(programFolder() / "UPDATES");
  const mode_t mask = ::umask(0);
  const ScopeExit restore([mask] { ::umask(mask); });
  answerVersionCheck("Update");
  box_.answer = mb::AnswerNo;
  EXPECT_FALSE(getUpdates("51"));
  EXPECT_EQ(listed(), updateTarget());
  struct stat st {};
  ASSERT_EQ(::stat((programFolder() / "UPDATES").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0775u);
}

// In a program folder every user may write, another user makes "UPDATES"
// and in it a list naming their own file as the replacement of the engine
// library. The start, run as root, refuses the list with 75 naming the
// folder they made, installs nothing and leaves their files as they are.
TEST_F(frmUpdateTest, AnotherUsersListInAProgramFolderAllMayWriteIsRefusedAtTheStart) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const fs::path updates = programFolder() / "UPDATES";
  const fs::path library = programFolder() / "libQVRPCalc25.so";
  write(library, "root's library");
  ASSERT_EQ(::chmod(library.c_str(), 0755), 0);
  const std::string theirs = (updates / "libQVRPCalc25.so").string();
  const std::string list = "[COPY]\n" + library.string() + "=" + theirs + "\n";
  ASSERT_TRUE(pc::testing::plantFile(theirs, "their library", pc::testing::kAnotherUser, 0755,
                                     pc::testing::kAnotherUser, 0755));
  ASSERT_TRUE(pc::testing::plantFile(updateList(), list, pc::testing::kAnotherUser, 0644,
                                     pc::testing::kAnotherUser, 0755));
  ASSERT_EQ(::chmod(programFolder().c_str(), 01777), 0);

  const auto raised = pc::testing::errorRaisedBy([&] { window_.InstallUpdates(); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(realErrorNumber(raised->number()), 75);
  EXPECT_NE(raised->description().find(updates.string() + ": "), std::string::npos) << raised->description();
  EXPECT_NE(fileText(logs_ / "ZORIQPC_Error.log").find(updates.string()), std::string::npos);
  EXPECT_EQ(fileText(library), "root's library");
  EXPECT_EQ(fileText(theirs), "their library");
  EXPECT_EQ(fileText(updateList()), list);
}

// In a program folder only trusted users may write (a team's), a
// colleague's download is installed at the start as before.
TEST_F(frmUpdateTest, AColleaguesDownloadInATrustedProgramFolderIsInstalled) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const uid_t colleague = pc::testing::kAnotherUser;
  ASSERT_TRUE(pc::testing::plantFile(updateTarget(), newData(), colleague, 0644, colleague, 0775));
  ASSERT_TRUE(pc::testing::plantFile(updateList(), "[COPY]\n" + currentFile() + "=" + updateTarget() + "\n",
                                     colleague, 0644, colleague, 0775));
  ASSERT_EQ(::chmod(programFolder().c_str(), 0775), 0);
  window_.InstallUpdates();
  EXPECT_EQ(fileText(currentFile()), newData());
  EXPECT_EQ(listed(), "");
  EXPECT_FALSE(fs::exists(updateTarget()));
  EXPECT_TRUE(box_.shown.empty());
}

}  // namespace
}  // namespace pc::app
