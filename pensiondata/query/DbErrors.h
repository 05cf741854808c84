#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace pc::pensiondata {

// Numbers of the errors the stored-query layer raises, the same whichever
// back end does the work, so callers can tell the causes apart.
namespace dberr {
inline constexpr int32_t EngineFailure = 3000;    // the database engine refused
inline constexpr int32_t NoCurrentRecord = 3021;  // a row was needed and there is none
inline constexpr int32_t FileNotFound = 3024;     // the database file does not exist
inline constexpr int32_t ResultTooLarge = 3183;   // a result passed the bounds of what a run may hold
inline constexpr int32_t ItemNotFound = 3265;     // no such stored query, parameter or column
inline constexpr int32_t DriverFailure = 3146;    // the ODBC driver manager or driver refused
inline constexpr int32_t QueryTimeout = 3234;     // a query ran longer than its time limit
inline constexpr int32_t NotADatabase = 3343;     // the file is not a database
}  // namespace dberr

// Raise one of them; `source` names the back end ("SQLite", "ODBC").
[[noreturn]] void raiseEngineFailure(std::string_view source, std::string_view message);
[[noreturn]] void raiseNoCurrentRecord(std::string_view source);
[[noreturn]] void raiseFileNotFound(std::string_view source, std::string_view path);
[[noreturn]] void raiseItemNotFound(std::string_view source, std::string_view item);
[[noreturn]] void raiseDriverFailure(std::string_view source, std::string_view message);
[[noreturn]] void raiseNotADatabase(std::string_view source, std::string_view path);
// `query` names the statement that was stopped, `limit` the time it had.
[[noreturn]] void raiseQueryTimeout(std::string_view source, std::string_view query,
                                    std::chrono::milliseconds limit);
// `query` names the statement that was stopped, `why` the bound it passed
// ("returns more than 100 rows").
[[noreturn]] void raiseResultTooLarge(std::string_view source, std::string_view query,
                                      std::string_view why);
// A connection string that names no database file: nothing to open, and a
// file driver would create one.
[[noreturn]] void raiseNoDatabaseNamed(std::string_view source, std::string_view shownConnection);

}  // namespace pc::pensiondata
