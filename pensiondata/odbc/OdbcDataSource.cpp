#include "pensiondata/odbc/OdbcDataSource.h"

#include <odbcinst.h>

#include <optional>

#include "common/core/Text.h"
#include "pensiondata/query/ConnectionString.h"

namespace pc::pensiondata {
namespace {

// A key of a data source in odbc.ini (user's, then the system's).
std::optional<std::string> dsnValue(const std::string& dsn, const char* key) {
  char value[4096] = {};
  const int length = SQLGetPrivateProfileString(dsn.c_str(), key, "", value, sizeof value,
                                                "odbc.ini");
  if (length <= 0) return std::nullopt;
  return std::string(value, static_cast<size_t>(length));
}

// A key of the [ODBC] section of a file data source.
std::optional<std::string> fileDsnValue(const std::string& file, const char* key) {
  char value[4096] = {};
  WORD length = 0;
  if (!SQLReadFileDSN(file.c_str(), "ODBC", key, value, sizeof value, &length) || length == 0)
    return std::nullopt;
  return std::string(value, length);
}

}  // namespace

OdbcDataSource dataSourceOf(std::string_view connection) {
  std::optional<std::string> database = itemValue(connection, {"Database", "DBQ"});
  std::optional<std::string> driver = itemValue(connection, {"Driver"});
  if (const auto dsn = itemValue(connection, {"DSN"}); dsn && !dsn->empty()) {
    if (!database) database = dsnValue(*dsn, "Database");
    if (!database) database = dsnValue(*dsn, "DBQ");
    if (!driver) driver = dsnValue(*dsn, "Driver");
  }
  if (const auto file = itemValue(connection, {"FILEDSN"}); file && !file->empty()) {
    if (!database) database = fileDsnValue(*file, "Database");
    if (!database) database = fileDsnValue(*file, "DBQ");
    if (!driver) driver = fileDsnValue(*file, "Driver");
  }
  OdbcDataSource source;
  if (database) source.databaseFile = std::string(text::trim(*database));
  source.sqliteDriver = driver && text::lower(*driver).find("sqlite") != std::string::npos;
  return source;
}

}  // namespace pc::pensiondata
