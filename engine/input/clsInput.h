#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/Date.h"
#include "common/core/PropertyTable.h"
#include "common/core/Variant.h"
#include "engine/api/EngineEnums.h"
#include "engine/api/InputRecord.h"
#include "engine/core/MemberList.h"
#include "engine/input/InputFieldList.h"
#include "pensiondata/api/DataTypes.h"

namespace pc::engine {

// The case input record: one claimant's case held field by field, each
// write checked on entry (InputFieldList.h gives every member's rule), a
// copy of the engine's limits and lists, and the findings of the last
// validation. Hosts reach it as an InputRecord, by name; the engine's own
// code uses the typed members, which apply exactly the same rules. A date
// member takes and gives a Variant holding Null or a Date; a member whose
// rule keeps a given mark has a reader <name>Given().
class clsInput : public InputRecord {
 public:
  // The separator becomes CR LF, then the record is cleared. The engine
  // sets the limits next.
  clsInput();

  // Every given mark False; every field, finding and ALLOWALLCALC to its
  // initial value. The separator and the limits stay. Cannot fail.
  void Clear() override { resetMembers(); }

  // Fills in what the case left open, checks it, and leaves every finding
  // as a line in ValidateMsg or ValidateWarning (validation/Validate.cpp).
  // True exactly when nothing was found.
  bool Validate() override;
  // Whether the last Validate took the case as a small-mine or a
  // contractor case; kept until the next one.
  bool SmallMineFlag() const { return smallMineCase_; }
  bool ContractorFlag() const { return contractorCase_; }

  // True when "[" + item + "]" occurs in the list, without regard to case;
  // the item is used untrimmed.
  static bool IsInList(std::string_view item, std::string_view list);
  // True for British Coal, a small mine or a contractor; False for
  // PC_LastEmp_NotSet and anything else.
  static bool IsValidLastEmployer(LastEmployerOptions value);

  // Members with a check of their own (clsInputChecks.cpp):
  //   OgdenVersion  trimmed of blanks, then looked up in OgdenList between
  //                 ":"; empty text, or an empty list, is accepted.
  //                 Rejected: "" and InvalidOgdenVersion.
  //   Grade         trimmed of blanks, then looked up in ValidGrades between
  //                 NULs, without regard to case; only a value empty before
  //                 trimming (or an empty list) skips the lookup, so blanks
  //                 alone fail. Rejected: "" and InvalidGrade.
  //   GradeMLW      as Grade, but blanks alone are accepted as empty text;
  //                 the given mark is set when the value is accepted, and
  //                 reads give "" while it is unset.
  //   LEAdj         -1, 0 or +1; anything else stores 0 and raises
  //                 InvalidLifeExpectancyAdjustment.
  //   LastEmp       0 to 3; anything else stores PC_LastEmp_NotSet and
  //                 raises InvalidLastEmployer.
  //   CM            superseded by Married: every read and write raises
  //                 MarriedSuperseded.
  // By name, as hosts fill and read the record: unknown names, reads of
  // write-only and writes of read-only members raise 438.
  PC_DECLARE_MEMBERS(clsInput, PC_INPUT_ALL_MEMBERS)

 private:
  bool smallMineCase_ = false;
  bool contractorCase_ = false;
};

}  // namespace pc::engine
