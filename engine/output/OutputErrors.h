#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/core/Error.h"
#include "engine/core/Trap.h"

// The statement writer's error numbers. Run-time errors (overflow, division
// by zero, subscript, type mismatch, no such member) keep pc::err's names.
namespace pc::engine::output_err {

// The writer's label in the source texts of its errors.
inline constexpr std::string_view kWriterLabel = "clsQVROutput";

// The source text of one of the writer's steps: "clsQVROutput:ProcessLine".
inline std::string writerStep(std::string_view step) { return errorSource(kWriterLabel, step); }

// Runs `body`, passing any error on as the writer's step `step`; the source
// text is built only when there is an error to pass on.
template <class F>
decltype(auto) trappedStep(std::string_view step, F&& body) {
  try {
    return std::forward<F>(body)();
  } catch (...) {
    passOn(writerStep(step));
  }
}

// A page orientation or paper size the writer does not offer.
inline constexpr int32_t kUnsupportedPage = 340;
// A column width in a layout that is not a number.
inline constexpr int32_t kColumnWidthNotNumeric = 999;
// A font or style name already in its table.
inline constexpr int32_t kDuplicateKey = 457;
inline constexpr const char* kDuplicateKeyText =
    "This key is already associated with an element of this collection";

}  // namespace pc::engine::output_err
