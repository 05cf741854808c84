#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pc {

// The text of any application error number that has none in its table.
inline constexpr std::string_view kUnexpectedError = "Unexpected error";

// The data components' text for 920; the engine's table carries it too.
inline constexpr std::string_view kNoRetirementDateData =
    "No normal retirement date data found. The normal retirement date table only deals "
    "with birthdays post 1 Jan 1800";

// One row of a component's table of application error texts.
struct MessageEntry {
  int32_t number;
  std::string_view text;
};

// The text of `number` in `table`, empty when the table has none.
std::optional<std::string_view> findMessage(std::span<const MessageEntry> table, int32_t number);

// The components that carry a message table of their own.
enum class MessageTable { MainProgram, PensionData, Reports };

// The text of `number` in the component's own table, "Unexpected error" when absent.
std::string errorMessage(MessageTable table, int32_t number);

}  // namespace pc
