#pragma once
#include <string_view>

#include "engine/api/InputFieldList.h"

// The names of the case input record's fields, one constant per member of
// the engine's own list: a host writes `input::DoB` where it would write
// "DoB", so that a misspelt or retired name does not compile.
namespace pc::input {

// A field of the case input record, by the name the record takes.
struct InputName {
  std::string_view text;  // the member's name; empty for no field

  constexpr bool empty() const { return text.empty(); }
  constexpr bool operator==(const InputName&) const = default;
};

#define PC_INPUT_NAME(name, ...) inline constexpr InputName name{#name};
PC_INPUT_MEMBERS(PC_INPUT_NAME)
#undef PC_INPUT_NAME

}  // namespace pc::input
