/*
 * Turns dates, figures and codes into the statement's text. The three number formatters share
 * formatByPattern, which looks the pattern up in a fixed table and leaves rounding and grouping to
 * regionalNumber. Patterns are matched as whole strings and not interpreted, so supporting another
 * one means adding a row to the table.
 */
#include <array>

#include "common/core/Checked.h"
#include "common/core/Error.h"
#include "common/core/Locale.h"
#include "common/core/Rounding.h"
#include "engine/util/RegionalFormat.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

constexpr std::string_view kDatePattern = "dd mmm yyyy";

// A number pattern of the statement and what it shows.
struct NumberPattern {
  std::string_view pattern;
  std::string_view prefix;  // shown after any minus sign
  int decimals;             // digits after the decimal point
  bool percent;             // the value times 100, then "%"
  bool blankWhenZero;       // no digit at all for a figure that rounds to zero
};

constexpr std::array<NumberPattern, 6> kNumberPatterns{{
    {"£#,##0", "£", 0, false, false},
    {"#,#0.00", "", 2, false, false},
    {"#,#0.0000", "", 4, false, false},
    {"#,##", "", 0, false, true},
    {"#,#0.00%", "", 2, true, false},
    {"#,#0.0000%", "", 4, true, false},
}};

std::string formatByPattern(double value, std::string_view pattern) {
  const NumberPattern* found = nullptr;
  for (const auto& p : kNumberPatterns)
    if (p.pattern == pattern) found = &p;
  // The lines below dereference the row that was found, so they rely on this call not returning.
  if (!found) raiseError(err::InvalidCall, {}, "Unknown number pattern \"" + std::string(pattern) + "\"");
  // The check follows the scaling, so a percentage that overflows when multiplied by 100 is caught
  // too.
  const double scaled = checkFinite(found->percent ? value * 100 : value);
  // The test is on the rounded figure, not the raw one: with "#,##" a value of 0.4 gives empty
  // text while 0.5 gives "1".
  if (found->blankWhenZero && roundHalfAway(scaled, found->decimals) == 0.0) return {};
  std::string text = regionalNumber(scaled, found->decimals);
  // The prefix goes in after a leading minus sign: -1234.5 with "£#,##0" rounds to "-1,235" and
  // becomes "-£1,235".
  text.insert(text.starts_with('-') ? 1 : 0, found->prefix);
  if (found->percent) text += '%';
  return text;
}

}  // namespace

std::string clsPenUtil::FormatDate(Date date, std::string_view pattern) const {
  // The pattern is checked before the locale formatter is called, so other date layouts never
  // reach it.
  if (pattern != kDatePattern)
    raiseError(err::InvalidCall, {}, "Unknown date pattern \"" + std::string(pattern) + "\"");
  return locale::formatDate(date, pattern);
}

std::string clsPenUtil::FormatMoney(double value, std::string_view pattern) const {
  return formatByPattern(value, pattern);
}

std::string clsPenUtil::FormatPercent(double value, std::string_view pattern) const {
  // The scaling comes from the pattern and not from this method: 0.05 gives "5.00%" with
  // "#,#0.00%" but "0.05" with "#,#0.00".
  return formatByPattern(value, pattern);
}

std::string clsPenUtil::FormatNumber(double value, std::string_view pattern) const {
  return formatByPattern(value, pattern);
}

std::string clsPenUtil::YesNo(bool value) const { return value ? "Yes" : "No"; }

std::string clsPenUtil::FormatLeaveReason(int32_t code) const {
  switch (code) {
    case 1: return "Voluntary";
    case 2: return "Redundancy";
    case 3: return "Incapacity Retirement";
    case 4: return "Death";
    case 5: return "Retirement";
    default: return "Unknown";
  }
}

std::string clsPenUtil::FormatSex(int32_t code) const { return code == -1 ? "Male" : "Female"; }

std::string clsPenUtil::FormatJurisdiction(int32_t code) const {
  switch (code) {
    case 1: return "England/Wales";
    case 2: return "Scotland";
    default: return "??";
  }
}

}  // namespace pc::engine
