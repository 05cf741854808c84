#pragma once
#include <cstddef>

namespace pc::reports {

// How deep sub-reports may nest in a definition. The window gives rows to
// the sub-reports of a report's first section only, so one level is all a
// report uses; a few more leave room for a layout in nested boxes while
// keeping the reader's and the renderer's recursion shallow.
inline constexpr int kMaxSubReportDepth = 8;

// The largest size or position in a definition, in twips (about 1.76 m,
// over a hundred A4 pages): any real layout is far inside it, and sums of
// a few such values stay far inside a 32-bit whole number.
inline constexpr int kMaxTwips = 1'000'000;

// The most rows a record source may return. The largest table of the
// pension data has a few hundred rows; a source that returns more than
// this is broken or hostile, and is stopped before it fills the memory.
inline constexpr size_t kMaxReportRows = 100'000;

}  // namespace pc::reports
