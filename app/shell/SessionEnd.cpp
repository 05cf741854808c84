/*
 * Carries SIGTERM from the signal handler to the Qt event loop: the handler writes a byte to a
 * process-wide pipe, and the notifier made by listen drains it and runs the callback. A byte
 * written before listen waits in the pipe.
 */
#include "app/shell/SessionEnd.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace pc::app {
namespace {

// The signal handler may only write to a pipe; the event loop reads it.
int sessionEndPipe[2] = {-1, -1};

void onSessionEnd(int) {
  const char request = 1;
  [[maybe_unused]] const ssize_t written = ::write(sessionEndPipe[1], &request, 1);
}

}  // namespace

SessionEnd::SessionEnd() {
  // Non-blocking ends keep the handler from stalling on a full pipe and let the draining loop stop
  // at an empty one.
  if (sessionEndPipe[0] < 0 && ::pipe2(sessionEndPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = onSessionEnd;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
}

SessionEnd::~SessionEnd() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  ::sigaction(SIGTERM, &action, nullptr);
}

void SessionEnd::listen(std::function<void()> close) {
  if (sessionEndPipe[0] < 0) return;
  close_ = std::move(close);
  notifier_ = new QSocketNotifier(sessionEndPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char requests[16];
    // Draining everything folds several waiting requests into one call of close_.
    while (::read(sessionEndPipe[0], requests, sizeof requests) > 0) {
    }
    if (close_) close_();
  });
}

}  // namespace pc::app
