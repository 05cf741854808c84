#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/Error.h"
#include "common/qt/WindowServices.h"
#include "common/tests/support/ScopedEnv.h"
#include "common/tests/support/TempFolder.h"

namespace pc::testing {

// A file dialog that answers as told and keeps what it was asked.
class FakeFileDialogs : public FileDialogs {
 public:
  FileDialogAnswer answer;
  std::string folder;  // what the folder browser answers
  std::vector<FileDialogRequest> requests;
  std::vector<std::pair<QWidget*, std::string>> browses;

  FileDialogAnswer run(const FileDialogRequest& request) override {
    requests.push_back(request);
    return answer;
  }
  std::string browseForFolder(QWidget* owner, const std::string& title) override {
    browses.emplace_back(owner, title);
    return folder;
  }
};

class FakeShellService : public ShellService {
 public:
  std::vector<ShellTarget> opened;
  void open(QWidget*, const ShellTarget& target) override { opened.push_back(target); }
};

struct HelpCall {
  QWidget* owner;
  std::string helpFile;
  int32_t command;
  HelpData data;
};

class FakeHelpEngine : public HelpEngine {
 public:
  std::vector<HelpCall> calls;
  std::optional<Error> failure;  // raised by every call when set
  void call(QWidget* owner, const std::string& helpFile, int32_t command,
            const HelpData& data) override {
    calls.push_back({owner, helpFile, command, data});
    if (failure) throw *failure;
  }
};

class FakeScreenPointer : public ScreenPointer {
 public:
  int32_t code = 0;
  std::vector<int32_t> set;  // every code set, in order
  int32_t pointer() const override { return code; }
  void setPointer(int32_t value) override {
    code = value;
    set.push_back(value);
  }
};

// A desktop of a given work area and resolution.
class FixedDesktop : public Desktop {
 public:
  PixelRect area{0, 0, 1024, 738};
  double dotsPerInch = 96;
  PixelRect workArea() const override { return area; }
  double twipsPerPixelX() const override { return kTwipsPerInch / dotsPerInch; }
  double twipsPerPixelY() const override { return kTwipsPerInch / dotsPerInch; }
};

}  // namespace pc::testing
