#pragma once
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/input/validation/Findings.h"

namespace pc::engine {
class clsInput;
}

namespace pc::engine::validation {

// A rule's text: fixed, or built from the case where it quotes a date or a
// limit.
class Message {
 public:
  Message(const char* fixed) : fixed_(fixed) {}
  Message(std::string fixed) : fixed_(std::move(fixed)) {}
  template <class F>
  requires std::is_invocable_r_v<std::string, const F&, const clsInput&> Message(F build)
      : build_(std::move(build)) {}

  std::string operator()(const clsInput& record) const { return build_ ? build_(record) : fixed_; }

 private:
  std::string fixed_;
  std::function<std::string(const clsInput&)> build_;
};

// One check: the condition under which it reports, and what it says.
struct Rule {
  std::function<bool(const clsInput&)> fires;
  Message text;
};

// Every rule is evaluated, in order; each that fires adds its line.
void reportErrors(std::span<const Rule> rules, const clsInput& record, Findings& findings);
void reportWarnings(std::span<const Rule> rules, const clsInput& record, Findings& findings);

}  // namespace pc::engine::validation
