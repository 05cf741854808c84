#pragma once
#include <QPointer>
#include <map>
#include <string>

#include "HelpEngine.h"
#include "HelpWindow.h"

namespace pc {

// Shows the program's HTML help pages in one help window, owned by the
// window that asked first, so it closes with it; a modal window that asks
// later takes it over for as long as it lives.
class QtHelpEngine : public HelpEngine {
 public:
  void call(QWidget* owner, const std::string& helpFile, int32_t command,
            const HelpData& data) override;
  // The open help window, null when none.
  HelpWindow* window() const { return window_; }

 private:
  void show(QWidget* owner, const std::string& helpFile, const std::string& page);
  std::string contentsPage(const std::string& helpFile) const;

  QPointer<HelpWindow> window_;
  std::map<std::string, int32_t> contentsTopics_;  // by help file, set by SetContents
};

}  // namespace pc
