#pragma once
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace pc {

// The help window: one HTML page at a time, with contents, back and forward.
// Links between pages stay in the window; web and mail links go to the
// desktop's opener. It opens over its owner, inside the desktop's work
// area, and Esc closes it.
class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QWidget* owner);

  void setContentsPage(const QUrl& page) { contentsPage_ = page; }
  void showPage(const QUrl& page);
  QUrl currentPage() const;
  QTextBrowser* browser() const { return browser_; }

 private:
  void followLink(const QUrl& link);
  // Centres the window, frame and all, over its owner's window, moved and if
  // need be shrunk so that the whole of it lies inside the work area.
  void placeOverOwner();

  QTextBrowser* browser_;
  QUrl contentsPage_;
};

}  // namespace pc
