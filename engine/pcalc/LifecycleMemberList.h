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
// calculators). One line each: X(name, kind)
#define PC_PCALC_COMPUTED(X)            \
  X(PensionDatabase, Text)              \
  X(EngineVersion, Text)                \
  X(PensionDataVersion, Text)           \
  X(MinimumPensionDataVersion, Integer) \
  X(Release, Text)                      \
  X(SERPSArraySize, Integer)            \
  X(SERPSArrayStartYear, Integer)       \
  X(SERPSArrayEndYear, Integer)         \
  X(CISERPSArraySize, Integer)          \
  X(CISERPSArrayStartYear, Integer)     \
  X(CISERPSArrayEndYear, Integer)
