#include "pensiondata/odbc/OdbcDataSource.h"

#include <odbcinst.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "common/core/IniDocument.h"
#include "common/core/RegularFile.h"
#include "common/core/Text.h"
#include "pensiondata/query/ConnectionString.h"

// The driver manager's own lookup of its file data source folder (its
// set-up's FileDSNPath, else its system folder's "ODBCDataSources"), which
// its headers declare only for its own sources.
extern "C" BOOL _odbcinst_FileINI(char* path);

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

// Where the driver manager reads a file data source: a name that is no
// absolute path lies in its file data source folder, and ".dsn" is added
// to a name without it.
std::string fileDataSourcePath(const std::string& name) {
  std::string path = name;
  if (!name.starts_with('/')) {
    char folder[FILENAME_MAX + 1] = {};
    _odbcinst_FileINI(folder);
    path = std::string(folder) + "/" + name;
  }
  if (!path.ends_with(".dsn")) path += ".dsn";
  return path;
}

// The [ODBC] section of a file data source as the driver manager hands it
// on: "key=value;" for each of its lines.
std::string fileDataSourceItems(const ini::Document& file) {
  std::string items;
  for (const std::string& line : file.sectionLines("ODBC")) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    items += std::string(text::trim(std::string_view(line).substr(0, eq))) + "=" +
             std::string(text::trim(std::string_view(line).substr(eq + 1))) + ";";
  }
  return items;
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

// An item as one reader of a connection string takes it.
struct DriverItem {
  std::string key;    // the key the reader matches
  std::string value;  // the value it is given
};

// The items as the SQLite3 ODBC driver reads a string: from ";" to ";"
// whatever the braces, the value trimmed, braces and all, and with every
// space left out of the key, so that no spelling slips by. The server's
// driver reads a string the same way where it meets no brace.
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
std::string valueAsTheDriverManagerTakesIt(std::string_view connection, const ConnectionItem& item) {
  const std::string_view raw = connection.substr(item.equals + 1, item.end - item.equals - 1);
  return raw.starts_with('{') ? item.value : std::string(raw);
}

// The items as the driver manager reads a string: a key starts after
// any spaces and ";" and runs to the next "=", whatever it holds; a value
// that opens with a brace runs to the brace that closes it ("}}" standing
// for "}"), any other to the next ";", untrimmed.
std::vector<DriverItem> asTheDriverManagerReadsIt(std::string_view connection) {
  std::vector<DriverItem> items;
  size_t pos = 0;
  for (;;) {
    while (pos < connection.size() &&
           (std::isspace(static_cast<unsigned char>(connection[pos])) || connection[pos] == ';'))
      ++pos;
    const size_t eq = connection.find('=', pos);
    if (pos >= connection.size() || eq == std::string_view::npos) return items;
    DriverItem item;
    item.key = std::string(connection.substr(pos, eq - pos));
    pos = eq + 1;
    if (pos < connection.size() && connection[pos] == '{') {
      for (++pos; pos < connection.size(); ++pos) {
        if (connection[pos] == '}') {
          if (pos + 1 >= connection.size() || connection[pos + 1] != '}') {
            ++pos;
            break;
          }
          ++pos;
        }
        item.value += connection[pos];
      }
    } else {
      const size_t end = std::min(connection.find(';', pos), connection.size());
      item.value = std::string(connection.substr(pos, end - pos));
      pos = end;
    }
    items.push_back(std::move(item));
  }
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
  std::vector<std::string> drivers;          // every driver the driver manager may load
  std::vector<std::string> dataSources;      // every data source it or the driver may read
  std::vector<std::string> fileDataSources;  // every file data source it may read
  const auto noteFileKey = [&](std::string_view key, std::string_view value) {
    if (!source.fileKey) source.fileKey = refusedKey(key, value);
  };
  // Every key, as the driver reads the text and as the driver manager does.
  const auto noteKeysIn = [&](std::string_view text) {
    for (const DriverItem& item : asTheDriverReadsIt(text)) noteFileKey(item.key, item.value);
    for (const DriverItem& item : asTheDriverManagerReadsIt(text))
      noteFileKey(item.key, item.value);
  };

  for (const ConnectionItem& item : connectionItems(connection)) {
    if (!item.hasValue()) continue;
    if (text::equalsNoCase(item.key, "Driver"))
      drivers.push_back(valueAsTheDriverManagerTakesIt(connection, item));
    if (text::equalsNoCase(item.key, "DSN")) {
      // The driver manager takes a blank data source name for its default.
      const std::string name = valueAsTheDriverManagerTakesIt(connection, item);
      addOnce(dataSources, text::trim(name).empty() ? "DEFAULT" : name);
      addOnce(dataSources, item.value);
    }
    if (text::equalsNoCase(item.key, "FILEDSN")) addOnce(fileDataSources, item.value);
  }
  noteKeysIn(connection);
  for (const DriverItem& item : asTheDriverReadsIt(connection))
    if (text::equalsNoCase(item.key, "DSN") && !item.value.empty()) addOnce(dataSources, item.value);
  for (const DriverItem& item : asTheDriverManagerReadsIt(connection))
    if (text::equalsNoCase(item.key, "FILEDSN")) addOnce(fileDataSources, item.value);

  // What the string leaves out, the data source it names (if any) may give.
  const auto readFrom = [&](const std::string& name, auto value) {
    if (!database) database = value(name, "Database");
    if (!database) database = value(name, "DBQ");
    if (const auto named = value(name, "Driver")) {
      drivers.push_back(*named);
      if (!driver) driver = named;
    }
    for (const auto& table : kRefusedKeyTables)
      for (const DriverFileKey& fileKey : table)
        if (const auto given = value(name, std::string(fileKey.key).c_str()))
          noteFileKey(fileKey.key, *given);
  };
  for (const std::string& name : dataSources)
    if (!name.empty()) readFrom(name, dsnValue);
  // A file data source is read here from the bytes of the one file that
  // was checked, never by its name again; the driver manager reads it as
  // the string it makes of its lines.
  for (const std::string& name : fileDataSources) {
    const std::string path = fileDataSourcePath(name);
    const RegularFileBytes file = readRegularFile(path, kMaxFileDataSourceBytes);
    if (!file.bytes) {
      if (!source.refusedFileDataSource)
        source.refusedFileDataSource = OdbcDataSource::RefusedFile{path, file.refusal, file.missing};
      continue;
    }
    const ini::Document items = ini::Document::parse(*file.bytes);
    noteKeysIn(fileDataSourceItems(items));
    readFrom(name, [&](const std::string&, const char* key) { return items.value("ODBC", key); });
  }

  for (const std::string& name : drivers)
    if (!source.unregisteredDriver && !isRegisteredDriver(name)) source.unregisteredDriver = name;
  if (database) source.databaseFile = std::string(text::trim(*database));
  source.sqliteDriver = driver && text::lower(*driver).find("sqlite") != std::string::npos;
  return source;
}

}  // namespace pc::pensiondata
