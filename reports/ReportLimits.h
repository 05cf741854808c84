#pragma once
#include <cstddef>

#include "pensiondata/query/QueryLimits.h"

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

// The largest font size of a field, in points (a character about 14 cm
// tall, half a page): the reports use 8 to 14, and a glyph's size drives
// what drawing it costs.
inline constexpr int kMaxFontPoints = 400;

// A record source comes from a file and may return without end: it holds
// what a stored query may hold. The largest table of the pension data has
// a few hundred rows of a few short columns.
inline constexpr size_t kMaxReportRows = pensiondata::kMaxResultRows;
inline constexpr size_t kMaxReportBytes = pensiondata::kMaxResultBytes;
// The most columns of a record source: the widest report shows eleven.
inline constexpr size_t kMaxReportFields = 255;

// The largest definitions file, in bytes: the shipped one is about 14 KB.
// A larger file is refused before it is read.
inline constexpr size_t kMaxDefinitionsFileBytes = 4 * 1024 * 1024;

// The most bytes a rendered report may take in its preview (its texts as
// the saved preview holds them): the largest report takes about 100 KB.
inline constexpr size_t kMaxPreviewBytes = 32 * 1024 * 1024;

}  // namespace pc::reports
