#pragma once
#include <cstddef>

namespace pc::pensiondata {

// The most one value of a result may hold: far above any real value of the
// pension data, a statement line or a grade list being a few kilobytes.
inline constexpr std::size_t kMaxValueBytes = 16 * 1024 * 1024;

}  // namespace pc::pensiondata
