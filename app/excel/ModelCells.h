#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace pc::app {

// The input cells of a spreadsheet model, one address property each, in the
// order of the properties (and of their keys in the settings file).
enum class ModelCell : size_t {
  FileReference, ClaimantName, Grade, LW, DoMLW, GradeMLW, LC, OW, SP, NSEDoJOE, NSEDoLOE, DoD, DC,
  LSC, SpDoB, SDoD, ImpC, ImpO, DoB, DoE, ADoL, DoEL,
  // Only the BCSSS model has these two.
  DoLBA, RfLBA,
};

inline constexpr size_t kModelCellCount = 24;
// The cells both models have: the first ones.
inline constexpr size_t kCommonModelCells = 22;

// The address properties' names, which are also their settings keys.
inline constexpr std::array<std::string_view, kModelCellCount> kModelCellKeys = {
    "RangeFileReference", "RangeClaimantName", "RangeGrade", "RangeLW",      "RangeDoMLW",
    "RangeGradeMLW",      "RangeLC",           "RangeOW",    "RangeSP",      "RangeNSEDoJOE",
    "RangeNSEDoLOE",      "RangeDoD",          "RangeDC",    "RangeLSC",     "RangeSpDoB",
    "RangeSDoD",          "RangeImpC",         "RangeImpO",  "RangeDoB",     "RangeDoE",
    "RangeADoL",          "RangeDoEL",         "RangeDoLBA", "RangeRfLBA",
};

}  // namespace pc::app
