#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/Date.h"
#include "common/core/PropertyTable.h"
#include "common/core/Variant.h"
#include "engine/api/EngineEnums.h"
#include "engine/api/InputRecord.h"
#include "engine/core/MemberKinds.h"
#include "engine/input/InputFieldList.h"
#include "pensiondata/api/DataTypes.h"

// Given-mark readers exist only for the members that carry a mark.
#define PC_IN_GIVEN_NoMark(name)
#define PC_IN_GIVEN_Plain(name)
#define PC_IN_GIVEN_NullRejected(name)
#define PC_IN_GIVEN_SetsCD(name)
#define PC_IN_GIVEN_EmptyWhenNull(name)
#define PC_IN_GIVEN_Marked(name) \
  bool name##Given() const { return name##_.given; }
#define PC_IN_GIVEN_MarkedElseMinusOne(name) PC_IN_GIVEN_Marked(name)
#define PC_IN_GIVEN_MarkedByDate(name) PC_IN_GIVEN_Marked(name)
#define PC_IN_GIVEN_MarkedByDateOrNull(name) PC_IN_GIVEN_Marked(name)
#define PC_IN_IGNORE(...)

namespace pc::engine {

// The case input record: one claimant's case held field by field, each
// write checked on entry (InputFieldList.h gives every member's rule), a
// copy of the engine's limits and lists, and the findings of the last
// validation. Hosts reach it as an InputRecord, by name; the engine's own
// code uses the typed members below, which apply exactly the same rules.
class clsInput : public InputRecord {
 public:
  // What a member's given mark does (FIELD lines) and how the date family
  // treats a date (DATE lines); see InputFieldList.h.
  enum class Mark { NoMark, Marked, MarkedElseMinusOne };
  enum class DateRule {
    Plain,
    NullRejected,
    SetsCD,
    EmptyWhenNull,
    MarkedByDate,
    MarkedByDateOrNull
  };

  // The separator becomes CR LF, then the record is cleared. The engine
  // sets the limits next.
  clsInput();

  // Case fields with plain or date-family rules. Date members take and give
  // a Variant holding Null or a Date.
#define PC_IN_FIELD(name, kind, initial, mark) \
  ::pc::engine::kinds::kind name() const;                     \
  void set##name(::pc::engine::kinds::kind value);            \
  PC_IN_GIVEN_##mark(name)
#define PC_IN_DATE(name, error, rule)   \
  Variant name() const;                 \
  void set##name(const Variant& value); \
  PC_IN_GIVEN_##rule(name)
  PC_INPUT_MEMBERS(PC_IN_FIELD, PC_IN_DATE, PC_IN_IGNORE, PC_IN_IGNORE, PC_IN_IGNORE, PC_IN_IGNORE,
                   PC_IN_IGNORE, PC_IN_IGNORE)
#undef PC_IN_FIELD
#undef PC_IN_DATE

  // Members with a check of their own.
  // Trimmed of blanks, then looked up in OgdenList between ":"; empty text,
  // or an empty list, is accepted. Rejected: "" and engine error 916.
  std::string OgdenVersion() const;
  void setOgdenVersion(std::string value);
  // Trimmed of blanks, then looked up in ValidGrades between NULs, without
  // regard to case; only a value empty before trimming (or an empty list)
  // skips the lookup, so blanks alone fail. Rejected: "" and error 900.
  std::string Grade() const;
  void setGrade(std::string value);
  // As Grade, but blanks alone are accepted as empty text; the given mark
  // is set when the value is accepted, and reads give "" while it is unset.
  std::string GradeMLW() const;
  void setGradeMLW(std::string value);
  bool GradeMLWGiven() const { return GradeMLW_.given; }
  // -1, 0 or +1; anything else stores 0 and raises 932.
  int16_t LEAdj() const;
  void setLEAdj(int16_t value);
  // 0 to 3; anything else stores PC_LastEmp_NotSet and raises 917.
  LastEmployerOptions LastEmp() const;
  void setLastEmp(LastEmployerOptions value);
  bool WarningOverride() const override;
  void setWarningOverride(bool value) override;

  // Superseded by Married: every read and write raises 931.
  bool CM() const;
  void setCM(bool value);

