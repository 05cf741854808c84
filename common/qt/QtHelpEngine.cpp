#include "QtHelpEngine.h"

#include <QApplication>

#include "HelpTopics.h"
#include "common/core/Error.h"

namespace pc {
namespace {

int32_t numberOf(const HelpData& data) {
  const int32_t* number = std::get_if<int32_t>(&data);
  return number ? *number : 0;
}

std::string textOf(const HelpData& data) {
  const std::string* text = std::get_if<std::string>(&data);
  return text ? *text : std::string();
}

// True when a modal window is open that `window` does not belong to: the
// window can be seen then but not scrolled or clicked.
bool blockedByModal(const QWidget& window) {
  const QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return false;
  for (const QWidget* w = &window; w; w = w->parentWidget())
    if (w == modal) return false;
  return true;
}

}  // namespace

std::string QtHelpEngine::contentsPage(const std::string& helpFile) const {
  const HelpTopics topics(helpFile);
  const auto chosen = contentsTopics_.find(helpFile);
  return (chosen == contentsTopics_.end() ? topics.contentsPage()
                                          : topics.topicPage(chosen->second))
      .string();
}

void QtHelpEngine::call(QWidget* owner, const std::string& helpFile, int32_t command,
                        const HelpData& data) {
  const HelpTopics topics(helpFile);
  switch (command) {
    case helpcmd::Context:
    case helpcmd::ContextPopup:
      show(owner, helpFile, topics.topicPage(numberOf(data)).string());
      return;
    case 0:
    case helpcmd::Contents:
    case helpcmd::HelpOnHelp:
    case helpcmd::ForceFile:
    case helpcmd::Finder:
      show(owner, helpFile, contentsPage(helpFile));
      return;
    case helpcmd::SetContents:
      topics.topicPage(numberOf(data));  // a topic that is not there is reported now
      contentsTopics_[helpFile] = numberOf(data);
      return;
    case helpcmd::Key:
    case helpcmd::PartialKey: {
      const auto page = topics.keywordPage(textOf(data), command == helpcmd::PartialKey);
      show(owner, helpFile, page ? page->string() : contentsPage(helpFile));
      return;
    }
    case helpcmd::Quit:
      if (window_) window_->close();
      return;
    default:
      // Macros (Command) are never run: a help page must not start programs.
      // Alternative keyword tables and window-position records do not exist
      // in HTML help, so MultiKey and SetWinPos change nothing.
      return;
  }
}

void QtHelpEngine::show(QWidget* owner, const std::string& helpFile, const std::string& page) {
  if (!window_) window_ = new HelpWindow(owner);
  // Help asked for from a modal window moves to that window, so it can be used.
  if (owner && blockedByModal(*window_)) window_->setParent(owner, window_->windowFlags());
  try {
    window_->setContentsPage(QUrl::fromLocalFile(QString::fromStdString(contentsPage(helpFile))));
  } catch (const Error&) {
    window_->setContentsPage(QUrl());  // a topic still shows without a contents page
  }
  window_->showPage(QUrl::fromLocalFile(QString::fromStdString(page)));
}

}  // namespace pc
