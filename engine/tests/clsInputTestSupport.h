#pragma once
#include <string>

#include "engine/input/clsInput.h"

namespace pc::engine::testing {

using namespace std::string_literals;

// Grade names as the engine gives them: each between two NULs.
inline const std::string kValidGrades = "\0A\0Deputy\0Small Mine\0Contractor\0"s;
inline const std::string kOgdenList = ":4:5:6:7:";

// A record carrying the engine's lists, as the engine hands it out.
inline clsInput recordWithLists() {
  clsInput record;
  record.setValidGrades(kValidGrades);
  record.setOgdenList(kOgdenList);
  return record;
}

inline Variant date(int y, int m, int d) { return Variant(Date::fromYmd(y, m, d)); }

}  // namespace pc::engine::testing
