#pragma once
#include <cstdint>

// What an error handler's Raise does with an error once it has stored (and,
// in a component that logs, logged) it: its last argument, and the
// handler's own ShowMode that argument 0 stands for.
namespace pc::show {

inline constexpr int32_t HandlerDefault = 0;  // the handler's own ShowMode
inline constexpr int32_t Raise = 1;           // raise it on to the caller
inline constexpr int32_t ShowAndRaise = 2;    // show a message box, then raise it on
inline constexpr int32_t ShowAndClear = 3;    // show a message box, then clear it: the user goes on
inline constexpr int32_t RaiseQuietly = 4;    // raise it on; the engine's handler does nothing
inline constexpr int32_t ClearQuietly = 5;    // clear it unshown; the engine's handler does nothing

}  // namespace pc::show
