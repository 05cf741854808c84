/*
 * Finds the password items of a connection string, either to mask them for display or to collect
 * their values, which withoutSecrets can then hide in other text. Both paths share one item parser
 * and one key test, so they agree on what a password is.
 */
#include "pensiondata/query/Secrets.h"

#include "common/core/Text.h"
#include "pensiondata/query/ConnectionString.h"

namespace pc::pensiondata {
namespace {

// "pwd" must be the whole key, while "password" may also end a longer one, such as "Database
// Password".
bool isPasswordKey(std::string_view key) {
  const std::string k = text::lower(text::trim(key));
  return k == "pwd" || k.ends_with("password");
}

}  // namespace

std::string maskConnectionString(std::string_view connection) {
  std::string out;
  for (const ConnectionItem& item : connectionItems(connection)) {
    if (item.hasValue() && isPasswordKey(item.key)) {
      // Copied through the equals sign in its original spelling: "PWD=abc;X=1" gives
      // "PWD=***;X=1".
      out.append(connection.substr(item.begin, item.equals + 1 - item.begin));
      out.append("***");
    } else {
      out.append(connection.substr(item.begin, item.end - item.begin));
    }
    if (item.end < connection.size()) out.push_back(';');
  }
  return out;
}

std::vector<std::string> passwordsIn(std::string_view connection) {
  std::vector<std::string> found;
  for (const ConnectionItem& item : connectionItems(connection))
    if (item.hasValue() && isPasswordKey(item.key) && !item.value.empty())
      found.push_back(item.value);
  return found;
}

std::string withoutSecrets(std::string text, const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) text = text::hideWhole(std::move(text), secret);
  return text;
}

}  // namespace pc::pensiondata
