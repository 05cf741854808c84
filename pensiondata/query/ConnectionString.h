#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc::pensiondata {

// One item of an ODBC connection string, "key=value" between ";".
struct ConnectionItem {
  std::string key;    // trimmed, as written
  std::string value;  // trimmed; without its braces when braced, "}}" read as "}"
  size_t begin = 0;   // where the item starts in the string
  size_t equals = 0;  // where its "=" is; std::string_view::npos when it has none
  size_t end = 0;     // where the item ends: its ";" or the end of the string
  bool hasValue() const { return equals != std::string_view::npos; }
};

// The items of a connection string in order. A value in braces may hold
// ";"; "}}" inside braces stands for "}".
std::vector<ConnectionItem> connectionItems(std::string_view connection);

// The value of the first item of the first of `keys` the string holds
// (keys in any case).
std::optional<std::string> itemValue(std::string_view connection,
                                     std::initializer_list<std::string_view> keys);

// The connection string with every item of `key` (any case) left out and
// "key=value" added at the end.
std::string withItem(std::string_view connection, std::string_view key, std::string_view value);

// `value` as a connection-string value: in braces when it holds a separator.
std::string quotedItemValue(std::string_view value);

}  // namespace pc::pensiondata
