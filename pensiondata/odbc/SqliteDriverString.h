#pragma once
#include <string>
#include <string_view>

namespace pc::pensiondata {

// A connection string in the form the SQLite3 ODBC driver reads. That
// driver takes every value up to the next ";" as it stands: it knows no
// braces. So braced values lose their braces ("}}" read as "}"); the
// database path becomes a "file:" address with its special characters
// escaped, which the driver hands to SQLite as it is, asking for the file
// read-only and unchanging while open. Any other value (a password) that
// holds ";", "{" or "}" cannot reach the driver as one value, nor be read
// alike by the driver manager, which does know braces: 3146 naming its key,
// never its value.
std::string sqliteDriverForm(std::string_view connection);

}  // namespace pc::pensiondata
