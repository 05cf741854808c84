#pragma once
#include <cstdint>
#include <string>

namespace pc::engine {

// The oldest pension data the engine accepts.
inline constexpr int32_t kMinimumDataVersion = 51;

// A scheme's increase-in-payment index has no value before the 65th
// birthday, so the payment increase factor cannot be formed.
inline constexpr int32_t kNoPaymentIndexAt65 = 1000;

// The engine's text of an application error number, "Unexpected error" when
// the table has none.
std::string PCErrorDescription(int32_t number);

}  // namespace pc::engine
