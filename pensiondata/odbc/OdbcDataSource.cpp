#include "pensiondata/odbc/OdbcDataSource.h"

#include <odbcinst.h>

#include <algorithm>
#include <cctype>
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

// The key of the libraries the SQLite3 ODBC driver loads when it connects.
constexpr std::string_view kLoadExtensionKey = "LoadExt";

// Read as that driver reads a string, from ";" to ";" whatever the braces,
// and with every space left out of the key, so that no spelling slips by.
bool namesLoadExtension(std::string_view connection) {
  size_t pos = 0;
  while (pos <= connection.size()) {
    const size_t semi = std::min(connection.find(';', pos), connection.size());
    const std::string_view piece = connection.substr(pos, semi - pos);
    std::string key;
    for (const char c : piece.substr(0, piece.find('=')))
      if (!std::isspace(static_cast<unsigned char>(c))) key += c;
    if (text::equalsNoCase(key, kLoadExtensionKey)) return true;
    pos = semi + 1;
  }
  return false;
}

}  // namespace

OdbcDataSource dataSourceOf(std::string_view connection) {
  std::optional<std::string> database = itemValue(connection, {"Database", "DBQ"});
  std::optional<std::string> driver = itemValue(connection, {"Driver"});
  bool loadsExtensions = namesLoadExtension(connection);
  // What the string leaves out, the data source it names (if any) may give.
  const auto fillFrom = [&](const char* sourceKey, auto value) {
    const auto source = itemValue(connection, {sourceKey});
    if (!source || source->empty()) return;
    if (!database) database = value(*source, "Database");
    if (!database) database = value(*source, "DBQ");
    if (!driver) driver = value(*source, "Driver");
    if (const auto libraries = value(*source, kLoadExtensionKey.data());
        libraries && !text::trim(*libraries).empty())
      loadsExtensions = true;
  };
  fillFrom("DSN", dsnValue);
  fillFrom("FILEDSN", fileDsnValue);
  OdbcDataSource source;
  if (database) source.databaseFile = std::string(text::trim(*database));
  source.sqliteDriver = driver && text::lower(*driver).find("sqlite") != std::string::npos;
  source.loadsExtensions = loadsExtensions;
  return source;
}

}  // namespace pc::pensiondata
