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
  // What the string leaves out, the data source it names (if any) may give.
  const auto fillFrom = [&](const char* sourceKey, auto value) {
    const auto source = itemValue(connection, {sourceKey});
    if (!source || source->empty()) return;
    if (!database) database = value(*source, "Database");
    if (!database) database = value(*source, "DBQ");
    if (!driver) driver = value(*source, "Driver");
  };
  fillFrom("DSN", dsnValue);
  fillFrom("FILEDSN", fileDsnValue);
  OdbcDataSource source;
  if (database) source.databaseFile = std::string(text::trim(*database));
  source.sqliteDriver = driver && text::lower(*driver).find("sqlite") != std::string::npos;
  return source;
}

}  // namespace pc::pensiondata
