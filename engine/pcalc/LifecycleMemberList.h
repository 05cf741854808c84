#pragma once
// PCalc's validation state and warnings, which every Reset and validation
// clears. One line each:
//   X(name, kind, store rule, access, value after ClearResults)
// (engine/core/MemberList.h explains the columns).
#define PC_PCALC_VALIDATION_STATE(X)                                                \
  X(ValidationResult, ValidationResults, Unchanged, None, PC_ValidationUnchecked)   \
  X(ValidateMsg, Text, Unchanged, None, zero)                                       \
  X(ValidateWarning, Text, Unchanged, None, zero)                                   \
  X(Warnings, Text, Unchanged, None, zero)

// Read-only members of PCalc whose getters work the value out on each read
// (versions, the release name, the SERPS tables' bounds kept by their
// calculators). The first five are the host interface's own.
#define PC_PCALC_COMPUTED(X)            \
  X(PensionDatabase, Text, Unchanged, Computed, keep)              \
  X(EngineVersion, Text, Unchanged, Computed, keep)                \
  X(PensionDataVersion, Text, Unchanged, Computed, keep)           \
  X(MinimumPensionDataVersion, Integer, Unchanged, Computed, keep) \
  X(Release, Text, Unchanged, Computed, keep)                      \
  X(SERPSArraySize, Integer, Unchanged, Computed, keep)            \
  X(SERPSArrayStartYear, Integer, Unchanged, Computed, keep)       \
  X(SERPSArrayEndYear, Integer, Unchanged, Computed, keep)         \
  X(CISERPSArraySize, Integer, Unchanged, Computed, keep)          \
  X(CISERPSArrayStartYear, Integer, Unchanged, Computed, keep)     \
  X(CISERPSArrayEndYear, Integer, Unchanged, Computed, keep)

// What a host tells the engine and never reads back.
#define PC_PCALC_HOST_SETTINGS(X) X(DataEntryVersion, Text, Unchanged, SetOnly, keep)
