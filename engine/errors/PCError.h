#pragma once
#include <cstdint>
#include <string>

namespace pc::engine {

// The oldest pension data the engine accepts.
inline constexpr int32_t kMinimumDataVersion = 51;

// The engine's text of an application error number, "Unexpected error" when
// the table has none.
std::string PCErrorDescription(int32_t number);

}  // namespace pc::engine
