#pragma once
#include <cstdint>

namespace pc::controls {

// Error numbers the controls raise besides the run-time ones of common/core.
namespace err {
// A property given an index that names no entry.
inline constexpr int32_t InvalidArrayIndex = 381;
// A run-time-only property written while the form is being designed.
inline constexpr int32_t NotAtDesignTime = 387;
// The Yes/No box given entry texts without the "|" between them.
inline constexpr int32_t ListTextNeedsPipe = 340;
}  // namespace err

}  // namespace pc::controls
