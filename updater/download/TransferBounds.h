#pragma once
#include <cstddef>
#include <cstdint>

namespace pc::updater {

// The most bytes an update description or a change text may have. A real
// description is a few hundred bytes and a change text a few pages; a
// megabyte is far above both and still nothing to hold in memory.
inline constexpr size_t kMaxTextBytes = size_t{1} << 20;

// The largest file the updater fetches, expands or installs: 512 MiB. The
// pension data file has a few megabytes and the program's largest
// component tens of megabytes; a hundred times the one and ten times the
// other still leaves a server's description unable to make the program
// fetch or write gigabytes.
inline constexpr int32_t kMaxFileBytes = int32_t{1} << 29;

// The most bytes the expansion of a release may write beyond the size its
// description declares: one more byte already fails the size check, so a
// little room only shows by how much it was over.
inline constexpr size_t kExpansionSlackBytes = 4096;
inline size_t expansionBound(int32_t declaredSize) {
  const size_t size = declaredSize > 0 ? static_cast<size_t>(declaredSize) : 0;
  return size + kExpansionSlackBytes;
}

// The most bytes the download of a release may have, from the size the
// description gives for the file after expansion. A compressed file of
// data that does not compress keeps every byte as a literal with one flag
// byte per eight, plus a 14-byte header: an eighth more, and 4 KiB for the
// header and any container's framing.
inline constexpr size_t kDownloadSlackBytes = 4096;
inline size_t downloadBound(int32_t declaredSize) {
  const size_t size = declaredSize > 0 ? static_cast<size_t>(declaredSize) : 0;
  return size + size / 8 + kDownloadSlackBytes;
}

}  // namespace pc::updater
