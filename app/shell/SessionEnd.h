#pragma once
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace pc::app {

// A desktop session that ends (logging out, shutting down, or a plain
// `kill`) sends the program SIGTERM. Once the program runs its windows it
// closes them as the user would, so the main window keeps its position and
// refuses while a record is being edited; a request that comes earlier, in
// the middle of start-up, waits until then.
class SessionEnd : public QObject {
 public:
  // Catches the signal from now on.
  SessionEnd();
  ~SessionEnd() override;
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // Runs `close` on the event loop for every request, one already made included.
  void listen(std::function<void()> close);

 private:
  QSocketNotifier* notifier_ = nullptr;  // wakes the event loop when a request is waiting
  std::function<void()> close_;          // what a request does
};

}  // namespace pc::app
