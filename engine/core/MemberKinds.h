#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "common/core/Date.h"
#include "common/core/Variant.h"
#include "engine/api/EngineEnums.h"
#include "pensiondata/api/DataTypes.h"

// The value kinds of the engine's declared members, as their declaration
// lists name them, and their conversion to and from a by-name Variant.
namespace pc::engine::kinds {

using Date = pc::Date;
using Double = double;
using Integer = int16_t;
using Long = int32_t;
using Boolean = bool;
using Text = std::string;
// A date that may be absent (Null), as the case input record holds it.
using DateOrNull = Variant;

// Enumerations of the data interface and of the engine's interface.
using Sex = pc::Sex;
using Jurisdiction = pc::Jurisdiction;
using LeaveReason = pc::LeaveReason;
using Scheme = pc::Scheme;
using ValidationResults = pc::ValidationResults;
using MarriedOptions = pc::MarriedOptions;
using SpouseAliveOptions = pc::SpouseAliveOptions;
using ERLOptions = pc::ERLOptions;
using LastEmployerOptions = pc::LastEmployerOptions;
using CalcTypes = pc::CalcTypes;
using BCSSSCalcTypes = pc::BCSSSCalcTypes;
using CMCPSCalcTypes = pc::CMCPSCalcTypes;
using SERPSCalcTypes = pc::SERPSCalcTypes;
using SERPSCalcModes = pc::SERPSCalcModes;
using SERPSModes = pc::SERPSModes;
using OutputModes = pc::OutputModes;
using HorAlign = pc::HorAlign;

// A member's value as a by-name read gives it; enumerations as 32-bit integers.
template <class T>
Variant toVariant(const T& value) {
  if constexpr (std::is_enum_v<T>)
    return Variant(static_cast<int32_t>(value));
  else
    return Variant(value);
}

// A by-name write converted to the member's kind: the conversions raise
// type mismatch (13), invalid use of Null (94) or overflow (6).
template <class T>
T fromVariant(const Variant& value) {
  if constexpr (std::is_same_v<T, pc::Date>)
    return value.toDate();
  else if constexpr (std::is_same_v<T, bool>)
    return value.toBool();
  else if constexpr (std::is_same_v<T, int16_t>)
    return value.toInt16();
  else if constexpr (std::is_same_v<T, int32_t>)
    return value.toInt32();
  else if constexpr (std::is_same_v<T, double>)
    return value.toDouble();
  else if constexpr (std::is_same_v<T, std::string>)
    return value.toString();
  else if constexpr (std::is_enum_v<T>)
    return static_cast<T>(value.toInt32());
  else
    static_assert(!sizeof(T), "no by-name conversion for this kind");
}

}  // namespace pc::engine::kinds
