#include "HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ShellOpen.h"
#include "common/core/Error.h"

namespace pc {

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), browser_(new QTextBrowser) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Help"));
  browser_->setOpenLinks(false);

  auto* contents = new QPushButton(tr("&Contents"));
  auto* back = new QPushButton(tr("&Back"));
  auto* forward = new QPushButton(tr("&Forward"));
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
  show();
  raise();
  activateWindow();
}

QUrl HelpWindow::currentPage() const { return browser_->source(); }

void HelpWindow::followLink(const QUrl& link) {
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
