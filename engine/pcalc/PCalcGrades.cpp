// PCalc: the grade lists of the pension data.
#include <string_view>

#include "engine/core/Trap.h"
#include "engine/pcalc/PCalc.h"

namespace pc::engine {
namespace {

using namespace std::string_literals;

// Every occurrence of `item` in `list`, exact in case, taken out in one
// pass from left to right.
std::string without(const std::string& list, const std::string& item) {
  std::string result;
  size_t from = 0;
  for (auto at = list.find(item); at != std::string::npos; at = list.find(item, from)) {
    result.append(list, from, at - from);
    from = at + item.size();
  }
  result.append(list, from);
  return result;
}

}  // namespace

// Grades a case may use: all but the one for outside work.
std::string PCalc::GradeList() {
  return trapped(source("GradeList"),
                 [&] { return without(dataLinkRef().GradeList(), "Outside\0"s); });
}

// Grades a user may choose: the last-employer grades come from the case's
// last employer instead.
std::string PCalc::GradeListForUser() {
  return trapped(source("GradeListForUser"), [&] {
    return without(without(GradeList(), "Small Mine\0"s), "Contractor\0"s);
  });
}

}  // namespace pc::engine
