#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/core/Date.h"

namespace pc {

// Enumerations of the data-access contract. Their underlying type is fixed,
// so any 32-bit value can be passed, as callers do (Scheme 3, Sex 1).
enum Sex : int32_t { PC_SexMale = -1, PC_SexFemale = 0 };
enum Jurisdiction : int32_t { PC_JurEnglandWales = 1, PC_JurScotland = 2 };
enum Scheme : int32_t {
  PC_SchemeNone = 0,
  PC_SchemeMPS = 1,
  PC_SchemeBCSSS = 2,
  PC_SchemeCMCPS = 4
};
enum LeaveReason : int32_t {
  PC_LeaveVoluntary = 1,
  PC_LeaveRedundancy = 2,
  PC_LeaveIncapacity = 3,
  PC_LeaveDeath = 4,
  PC_LeaveRetirement = 5
};
// The data components' one application error.
enum Errors : int32_t { PC_ERR_NORMALRETIRERANGE = 920 };

// One entry of an index series. The data component fills it; the engine
// owns the returned rows.
struct IndexType {
  Date IndexDate;          // the date the entry applies from
  int16_t IndexYear = 0;   // the year the engine looks the entry up by
  double IndexData = 0.0;  // the figure read from the database
  double IndexValue = 0.0; // the running index or factor derived from it
};

// One MPS additional increase; the engine works out IndexValue itself.
struct MPSAdditionalIncreaseType {
  Date IndexDate;
  int16_t IndexYear = 0;
  double IndexData = 0.0;
  Date AIPPIndexDate;  // the MPS increase in payment it is measured against
  int16_t Mode = 0;
  double IndexValue = 0.0;
};

// The deferment revaluation table: row (year - offset), columns standard
// percentage, combined factor, section 148 percentage.
using DeferIncreaseTable = std::vector<std::array<double, 3>>;

// Output-definition lines: label, flags, repeat, columns, style, heading,
// inline change, header.
using OutputDefinitionRow = std::array<std::string, 8>;
using OutputDefinitionRows = std::vector<OutputDefinitionRow>;

}  // namespace pc
