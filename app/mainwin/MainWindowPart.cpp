#include "app/mainwin/MainWindowPart.h"

#include "app/mainwin/frmMAIN.h"
#include "app/shell/ClaimantDatabaseOpening.h"
#include "common/core/Error.h"

namespace pc::app {

MainWindowPart::~MainWindowPart() { delete window_; }

void MainWindowPart::Load() {
  auto* connection = database_.connection();
  if (!connection) raiseError(err::ObjectNotSet, "MainWindowPart", "The claimant database is not open");
  delete window_;
  auto* window = new frmMAIN(state_, *connection);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window_ = window;
  window->Form_Load();
}

QWidget* MainWindowPart::Window() { return window_; }

frmMAIN* MainWindowPart::window() const { return static_cast<frmMAIN*>(window_.data()); }

void MainWindowPart::Show() {
  if (window_) window_->show();
}

void MainWindowPart::Unload() {
  // A load that failed leaves the window browsing, which it may always
  // leave; it goes at once, not when the event loop comes round.
  if (window_ && window_->close()) delete window_;
}

}  // namespace pc::app
