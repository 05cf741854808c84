#pragma once
#include <string>

#include "common/core/Export.h"
#include "common/core/PropertyTable.h"
#include "engine/api/EngineEnums.h"

namespace pc {

// The engine's case input record as its hosts see it: one claimant's case,
// handed out by the engine (PCalc.GetNewDataInput, PCalc.DataInput); hosts
// cannot create one.
//
// Hosts write and read the case fields by name (setProperty/getProperty,
// names compared without regard to case; an unknown name, a read of a
// write-only member or a write of a read-only one raises 438). Dates take
// and give a Variant: a Date, Null for no date, or text holding a date
// ("dd/mm/yyyy", "yyyy-mm-dd", "d mmm yyyy"). Every write is checked as it
// is made: a rejected value raises the field's engine error in COM form
// (number + 0x80040000, source "clsInput:<member> Let->" where the member
// traps) and the field is left Null, "" or 0, never with the rejected value.
// A value that does not convert to the field's type (text that is no number,
// Null for a number) raises the conversion's error (13, 94, 6 for overflow)
// and leaves the field as it was.
//
// Expected order per case: Clear, setALLOWALLCALC, the field writes, the
// engine's validation, optionally setWarningOverride, then the reads.
class PC_EXPORT InputRecord : public Dispatchable {
 public:
  // Empties every field and the last validation's findings for the next
  // case. The separator and the engine's limits are kept. Cannot fail.
  virtual void Clear() = 0;

  // Checks the whole case. Values the case left open are filled in first
  // and stay in the record (last employer British Coal, today's date of
  // calculation, male, the default strike dates, and others). Every
  // finding is a line of text, never an error: errors in ValidateMsg,
  // warnings in ValidateWarning (looked for only when there is no error).
  // True exactly when ValidationResult is PC_ValidationOkay. A write that a
  // fill-in makes and the record refuses (a grade list without "Small Mine"
  // or "Contractor") raises that write's error; ValidationResult then keeps
  // its previous value.
  virtual bool Validate() = 0;

  // Findings of the last validation: each line preceded by the separator.
  virtual std::string ValidateMsg() const = 0;
  virtual std::string ValidateWarning() const = 0;
  // PC_ValidationUnchecked until a validation has run since Clear.
  virtual ValidationResults ValidationResult() const = 0;

  // Text placed before each line of the findings; CR LF from creation.
  virtual std::string ValidateMsgSeparator() const = 0;
  virtual void setValidateMsgSeparator(std::string value) = 0;

  // The host accepts the warnings of the last validation. Writable only
  // while ValidationResult is PC_ValidationWarnings; otherwise the value is
  // kept and error 340 is raised as a plain number (not in COM form) with
  // the source "WarningOverride".
  virtual bool WarningOverride() const = 0;
  virtual void setWarningOverride(bool value) = 0;

  // Allow every calculation type, also those whose model is not yet
  // ratified (their finding becomes a warning). Write only.
  virtual void setALLOWALLCALC(bool value) = 0;

  // The message text of the last error the engine's error handler raised.
  virtual std::string LastError() const = 0;
};

}  // namespace pc
