#pragma once
#include <chrono>
#include <string>
#include <string_view>

#include "Date.h"
#include "Export.h"

namespace pc {

// The clock seam: what the system takes as today and now.
class PC_EXPORT Clock {
 public:
  virtual ~Clock() = default;
  virtual Date today() const = 0;
  virtual std::chrono::system_clock::time_point now() const = 0;
};

// Message box styles and answers, as the system's callers pass and test them.
// A style is the sum of a button set, an icon and a default button.
namespace mb {
inline constexpr int OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
                     RetryCancel = 5;
inline constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
// The button that Enter presses; the first one unless a style says otherwise.
inline constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
inline constexpr int AnswerOk = 1, AnswerCancel = 2, AnswerAbort = 3, AnswerRetry = 4,
                     AnswerIgnore = 5, AnswerYes = 6, AnswerNo = 7;
// The parts of a style.
inline constexpr int ButtonsMask = 7, IconMask = 112, DefaultButtonMask = 768;
}  // namespace mb

// The message-box seam: a window in the program, a recording fake in tests.
class PC_EXPORT MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Returns the answer (mb::AnswerOk, ...).
  virtual int show(std::string_view prompt, int style, std::string_view title,
                   std::string_view helpFile, int helpContext) = 0;
};

// The services a host hands to every component it creates. Each component
// library holds its own copy of the common code, so the host passes these
// on at creation and the component adopts them.
struct PC_EXPORT Services {
  Clock* clock = nullptr;
  MessageBox* messageBox = nullptr;

  // This module's services: the real clock and a message box that writes to
  // standard error and answers OK, until something else is installed.
  static Services& current();
  // Makes the given services this module's (null members keep the default).
  static void adopt(const Services& services);
};

inline Clock& clock() { return *Services::current().clock; }
inline MessageBox& messageBox() { return *Services::current().messageBox; }
// A message box without help; the answer (mb::AnswerOk, ...).
inline int ask(std::string_view prompt, int style, std::string_view title) {
  return messageBox().show(prompt, style, title, {}, 0);
}

// A clock that stands still, for tests and for a given "today".
class PC_EXPORT FixedClock : public Clock {
 public:
  explicit FixedClock(Date today) : today_(today) {}
  Date today() const override { return today_; }
  std::chrono::system_clock::time_point now() const override;

 private:
  Date today_;
};

// Installs services for a scope and puts the previous ones back after it.
class PC_EXPORT ScopedServices {
 public:
  explicit ScopedServices(const Services& services);
  ~ScopedServices();
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  Services previous_;
};

}  // namespace pc
