#pragma once
#include <string>
#include <string_view>

namespace pc::pensiondata {

// A key of the SQLite3 ODBC driver through which a connection would write
// or load a file. Refused in a connection string, a data source, a user
// name or a password, whatever the driver: the pension data are only read.
struct DriverFileKey {
  std::string_view key;  // as the driver documents it; matched in any case
  std::string_view why;  // what it would do, for the refusal's message
  // A value of one word (letters and digits) is harmless: the driver puts
  // it into one statement of its own, where more could run further SQL.
  bool oneWordAllowed;
};

inline constexpr DriverFileKey kDriverFileKeys[] = {
    {"LoadExt", "it would load native code into the program", false},
    {"Tracefile", "it would write every statement and its values to a file", false},
    {"JournalMode", "it would change how the database file is written", false},
    {"SyncPragma", "it would run more than the one setting it names", true},
};

// True when `value`, given to `key`, does what the key is refused for; a
// blank value (what the driver's own set-up writes) does nothing.
bool refusesValue(const DriverFileKey& key, std::string_view value);

}  // namespace pc::pensiondata
