#pragma once
#include <string>

#include "common/core/Variant.h"

namespace pc::pensiondata {

// A field's value joined to text: no value (Null) adds nothing.
inline std::string textOf(const Variant& value) {
  return value.isNull() ? std::string() : value.toString();
}

}  // namespace pc::pensiondata
