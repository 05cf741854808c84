#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Variant.h"
#include "pensiondata/query/Backend.h"

namespace pc::pensiondata {

// The type a stored query declares for a parameter.
enum class ParameterType { Boolean, Short, Long, Double, Currency, Date, Text };

struct ParameterDeclaration {
  std::string name;
  ParameterType type;
};

// Reads a parameter list written like a PARAMETERS clause:
// "WhatYear SHORT, WhatDate DATETIME, WhatGrade TEXT(20)". Type names are
// matched without regard to case; an unknown type or a nameless entry
// raises 3000 naming `queryName`.
std::vector<ParameterDeclaration> parseParameterDeclarations(std::string_view text,
                                                             std::string_view queryName);

// A value in the form its declared type binds it: Yes/No as -1/0, dates as
// ISO text, money as REAL. Null binds as Null; a value that does not convert
// raises the conversion's error (13, 6).
BindValue bindValueOf(ParameterType type, const Variant& value);

}  // namespace pc::pensiondata
