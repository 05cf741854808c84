#pragma once
#include <QWidget>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/shell/ProgramParts.h"
#include "app/shell/modDataEntry.h"
#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/tests/support/Dates.h"
#include "common/tests/support/FileText.h"
#include "common/tests/support/ScopedEnv.h"
#include "common/tests/support/TempFolder.h"

namespace pc::app::testing {

using namespace pc::testing;

// What happened during a run, in order: message boxes and the parts'
// calls, so a test can check the order the user sees things in.
using EventLog = std::vector<std::string>;

// A message box that records what it shows and answers as told.
class LoggingMessageBox : public MessageBox {
 public:
  struct Shown {
    std::string prompt;
    int style;
    std::string title;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Shown& box) {
      return out << "\"" << box.title << "\" (style " << box.style << "): " << box.prompt;
    }
  };
  explicit LoggingMessageBox(EventLog& log) : log_(log) {}
  int show(std::string_view prompt, int style, std::string_view title, std::string_view,
           int) override {
    shown.push_back({std::string(prompt), style, std::string(title)});
    log_.push_back("box: " + std::string(title));
    if (answers.empty()) return answer;
    const int next = answers.front();
    answers.pop_front();
    return next;
  }
  std::vector<Shown> shown;
  std::deque<int> answers;  // given in turn; `answer` once they are used up
  int answer = mb::AnswerOk;

 private:
  EventLog& log_;
};

class FakeOptionsWindow : public OptionsWindowHost {
 public:
  struct Opening {
    bool modal;
    bool canUpdate;
  };
  FakeOptionsWindow(modDataEntry& state, EventLog& log) : state_(state), log_(log) {}
  bool ShowOptions(bool modal) override {
    openings.push_back({modal, state_.CanUpdate});
    log_.push_back(modal ? "options: modal" : "options: not modal");
    if (whenShown) whenShown(state_);
    return modal && updateRequested;
  }
  std::vector<Opening> openings;
  // What the user does in the window: changes to the program state, and
  // whether Check for Updates closes it.
  std::function<void(modDataEntry&)> whenShown;
  bool updateRequested = false;

 private:
  modDataEntry& state_;
  EventLog& log_;
};

class FakeOfficeLinks : public OfficeLinks {
 public:
  explicit FakeOfficeLinks(EventLog& log) : log_(log) {}
  void SetupOutlookLink() override { log_.push_back("outlook"); }
  void ReadExcelSections(clsINI2&) override { log_.push_back("excel sections"); }

 private:
  EventLog& log_;
};

class FakeClaimantDatabase : public ClaimantDatabaseSetup {
 public:
  FakeClaimantDatabase(modDataEntry& state, EventLog& log) : state_(state), log_(log) {}
  bool SetupDatabase() override {
    log_.push_back("database");
    openedWith = state_.Settings.Database;
    return opens;
  }
  bool opens = true;
  std::string openedWith;  // the claimant database setting when it was opened

 private:
  modDataEntry& state_;
  EventLog& log_;
};

class FakeMainWindow : public MainWindowHost {
 public:
  FakeMainWindow(modDataEntry& state, EventLog& log) : state_(state), log_(log) {}
  void Load() override {
    log_.push_back("main: load");
    state_.EngineSetupFailed = engineFails;
    state_.QuitRequested = quits;
  }
  QWidget* Window() override { return &window; }
  void Show() override { log_.push_back("main: show"); }
  void Unload() override { log_.push_back("main: unload"); }
  bool engineFails = false;
  bool quits = false;
  QWidget window;

 private:
  modDataEntry& state_;
  EventLog& log_;
};

class FakeUpdates : public UpdateClient {
 public:
  explicit FakeUpdates(EventLog& log) : log_(log) {}
  void Load() override { log_.push_back("updates: load"); }
  void InstallUpdates() override {
    log_.push_back("updates: install");
    if (installFailure) throw *installFailure;
  }
  bool CanWeUpdate() override { return canUpdate; }
  bool GetUpdates(const std::string& version) override {
    log_.push_back("updates: get " + version);
    return downloaded;
  }
  void Unload() override { log_.push_back("updates: unload"); }
  bool canUpdate = true;
  bool downloaded = false;
  std::optional<Error> installFailure;

 private:
  EventLog& log_;
};

// A program folder of its own, the program's state with recording parts,
// message boxes that record, a fixed today and a per-user configuration
// folder inside the program folder.
class ProgramFixture {
 public:
  ProgramFixture()
      : config_("XDG_CONFIG_HOME", (folder.path() / "config").string()),
        services_(Services{&clock, &messages}) {
    state.ProgramFolder = folder.path();
    state.AppErrorHandler = std::make_unique<ErrorHandler>(std::string(kAppTitle), folder.path(),
                                                           MessageTable::MainProgram);
    state.Parts = {&database, &mainWindow, &updates, &office, &options};
  }

  std::string inFolder(const std::string& name) const { return (folder / name).string(); }
  // Writes a file into the program folder and gives its path.
  std::string writeFile(const std::string& name, const std::string& content) const {
    std::ofstream(folder / name, std::ios::binary) << content;
    return inFolder(name);
  }
  std::vector<std::string> settingsLines() const { return readLines(folder / "ZORIQPC.INI"); }

  TempFolder folder;
  EventLog log;
  FixedClock clock{ymd(2009, 1, 4)};
  LoggingMessageBox messages{log};
  modDataEntry state;
  FakeOptionsWindow options{state, log};
  FakeOfficeLinks office{log};
  FakeClaimantDatabase database{state, log};
  FakeMainWindow mainWindow{state, log};
  FakeUpdates updates{log};

 private:
  ScopedEnv config_;
  ScopedServices services_;
};

}  // namespace pc::app::testing
