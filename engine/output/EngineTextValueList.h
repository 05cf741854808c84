#pragma once
// The outcome of the engine's validation, its messages, the wage grades it
// knows and the pension data it uses. One line each
// (engine/output/ReportValueKinds.h explains the columns).
#define PC_OUTPUT_ENGINE_TEXT_VALUES(X)                                                            \
  /* the result of validation in a word */                                                         \
  X(ValidationResult, Text, true, PCalc, validationWord(s.ValidationResult()), Text)               \
  /* the validation error message, as the engine holds it */                                       \
  X(ValidateMsg, Text, true, PCalc, s.ValidateMsg(), Text)                                         \
  /* the validation warning message, as the engine holds it */                                     \
  X(ValidateWarning, Text, true, PCalc, s.ValidateWarning(), Text)                                 \
  /* the wage grades available, separated by NULs as the data gives them */                        \
  X(GradeList, Text, true, PCalc, s.GradeList(), Text)                                             \
  /* the database that holds the calculation data */                                               \
  X(PensionDatabase, Text, true, PCalc, s.PensionDatabase(), Text)
