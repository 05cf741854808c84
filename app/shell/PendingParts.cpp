/*
 * Puts up a small window with a notice where the claimant records window belongs; Load builds it
 * without showing it, and Show and Unload act on it afterwards.
 */
#include "app/shell/PendingParts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pc::app {

MainWindowPending::~MainWindowPending() { delete window_; }

void MainWindowPending::Load() {
  // Start-up learns from these two flags whether the load succeeded, so both are reset here.
  state_.EngineSetupFailed = false;
  state_.QuitRequested = false;
  auto* window = new QWidget;
  window->setObjectName(QStringLiteral("frmMAIN"));
  // Closing also deletes the window, so Unload needs no delete.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QString::fromUtf8(kAppTitle.data(), kAppTitle.size()));
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(new QLabel(QStringLiteral("The claimant records window is not part of this "
                                              "build yet: the settings and the options are."),
                               window));
  window->resize(480, 160);
  window_ = window;
}

void MainWindowPending::Show() {
  if (window_) window_->show();
}

void MainWindowPending::Unload() {
  if (window_) window_->close();
}

}  // namespace pc::app
