#pragma once
#include <functional>
#include <string>
#include <vector>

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

// A member of the date family and the error a refused write raises.
struct DateMember {
  std::string name;
  int error;
};
// A member whose rule keeps a given mark, with its mark reader.
struct MarkedMember {
  std::string name;
  std::function<bool(const clsInput&)> given;
};

template <class Rule>
void addIfDate(std::vector<DateMember>& members, const char* name) {
  if constexpr (requires { Rule::kError; }) members.push_back({name, Rule::kError});
}
template <class Rule, class Read>
void addIfMarked(std::vector<MarkedMember>& members, const char* name, Read given) {
  if constexpr (member::KeepsGivenMark<Rule>) members.push_back({name, given});
}

// The date members and their errors, straight from the declaration list.
inline std::vector<DateMember> dateMembers() {
  std::vector<DateMember> members;
#define PC_TEST_DATE_MEMBER(name, K, R, ...) addIfDate<rule::R>(members, #name);
  PC_INPUT_MEMBERS(PC_TEST_DATE_MEMBER)
#undef PC_TEST_DATE_MEMBER
  return members;
}

// The members that carry a given mark, straight from the declaration list.
inline std::vector<MarkedMember> markedMembers() {
  std::vector<MarkedMember> members;
#define PC_TEST_MARKED_MEMBER(name, K, R, ...) \
  addIfMarked<rule::R>(members, #name, [](const auto& r) { return r.template name##Given<>(); });
  PC_INPUT_MEMBERS(PC_TEST_MARKED_MEMBER)
#undef PC_TEST_MARKED_MEMBER
  return members;
}

// The application number (not its COM form) of the error an action raises,
// 0 when it raises none.
inline int errorOf(const std::function<void()>& action) {
  return realErrorNumber(pc::testing::errorNumberOf(action));
}

}  // namespace pc::engine::testing
