#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/core/ShowMode.h"

namespace pc {
class ErrorHandlerBase;
}

namespace pc::app {

struct modDataEntry;

// The step text of a window's error report: a fixed text, or a fixed lead
// followed by the step a procedure keeps as it goes. A kept step is read
// when the error comes, so the report names the step that failed.
class StepText {
 public:
  StepText() = default;
  StepText(const char* fixed) : lead_(fixed) {}
  StepText(std::string fixed) : lead_(std::move(fixed)) {}
  StepText(std::string_view fixed) : lead_(fixed) {}

  // `lead`, then the step kept in `step`, which must outlive the trap.
  static StepText kept(const std::string& step, std::string_view lead = {}) {
    StepText text(lead);
    text.step_ = &step;
    return text;
  }
  static StepText kept(std::string&&, std::string_view = {}) = delete;

  // The text as it stands now.
  std::string text() const { return step_ ? lead_ + *step_ : lead_; }

 private:
  std::string lead_;                   // the fixed text, or the lead of a kept step
  const std::string* step_ = nullptr;  // the kept step; none for a fixed text
};

// What a window's error trap says of the error it catches, through the
// program's error object.
struct Trap {
  std::string source;                     // the procedure's source text
  StepText step = {};                     // added to the error's description
  int32_t showMode = show::ShowAndClear;  // what the error object then does
};

// Inside a catch block: the error being handled, through the error object
// `errors` (or the program's error object of `state`) as `trap` says. It
// returns when the show mode clears the error and raises on otherwise.
void reportTrapped(ErrorHandlerBase& errors, const Trap& trap);
void reportTrapped(const modDataEntry& state, const Trap& trap);
// Inside a catch block: the program's critical box, `message` followed by
// the error's detail (ShowErrorMessage); the error stays as it is.
void showTrapped(const StepText& message);

namespace trap_detail {

// Runs `body`; on any error calls `onError` inside the catch block. A body
// without a value gives whether it ran through, one with a value gives the
// value or, after an error, nothing.
template <class F, class OnError>
auto run(F&& body, OnError&& onError) {
  using Result = std::invoke_result_t<F&>;
  if constexpr (std::is_void_v<Result>) {
    try {
      body();
      return true;
    } catch (...) {
      onError();
      return false;
    }
  } else {
    try {
      return std::optional<Result>(body());
    } catch (...) {
      onError();
      return std::optional<Result>();
    }
  }
}

}  // namespace trap_detail

// A window's error trap: runs `body` and reports any error through the
// error object as `trap` says (see reportTrapped). True when the body ran
// through (or its value; nothing after an error).
template <class Errors, class F>
auto trapped(Errors& errors, const Trap& trap, F&& body) {
  return trap_detail::run(body, [&] { reportTrapped(errors, trap); });
}

// The same with the error shown in the program's critical box (see showTrapped).
template <class F>
auto trappedInBox(const StepText& message, F&& body) {
  return trap_detail::run(body, [&] { showTrapped(message); });
}

}  // namespace pc::app
