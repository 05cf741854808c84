#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Variant.h"

namespace pc::probe {

// How the probe prints values: C locale, one value on one line, so that any
// figure can be compared as text and read back exactly.

// The shortest text that reads back to the same double ("0.1", "1e+20");
// both zeros print as "0".
std::string doubleText(double value);
// The shortest text that reads back to the same single ("59.997").
std::string singleText(float value);
// A text on one line: CR LF and LF as \n, a lone CR as \r, NUL as \0, backslash as \\.
std::string escapedText(std::string_view text);
// Empty <empty>, Null <null>, Booleans True/False, dates yyyy-mm-dd,
// numbers as doubleText, texts escaped.
std::string valueText(const Variant& value);

// One line of output, NAME=VALUE.
struct Item {
  std::string name;
  std::string value;
};
using Items = std::vector<Item>;

}  // namespace pc::probe
