#include "pensiondata/odbc/SqliteDriverString.h"

#include "common/core/Text.h"
#include "pensiondata/odbc/OdbcLink.h"
#include "pensiondata/query/ConnectionString.h"
#include "pensiondata/query/DbErrors.h"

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

// What ends a value for the driver, or starts and ends one for the driver
// manager.
constexpr std::string_view kUnreadable = ";{}";

bool isDatabaseKey(std::string_view key) {
  return text::equalsNoCase(key, "Database") || text::equalsNoCase(key, "DBQ");
}

}  // namespace

std::string sqliteDriverForm(std::string_view connection) {
  std::string result;
  for (const ConnectionItem& item : connectionItems(connection)) {
    if (item.key.empty() && !item.hasValue()) continue;
    if (isDatabaseKey(item.key) && item.hasValue()) {
      // Read-only and unchanging, as the SQLite component opens it: no
      // locks, no checks for changes, no journal looked for on every query.
      result += item.key + "=" + fileAddress(item.value) + "?mode=ro&immutable=1;";
      continue;
    }
    if ((item.key + item.value).find_first_of(kUnreadable) != std::string::npos)
      raiseDriverFailure(kOdbcBackend,
                         "The value of " + item.key +
                             " holds ';', '{' or '}', which the SQLite3 ODBC driver cannot take "
                             "as part of a value.");
    result += item.key + (item.hasValue() ? "=" + item.value : std::string()) + ";";
  }
  if (!result.empty()) result.pop_back();
  return result;
}

}  // namespace pc::pensiondata
