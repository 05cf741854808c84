#pragma once
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace pc {

// The help window: one HTML page at a time, with contents, back and forward.
// Links between pages stay in the window; web and mail links go to the
// desktop's opener.
class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QWidget* owner);

  void setContentsPage(const QUrl& page) { contentsPage_ = page; }
  void showPage(const QUrl& page);
  QUrl currentPage() const;
  QTextBrowser* browser() const { return browser_; }

 private:
  void followLink(const QUrl& link);

  QTextBrowser* browser_;
  QUrl contentsPage_;
};

}  // namespace pc
