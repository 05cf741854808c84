#pragma once
#include <cstddef>
#include <string>

#include "updater/api/UpdaterTypes.h"

namespace pc::updater {

// What came of one expansion.
struct Expansion {
  Enum_ExpandResults result = EXP_Okay;  // EXP_Okay, or the LZ expander's error value
  bool overLimit = false;                // it stopped at its bound (result EXP_LZERROR_WRITE)
};

// Expands the SZDD file `source` into `destination`, or copies a plain file
// as it is, writing at most `maxBytes`: a file that would expand further is
// stopped there and what was written is removed, since a few hundred
// kilobytes of matches can expand to megabytes.
Expansion expandWithin(const std::string& source, const std::string& destination, size_t maxBytes);

}  // namespace pc::updater
