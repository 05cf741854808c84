#include "pensiondata/query/RunWatchdog.h"

namespace pc::pensiondata {

RunWatchdog::RunWatchdog(std::chrono::milliseconds timeLimit)
    : timeLimit_(timeLimit), watcher_([this] { watch(); }) {}

RunWatchdog::~RunWatchdog() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  watcher_.join();
}

void RunWatchdog::start(std::function<void()> stop) {
  bool wakeWatcher;
  {
    std::lock_guard lock(mutex_);
    stop_ = std::move(stop);
    deadline_ = Clock::now() + timeLimit_;
    running_ = true;
    stopped_ = false;
    wakeWatcher = waiting_;
  }
  // A watcher already waiting for an earlier deadline wakes then and finds
  // this later one, so only an idle watcher needs waking.
  if (wakeWatcher) wake_.notify_one();
}

bool RunWatchdog::finish() {
  std::lock_guard lock(mutex_);
  running_ = false;
  stop_ = nullptr;
  return stopped_;
}

void RunWatchdog::watch() {
  std::unique_lock lock(mutex_);
  while (!closing_) {
    if (!running_ || stopped_) {
      waiting_ = true;
      wake_.wait(lock);
      waiting_ = false;
      continue;
    }
    wake_.wait_until(lock, deadline_);
    // The stop action runs under the lock, so finish() waits for it and it
    // never reaches a run that has already ended.
    if (running_ && !stopped_ && Clock::now() >= deadline_) {
      stopped_ = true;
      stop_();
    }
  }
}

}  // namespace pc::pensiondata
