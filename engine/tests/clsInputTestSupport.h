#pragma once
#include <functional>
#include <string>

#include "common/core/Error.h"
#include "common/tests/support/RaisedError.h"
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

// The application number (not its COM form) of the error an action raises,
// 0 when it raises none.
inline int errorOf(const std::function<void()>& action) {
  return realErrorNumber(pc::testing::errorNumberOf(action));
}

}  // namespace pc::engine::testing
