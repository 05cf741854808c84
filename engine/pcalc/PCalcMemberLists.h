#pragma once
// Every declared member of PCalc, from the lists of each family.
#include "engine/pcalc/CalcValueMemberList.h"
#include "engine/pcalc/CaseMemberList.h"
#include "engine/pcalc/LifecycleMemberList.h"
#include "engine/pcalc/ResultMemberList.h"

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
