#pragma once
#include <span>
#include <string>
#include <string_view>

namespace pc::pensiondata {

// How a refused key's value is judged.
enum class KeyRule {
  AnyValue,        // every value but a blank one does what the key is refused for
  // A value of one word (letters and digits) is harmless: the driver puts
  // it into one statement of its own, where more could run further SQL.
  OneWordAllowed,
  ZeroAllowed,     // a switch: blank or 0 leaves it off
  // The PostgreSQL driver's abbreviated switches ("CX"): two hex digits
  // counting the switches, then their bits in hex. Only a value that
  // plainly leaves both logging bits off is harmless.
  LoggingBitsOff,
};

// A key through which a connection would write or load a file, or write
// to memory. Refused in a connection string, a data source, a file data
// source, a user name or a password, whatever the driver: the pension
// data are only read.
struct DriverFileKey {
  std::string_view key;  // as its reader documents it; matched in any case
  std::string_view why;  // what it would do, for the refusal's message
  KeyRule rule;          // which values do it
};

// The SQLite3 ODBC driver's keys.
inline constexpr DriverFileKey kDriverFileKeys[] = {
    {"LoadExt", "it would load native code into the program", KeyRule::AnyValue},
    {"Tracefile", "it would write every statement and its values to a file", KeyRule::AnyValue},
    {"JournalMode", "it would change how the database file is written", KeyRule::AnyValue},
    {"SyncPragma", "it would run more than the one setting it names", KeyRule::OneWordAllowed},
};

// Other registered drivers' keys that turn their logging on: the log goes
// to a file of a predictable name (under /tmp unless the driver's set-up
// names a folder), readable by every user, password and all. The
// PostgreSQL driver's full names, their abbreviations and the switches
// that hold both in one value.
inline constexpr DriverFileKey kDriverLoggingKeys[] = {
    {"Debug", "it would make the driver write a log file", KeyRule::ZeroAllowed},
    {"B2", "it would make the driver write a log file", KeyRule::ZeroAllowed},
    {"CommLog", "it would make the driver write a log of its traffic to a file",
     KeyRule::ZeroAllowed},
    {"B3", "it would make the driver write a log of its traffic to a file", KeyRule::ZeroAllowed},
    {"CX", "it would switch the driver's logging to a file on", KeyRule::LoggingBitsOff},
};

// The driver manager's own keys: attributes it sets on the driver's
// handles as the text says (an address the driver then writes to, among
// them), and a file data source it writes wherever the text names.
inline constexpr DriverFileKey kDriverManagerKeys[] = {
    {"DMEnvAttr", "it would set attributes of the driver's environment as the text says",
     KeyRule::AnyValue},
    {"DMConnAttr", "it would set attributes of the driver's connection as the text says",
     KeyRule::AnyValue},
    {"DMStmtAttr",
     "it would set attributes of every statement as the text says, addresses the driver "
     "writes to among them",
     KeyRule::AnyValue},
    {"SAVEFILE", "it would make the driver manager write a file data source", KeyRule::AnyValue},
};

// Every table of refused keys.
inline constexpr std::span<const DriverFileKey> kRefusedKeyTables[] = {
    kDriverFileKeys, kDriverLoggingKeys, kDriverManagerKeys};

// True when `value`, given to `key`, does what the key is refused for; a
// blank value (what a driver's own set-up writes) does nothing.
bool refusesValue(const DriverFileKey& key, std::string_view value);

// The refused key `key` names (any case) when `value` does what it is
// refused for; null otherwise.
const DriverFileKey* refusedKey(std::string_view key, std::string_view value);

}  // namespace pc::pensiondata
