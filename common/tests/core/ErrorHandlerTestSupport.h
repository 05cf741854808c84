#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/core/Error.h"
#include "common/core/Services.h"

namespace pc::testing {

// A message box that records what it was asked to show and answers OK.
class RecordingMessageBox : public MessageBox {
 public:
  struct Shown {
    std::string prompt;
    int style;
    std::string title;
    std::string helpFile;
    int helpContext;
  };

  int show(std::string_view prompt, int style, std::string_view title, std::string_view helpFile,
           int helpContext) override {
    shown.push_back({std::string(prompt), style, std::string(title), std::string(helpFile),
                     helpContext});
    return mb::AnswerOk;
  }

  std::vector<Shown> shown;
};

// A message box whose window cannot be opened.
class FailingMessageBox : public MessageBox {
 public:
  int show(std::string_view, int, std::string_view, std::string_view, int) override {
    throw Error(err::Internal, "FailingMessageBox", "no display");
  }
};

// A fresh folder, removed with everything in it at the end of the scope.
class TempFolder {
 public:
  TempFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "pc-test-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
    path_ = name;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Sets (or, with nullopt, unsets) an environment variable for a scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = getenv(name)) previous_ = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (previous_) setenv(name_, previous_->c_str(), 1);
    else unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// The lines of a text file, none when it does not exist.
inline std::vector<std::string> readLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The error an action raises, nullopt when it raises none.
inline std::optional<Error> errorRaisedBy(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& e) {
    return e;
  }
  return std::nullopt;
}

}  // namespace pc::testing
