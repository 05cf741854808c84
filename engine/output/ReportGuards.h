#pragma once
// Conditions that more than one family of report values shares. Included
// only by the files that define a family's getters.
#include <initializer_list>

#include "engine/member/MemberScheme.h"
#include "engine/view/EngineView.h"

namespace pc::engine::report {

// Whether any flag holds. Every flag is read, in the order written, before
// the answer: a braced list is evaluated left to right.
inline bool anyFlag(std::initializer_list<bool> flags) {
  for (bool flag : flags)
    if (flag) return true;
  return false;
}

// The miner had died by the date of calculation and left a live spouse.
// Both flags are always read, the miner's first.
inline bool diedLeavingSpouse(const EngineView& e) {
  const bool aliveAtCalculation = e.CA();
  const bool spouseAliveAtDeath = e.LSD();
  return !aliveAtCalculation && spouseAliveAtDeath;
}

}  // namespace pc::engine::report
