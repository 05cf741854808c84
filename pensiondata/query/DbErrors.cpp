/*
 * Gives each kind of stored-query failure its number and message wording. The public functions
 * only build the text and hand it to raise, which throws an Error carrying number, source and
 * text, so control does not come back to the caller.
 */
#include "pensiondata/query/DbErrors.h"

#include "common/core/Error.h"

namespace pc::pensiondata {
namespace {

[[noreturn]] void raise(int32_t number, std::string_view source, std::string text) {
  throw Error(number, std::string(source), std::move(text));
}

}  // namespace

void raiseEngineFailure(std::string_view source, std::string_view message) {
  raise(dberr::EngineFailure, source, "Database engine error: " + std::string(message));
}

void raiseNoCurrentRecord(std::string_view source) {
  raise(dberr::NoCurrentRecord, source, "No current record.");
}

void raiseFileNotFound(std::string_view source, std::string_view path) {
  raise(dberr::FileNotFound, source, "Could not find file '" + std::string(path) + "'.");
}

void raiseItemNotFound(std::string_view source, std::string_view item) {
  raise(dberr::ItemNotFound, source,
        "Item not found in this collection: '" + std::string(item) + "'.");
}

// The message is appended as it comes, so a caller must strip passwords from a driver's text
// first.
void raiseDriverFailure(std::string_view source, std::string_view message) {
  raise(dberr::DriverFailure, source, "ODBC--call failed. " + std::string(message));
}

void raiseNotADatabase(std::string_view source, std::string_view path) {
  raise(dberr::NotADatabase, source, "Unrecognized database format '" + std::string(path) + "'.");
}

void raiseQueryTimeout(std::string_view source, std::string_view query,
                       std::chrono::milliseconds limit) {
  const auto ms = limit.count();
  // Whole seconds are told as seconds: 30000 gives "30 seconds", 1500 gives "1500 milliseconds".
  const std::string took = ms % 1000 == 0 ? std::to_string(ms / 1000) + " seconds"
                                          : std::to_string(ms) + " milliseconds";
  raise(dberr::QueryTimeout, source,
        "Query timeout expired: " + std::string(query) + " ran longer than " + took +
            " and was stopped.");
}

// `why` must be a verb phrase, since it stands between the query's name and "and was stopped".
void raiseResultTooLarge(std::string_view source, std::string_view query, std::string_view why) {
  raise(dberr::ResultTooLarge, source,
        "The query result is too large: " + std::string(query) + " " + std::string(why) +
            " and was stopped.");
}

// Shares its number with raiseFileNotFound, so code that checks numbers handles both alike; only
// the text differs. The connection string is shown as given.
void raiseNoDatabaseNamed(std::string_view source, std::string_view shownConnection) {
  raise(dberr::FileNotFound, source,
        "Could not find file ''. The connection string names no database file: " +
            std::string(shownConnection));
}

}  // namespace pc::pensiondata
