#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "Date.h"
#include "Export.h"

namespace pc::locale {

// The system's regional settings, pinned to English (United Kingdom):
// short date dd/mm/yyyy, "." decimal point, "," grouping, English month names.

PC_EXPORT std::string monthName(int month);        // "January"
PC_EXPORT std::string monthAbbreviation(int month);  // "Jan"
PC_EXPORT std::string dayName(int weekday);          // 1 "Sunday" .. 7 "Saturday"

PC_EXPORT std::string shortDate(Date date);  // "04/01/2009"
// A date in a pattern of d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy and
// literal characters: "dd mmm yyyy" gives "04 Jan 2009".
PC_EXPORT std::string formatDate(Date date, std::string_view pattern);

// Reads a date typed or stored as text: "dd/mm/yyyy" (one- or two-digit day
// and month), "yyyy-mm-dd", or "d mmm yyyy" with an English month name or
// abbreviation. Surrounding blanks are ignored; anything else gives nothing.
PC_EXPORT std::optional<Date> parseDate(std::string_view text);

// A number as text with `decimals` places (half to even) and optional "," grouping.
PC_EXPORT std::string formatNumber(double value, int decimals, bool grouping);
// Reads a number: optional sign, digits with optional "," grouping, optional
// "." fraction and exponent; surrounding blanks ignored; anything else gives nothing.
PC_EXPORT std::optional<double> parseNumber(std::string_view text);

}  // namespace pc::locale
