#pragma once
// Every declared member of PCalc, from the lists of each family.
#include "engine/view/CalcValueMemberList.h"
#include "engine/view/CaseMemberList.h"
#include "engine/view/LifecycleMemberList.h"
#include "engine/view/ResultMemberList.h"

// The stored members: storage, accessors, store rules, reset, by-name table.
#define PC_PCALC_STATE(X)      \
  PC_PCALC_VALIDATION_STATE(X) \
  PC_PCALC_CASE_PROPERTIES(X)  \
  PC_PCALC_RESULTS(X)          \
  PC_PCALC_CALC_VALUES(X)

// Every member of PCalc: the stored ones, then those worked out on each read
// and the host's settings.
#define PC_PCALC_MEMBERS(X)  \
  PC_PCALC_STATE(X)          \
  PC_PCALC_COMPUTED(X)       \
  PC_PCALC_CASE_DERIVED(X)   \
  PC_PCALC_FACTOR_MEMBERS(X) \
  PC_PCALC_HOST_SETTINGS(X)
