#pragma once
// What the statement's value lists are made of. A report value is declared
// by one line of its family's list:
//
//   X(name, kind, guard, source, value, format)
//
//   kind    Text, Row (cells of a table row; by name, the cells joined by
//           "|", the writer's cell separator) or Flag
//   guard   a condition on the engine `e`, read first; when it fails the
//           value is "na" (False for a flag) and nothing more is read
//   source  where `s` reads from: PCalc (the engine), Input (its case input
//           record), one of the six calculators held since binding (Actual,
//           Expected, BCSSSActual, ...), or a calculator fetched from the
//           engine at each read (SERPSActual, CISERPSActual, CISERPSLost)
//   value   an expression on `s` (and `e`); composed values call a member
//           written by hand
//   format  how the value becomes text: Text (as it is), Cells (a row's
//           cells as they are), Flag (the Boolean
//           itself), YesNo, Sex, Jurisdiction, Money "£#,##0", Number2
//           "#,#0.00", Number4 "#,#0.0000", Percent2 "#,#0.00%", Percent4
//           "#,#0.0000%", WholeNumber "#,##" (nothing for a zero), Date
//           "dd mmm yyyy", DateOrNa (the zero date gives "na"), Decimal
//           (an integer in plain digits), Regional (the regional number
//           with the locale's default count of decimals), Regional0,
//           Regional1, Regional3 (with that many), RegionalPercent
//
// The line above each entry says what the value means.
#include <string>
#include <utility>
#include <vector>

#include "common/core/Variant.h"
#include "engine/output/ValueSource.h"

namespace pc::engine::report {

struct Text {
  using type = std::string;
  static type notApplicable() { return "na"; }
  static SourceValue answer(type value) { return value; }
  static Variant byName(type value) { return Variant(std::move(value)); }
};

struct Row {
  using type = RowFragment;
  static type notApplicable() { return {{"na"}}; }
  static SourceValue answer(type value) { return value; }
  // The cells joined by the writer's cell separator.
  static Variant byName(const type& value) {
    std::string joined;
    for (size_t i = 0; i < value.cells.size(); ++i) joined += (i ? "|" : "") + value.cells[i];
    return Variant(std::move(joined));
  }
};

struct Flag {
  using type = bool;
  static type notApplicable() { return false; }
  static SourceValue answer(type value) { return value; }
  static Variant byName(type value) { return Variant(value); }
};

}  // namespace pc::engine::report
