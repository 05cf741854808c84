#pragma once
#include <cstdint>
#include <string>

#include "engine/api/EngineErrors.h"

namespace pc::engine {

// The oldest pension data the engine accepts.
inline constexpr int32_t kMinimumDataVersion = 51;

// The scheme calculators' name for errors::ZeroAdditionalFactorC.
inline constexpr int32_t kNoPaymentIndexAt65 = errors::ZeroAdditionalFactorC;

// The engine's text of an application error number, "Unexpected error" when
// the table has none.
std::string PCErrorDescription(int32_t number);

}  // namespace pc::engine
