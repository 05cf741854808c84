/*
 * Shows help pages in a text browser with its own navigation buttons. A page comes in through
 * showPage, which loads it, places the window if it was hidden, and brings it to the front.
 * Clicked links do not navigate by themselves: they arrive in followLink, which loads local files
 * into the browser and hands other addresses to shellOpen. The browser's own signals keep the
 * buttons and the window title in step with its history.
 */
#include "HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ShellOpen.h"
#include "WindowServices.h"
#include "common/core/Error.h"

namespace pc {
namespace {

// What the window manager adds around a window's client area.
QMargins frameMargins(const QWidget& window) {
  // The differences of the matching edges give the frame's thickness: a frame starting at 100
  // around a client area starting at 108 has a left margin of 8.
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// A frame of `size` centred over `owner`, then moved (and if need be
// shrunk) into `area`.
QRect centredInside(const QRect& owner, const QSize& size, const QRect& area) {
  // Bounding the size first means that the edge corrections below cannot push the opposite edge
  // out. With an area from 0 to 1919, a width of 640 centred on 1800 spans 1481 to 2120 and is
  // moved to 1280 to 1919.
  QRect placed(QPoint(0, 0), size.boundedTo(area.size()));
  placed.moveCenter(owner.center());
  if (placed.right() > area.right()) placed.moveRight(area.right());
  if (placed.bottom() > area.bottom()) placed.moveBottom(area.bottom());
  if (placed.left() < area.left()) placed.moveLeft(area.left());
  if (placed.top() < area.top()) placed.moveTop(area.top());
  return placed;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), browser_(new QTextBrowser) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Help"));
  // The browser still emits anchorClicked but loads nothing itself, leaving the choice to
  // followLink.
  browser_->setOpenLinks(false);

  auto* contents = new QPushButton(tr("&Contents"));
  auto* back = new QPushButton(tr("&Back"));
  auto* forward = new QPushButton(tr("&Forward"));
  // Both start disabled because there is no history yet; the availability signals connected below
  // switch them later.
  back->setEnabled(false);
  forward->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  resize(640, 480);
  new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { close(); });

  connect(contents, &QPushButton::clicked, this, [this] {
    if (contentsPage_.isValid()) showPage(contentsPage_);
  });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle(browser_->documentTitle().isEmpty() ? tr("Help")
                                                                       : browser_->documentTitle()); });
}

void HelpWindow::showPage(const QUrl& page) {
  browser_->setSource(page);
  // Only a hidden window is placed, so one that the user has moved stays put when another page is
  // shown.
  if (!isVisible()) placeOverOwner();
  show();
  raise();
  activateWindow();
}

void HelpWindow::placeOverOwner() {
  const PixelRect work = desktop().workArea();
  const QRect area(work.left, work.top, work.width, work.height);
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  // Not framed yet: it will get the frame its owner has.
  const QMargins frame = owner ? frameMargins(*owner) : QMargins();
  const QRect placed = centredInside(owner ? owner->frameGeometry() : area, size().grownBy(frame), area);
  // A window's position is its frame's, its size its client's.
  move(placed.topLeft());
  // The frame was added to the size before placing, so it is taken off again here; without this
  // the window would grow by its frame at each placing.
  resize(placed.size().shrunkBy(frame));
}

QUrl HelpWindow::currentPage() const { return browser_->source(); }

void HelpWindow::followLink(const QUrl& link) {
  // Relative links such as "9000.html" are resolved against the page now shown.
  const QUrl target = browser_->source().resolved(link);
  if (target.isLocalFile()) {
    if (QFileInfo(target.toLocalFile()).isFile())
      browser_->setSource(target);
    else
      browser_->setHtml(tr("<p>This help topic is not available.</p>"));
    return;
  }
  try {
    shellOpen(this, target.toString().toStdString());
  } catch (const Error&) {
    // A link the opener refuses is simply not followed.
  }
}

}  // namespace pc
