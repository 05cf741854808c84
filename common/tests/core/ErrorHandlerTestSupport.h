#pragma once
#include <string>
#include <vector>

#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/tests/support/FileText.h"
#include "common/tests/support/RaisedError.h"
#include "common/tests/support/ScopedEnv.h"
#include "common/tests/support/TempFolder.h"

namespace pc::testing {

// A message box that records what it was asked to show and gives `answer`
// (OK unless a test sets another).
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
    return answer;
  }

  int answer = mb::AnswerOk;
  std::vector<Shown> shown;
};

// A message box whose window cannot be opened.
class FailingMessageBox : public MessageBox {
 public:
  int show(std::string_view, int, std::string_view, std::string_view, int) override {
    throw Error(err::Internal, "FailingMessageBox", "no display");
  }
};

}  // namespace pc::testing