  // Validation's findings: read only to hosts, written by the validation.
  std::string ValidateMsg() const override { return ValidateMsg_.value; }
  void setValidateMsg(std::string value) { ValidateMsg_.value = std::move(value); }
  std::string ValidateWarning() const override { return ValidateWarning_.value; }
  void setValidateWarning(std::string value) { ValidateWarning_.value = std::move(value); }
  ValidationResults ValidationResult() const override { return ValidationResult_.value; }
  void setValidationResult(ValidationResults value) { ValidationResult_.value = value; }

  std::string ValidateMsgSeparator() const override { return ValidateMsgSeparator_.value; }
  void setValidateMsgSeparator(std::string value) override {
    ValidateMsgSeparator_.value = std::move(value);
  }
  // Write only to hosts; the validation reads it.
  bool ALLOWALLCALC() const { return ALLOWALLCALC_.value; }
  void setALLOWALLCALC(bool value) override { ALLOWALLCALC_.value = value; }
  std::string LastError() const override;

  // Every given mark False; every field, finding and ALLOWALLCALC to its
  // initial value. The separator and the limits stay. Cannot fail.
  void Clear() override;

  // Fills in what the case left open, checks it, and leaves every finding
  // as a line in ValidateMsg or ValidateWarning (validation/Validate.cpp).
  // True exactly when nothing was found.
  bool Validate() override;
  // Whether the last Validate took the case as a small-mine or a
  // contractor case; kept until the next one.
  bool SmallMineFlag() const { return smallMineCase_; }
  bool ContractorFlag() const { return contractorCase_; }

  // The engine's limits: set by the engine only, read by the checks and
  // the validation.
#define PC_IN_LIMIT(name, kind)                      \
  const ::pc::engine::kinds::kind& name() const { return name##_; } \
  void set##name(::pc::engine::kinds::kind value) { name##_ = std::move(value); }
  PC_INPUT_LIMITS(PC_IN_LIMIT)
#undef PC_IN_LIMIT

  // True when "[" + item + "]" occurs in the list, without regard to case;
  // the item is used untrimmed.
  static bool IsInList(std::string_view item, std::string_view list);
  // True for British Coal, a small mine or a contractor; False for
  // PC_LastEmp_NotSet and anything else.
  static bool IsValidLastEmployer(LastEmployerOptions value);

  // By name, as hosts fill and read the record. Unknown names, reads of
  // write-only and writes of read-only members raise 438.
  Variant getProperty(std::string_view name) const override;
  void setProperty(std::string_view name, const Variant& value) override;

  // Every member in interface order.
  static const PropertyTable<clsInput>& properties();

 private:
  template <class T>
  struct Slot {
    T value{};
    bool given = false;
  };

  // "clsInput:" + label, the source text of the trapping procedures.
  static std::string errorSource(std::string_view label);

  template <Mark M, class T>
  static T readField(const Slot<T>& slot);
  template <Mark M, class T>
  static void storeField(Slot<T>& slot, T value);
  template <DateRule R>
  Variant readDate(const Slot<Variant>& slot) const;
  template <DateRule R>
  void writeDate(Slot<Variant>& slot, const Variant& value, int32_t error, std::string_view name);

#define PC_IN_SLOT(name, kind, ...) Slot<::pc::engine::kinds::kind> name##_;
#define PC_IN_DATE_SLOT(name, ...) Slot<Variant> name##_;
  PC_INPUT_MEMBERS(PC_IN_SLOT, PC_IN_DATE_SLOT, PC_IN_SLOT, PC_IN_IGNORE, PC_IN_SLOT, PC_IN_SLOT,
                   PC_IN_SLOT, PC_IN_IGNORE)
#undef PC_IN_SLOT
#undef PC_IN_DATE_SLOT

#define PC_IN_LIMIT_SLOT(name, kind) ::pc::engine::kinds::kind name##_{};
  PC_INPUT_LIMITS(PC_IN_LIMIT_SLOT)
#undef PC_IN_LIMIT_SLOT

  bool smallMineCase_ = false;
  bool contractorCase_ = false;
};

}  // namespace pc::engine
