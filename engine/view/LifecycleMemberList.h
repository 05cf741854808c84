#pragma once
// PCalc's validation state and warnings, which every Reset and validation
// clears. One line each:
//   X(name, kind, store rule, access, value after ClearResults, meaning)
// (engine/core/MemberList.h explains the columns).
#define PC_PCALC_VALIDATION_STATE(X)                                              \
  X(ValidationResult, ValidationResults, Unchanged, None, PC_ValidationUnchecked, \
    "outcome of the last validation")                                             \
  X(ValidateMsg, Text, Unchanged, None, zero,                                     \
    "validation error text, set by the engine's validation")                      \
  X(ValidateWarning, Text, Unchanged, None, zero,                                 \
    "validation warning text, set by the engine's validation")                    \
  X(Warnings, Text, Unchanged, None, zero,                                        \
    "warnings collected during validation and calculation, joined by ';")

// Read-only members of PCalc whose getters work the value out on each read
// (versions, the release name, the SERPS tables' bounds kept by their
// calculators). The first five are the host interface's own.
#define PC_PCALC_COMPUTED(X)                                                                       \
  X(PensionDatabase, Text, Unchanged, Computed, keep,                                              \
    "database path given by the client; empty when bound through PCDataLink")                      \
  X(EngineVersion, Text, Unchanged, Computed, keep, "the engine's version")                        \
  X(PensionDataVersion, Text, Unchanged, Computed, keep, "the version of the pension data bound")  \
  X(MinimumPensionDataVersion, Integer, Unchanged, Computed, keep,                                 \
    "the oldest pension data version the engine accepts")                                          \
  X(Release, Text, Unchanged, Computed, keep,                                                      \
    "the release name of this engine with the pension data and the program")                       \
  X(SERPSArraySize, Integer, Unchanged, Computed, keep, "size of the SERPS loss table")            \
  X(SERPSArrayStartYear, Integer, Unchanged, Computed, keep, "first year in the SERPS loss table") \
  X(SERPSArrayEndYear, Integer, Unchanged, Computed, keep, "last year in the SERPS loss table")    \
  X(CISERPSArraySize, Integer, Unchanged, Computed, keep, "size of the CI SERPS loss table")       \
  X(CISERPSArrayStartYear, Integer, Unchanged, Computed, keep,                                     \
    "first year in the CI SERPS loss table")                                                       \
  X(CISERPSArrayEndYear, Integer, Unchanged, Computed, keep, "last year in the CI SERPS loss table")

// What a host tells the engine and never reads back.
#define PC_PCALC_HOST_SETTINGS(X)                     \
  X(DataEntryVersion, Text, Unchanged, SetOnly, keep, \
    "the front end's version, used only by Release")
