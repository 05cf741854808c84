#include "pensiondata/odbc/OdbcDataSource.h"

#include <odbcinst.h>

#include <algorithm>
#include <cctype>
#include <vector>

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

// A name with an entry in odbcinst.ini: the driver manager loads that
// entry's library. Any other value it loads as a library itself, found by
// its path or on the library search path.
bool isRegisteredDriver(const std::string& name) {
  if (text::trim(name).empty() || name.find('/') != std::string::npos) return false;
  for (const char* key : {"Driver", "Driver64"}) {
    char library[4096] = {};
    if (SQLGetPrivateProfileString(name.c_str(), key, "", library, sizeof library,
                                   "ODBCINST.INI") > 0)
      return true;
  }
  return false;
}

// An item as the SQLite3 ODBC driver reads a string: from ";" to ";"
// whatever the braces, and with every space left out of the key, so that
// no spelling slips by.
struct DriverItem {
  std::string key;    // without spaces
  std::string value;  // trimmed, braces and all
};

std::vector<DriverItem> asTheDriverReadsIt(std::string_view connection) {
  std::vector<DriverItem> items;
  size_t pos = 0;
  while (pos <= connection.size()) {
    const size_t semi = std::min(connection.find(';', pos), connection.size());
    const std::string_view piece = connection.substr(pos, semi - pos);
    const size_t eq = piece.find('=');
    DriverItem item;
    for (const char c : piece.substr(0, eq))
      if (!std::isspace(static_cast<unsigned char>(c))) item.key += c;
    if (eq != std::string_view::npos) item.value = text::trim(piece.substr(eq + 1));
    items.push_back(std::move(item));
    pos = semi + 1;
  }
  return items;
}

// A value as the driver manager takes it: as written, spaces and all;
// only a value that opens with a brace is read as braced.
std::string asTheDriverManagerReadsIt(std::string_view connection, const ConnectionItem& item) {
  const std::string_view raw = connection.substr(item.equals + 1, item.end - item.equals - 1);
  return raw.starts_with('{') ? item.value : std::string(raw);
}

void addOnce(std::vector<std::string>& names, std::string name) {
  for (const std::string& known : names)
    if (text::equalsNoCase(known, name)) return;
  names.push_back(std::move(name));
}

}  // namespace

OdbcDataSource dataSourceOf(std::string_view connection) {
  OdbcDataSource source;
  std::optional<std::string> database = itemValue(connection, {"Database", "DBQ"});
  std::optional<std::string> driver = itemValue(connection, {"Driver"});
  std::vector<std::string> drivers;      // every driver the driver manager may load
  std::vector<std::string> dataSources;  // every data source it or the driver may read
  const auto noteFileKey = [&](std::string_view key, std::string_view value) {
    for (const DriverFileKey& fileKey : kDriverFileKeys)
      if (!source.fileKey && text::equalsNoCase(key, fileKey.key) && refusesValue(fileKey, value))
        source.fileKey = &fileKey;
  };

  for (const ConnectionItem& item : connectionItems(connection)) {
    if (!item.hasValue()) continue;
    if (text::equalsNoCase(item.key, "Driver"))
      drivers.push_back(asTheDriverManagerReadsIt(connection, item));
    if (text::equalsNoCase(item.key, "DSN")) {
      // The driver manager takes a blank data source name for its default.
      const std::string name = asTheDriverManagerReadsIt(connection, item);
      addOnce(dataSources, text::trim(name).empty() ? "DEFAULT" : name);
      addOnce(dataSources, item.value);
    }
  }
  for (const DriverItem& item : asTheDriverReadsIt(connection)) {
    noteFileKey(item.key, item.value);
    if (text::equalsNoCase(item.key, "DSN") && !item.value.empty()) addOnce(dataSources, item.value);
  }

  // What the string leaves out, the data source it names (if any) may give.
  const auto readFrom = [&](const std::string& name, auto value) {
    if (!database) database = value(name, "Database");
    if (!database) database = value(name, "DBQ");
    if (const auto named = value(name, "Driver")) {
      drivers.push_back(*named);
      if (!driver) driver = named;
    }
    for (const DriverFileKey& fileKey : kDriverFileKeys)
      if (const auto given = value(name, std::string(fileKey.key).c_str()))
        noteFileKey(fileKey.key, *given);
  };
  for (const std::string& name : dataSources)
    if (!name.empty()) readFrom(name, dsnValue);
  if (const auto file = itemValue(connection, {"FILEDSN"}); file && !file->empty())
    readFrom(*file, fileDsnValue);

  for (const std::string& name : drivers)
    if (!source.unregisteredDriver && !isRegisteredDriver(name)) source.unregisteredDriver = name;
  if (database) source.databaseFile = std::string(text::trim(*database));
  source.sqliteDriver = driver && text::lower(*driver).find("sqlite") != std::string::npos;
  return source;
}

}  // namespace pc::pensiondata
