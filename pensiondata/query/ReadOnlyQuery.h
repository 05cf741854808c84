#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pc::pensiondata {

// A stored query may only read: its text must be one statement, a SELECT or
// a WITH ... SELECT whose common tables are SELECTs (or VALUES), with at
// most a ";" and comments after it, that calls no function reaching
// outside the database (OutsideFunctions.h). Returns why the text is
// refused, in words to follow the query's name, or "" when it is such a
// statement. Report record sources pass the same check.
// Literals, quoted names and comments are skipped, so a ";" or a keyword
// inside them counts for nothing.
std::string whyNotOneSelect(std::string_view sql);

// The name a text is made of, when it is one name and nothing else: a bare
// word, or a name quoted in "", `` or [] (given without its quotes), with
// at most a ";" and comments after it. None for anything else: SQL text,
// a string literal, an empty quoted name.
std::optional<std::string> oneName(std::string_view text);

}  // namespace pc::pensiondata
