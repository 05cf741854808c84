#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace pc::pensiondata {

// Stops a run that takes too long, counted from the run's start: a thread
// of its own watches the run in progress and, when its time is up, calls
// the stop action given for it (from that thread, so the action must be
// one the back end allows during a call, like SQLCancel for a driver or
// sqlite3_interrupt for SQLite).
class RunWatchdog {
 public:
  explicit RunWatchdog(std::chrono::milliseconds timeLimit);
  ~RunWatchdog();
  RunWatchdog(const RunWatchdog&) = delete;
  RunWatchdog& operator=(const RunWatchdog&) = delete;

  std::chrono::milliseconds timeLimit() const { return timeLimit_; }

  // A run starts; `stop` ends it early when the time limit passes first.
  void start(std::function<void()> stop);
  // The run has ended; true when its time ran out and it was stopped. Once
  // this returns, the stop action is no longer called.
  bool finish();

 private:
  using Clock = std::chrono::steady_clock;
  void watch();

  const std::chrono::milliseconds timeLimit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::function<void()> stop_;  // the run in progress's stop action
  Clock::time_point deadline_;
  bool running_ = false;   // a run is in progress
  bool stopped_ = false;   // ... and its stop action has been called
  bool waiting_ = false;   // the watcher waits for a run to start
  bool closing_ = false;   // the watchdog is being destroyed
  std::thread watcher_;    // started last, ended first
};

}  // namespace pc::pensiondata
