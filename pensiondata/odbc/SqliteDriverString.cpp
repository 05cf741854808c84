#include "pensiondata/odbc/SqliteDriverString.h"

#include "common/core/Text.h"
#include "pensiondata/query/ConnectionString.h"

namespace pc::pensiondata {
namespace {

// A path as a "file:" address: everything but letters, digits and "-._~/"
// percent-escaped.
std::string fileAddress(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string address = "file:";
  for (const unsigned char c : path) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      address += static_cast<char>(c);
    } else {
      address += '%';
      address += kHex[c >> 4];
      address += kHex[c & 15];
    }
  }
  return address;
}

bool isDatabaseKey(std::string_view key) {
  return text::equalsNoCase(key, "Database") || text::equalsNoCase(key, "DBQ");
}

}  // namespace

std::string sqliteDriverForm(std::string_view connection) {
  std::string front, back;
  for (const ConnectionItem& item : connectionItems(connection)) {
    if (item.key.empty() && !item.hasValue()) continue;
    const bool holdsSeparator = item.value.find(';') != std::string::npos;
    if (isDatabaseKey(item.key) && item.hasValue()) {
      // Read-only and unchanging, as the SQLite component opens it: no
      // locks, no checks for changes, no journal looked for on every query.
      front += item.key + "=" + fileAddress(item.value) + "?mode=ro&immutable=1;";
    } else if (!holdsSeparator) {
      front += item.key + (item.hasValue() ? "=" + item.value : std::string()) + ";";
    } else {
      back += std::string(connection.substr(item.begin, item.end - item.begin)) + ";";
    }
  }
  std::string result = front + back;
  if (!result.empty()) result.pop_back();
  return result;
}

}  // namespace pc::pensiondata
