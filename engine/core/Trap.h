#pragma once
#include <string>
#include <string_view>
#include <utility>

namespace pc::engine {

// The error path of every trapping procedure of the engine: called inside a
// catch block, it passes the error being handled on through the engine's
// error handler with the procedure's source text ("<class>:<procedure>")
// and, when the procedure keeps one, its current step text, which the
// handler appends to the description after " - ".
[[noreturn]] void passOn(std::string_view source, const std::string& step = {});

// "<label>:<procedure>", the source text of a procedure of class `label`.
std::string errorSource(std::string_view label, std::string_view procedure);

// Runs `body`, passing any error on as the procedure `source`.
template <class F>
decltype(auto) trapped(std::string_view source, F&& body) {
  try {
    return std::forward<F>(body)();
  } catch (...) {
    passOn(source);
  }
}

}  // namespace pc::engine
