/*
 * Splits a connection string into items and answers lookups and edits from them. connectionItems
 * does the only scan; itemValue searches its decoded values, while withItem copies the untouched
 * items by their begin and end offsets, so their braces and spacing survive. quotedItemValue
 * writes what that scan reads back.
 */
#include "pensiondata/query/ConnectionString.h"

#include "common/core/Text.h"

namespace pc::pensiondata {

std::vector<ConnectionItem> connectionItems(std::string_view connection) {
  std::vector<ConnectionItem> items;
  size_t pos = 0;
  while (pos < connection.size()) {
    ConnectionItem item;
    item.begin = pos;
    const size_t eq = connection.find('=', pos);
    const size_t semi = connection.find(';', pos);
    // No "=" before the next ";" means a bare key: "DSN;UID=a" gives "DSN" without a value, then
    // UID.
    if (eq == std::string_view::npos || (semi != std::string_view::npos && semi < eq)) {
      item.end = semi == std::string_view::npos ? connection.size() : semi;
      item.key = text::trim(connection.substr(pos, item.end - pos));
      item.equals = std::string_view::npos;
    } else {
      item.key = text::trim(connection.substr(pos, eq - pos));
      item.equals = eq;
      size_t v = eq + 1;
      while (v < connection.size() && connection[v] == ' ') ++v;
      if (v < connection.size() && connection[v] == '{') {
        size_t i = v + 1;
        for (; i < connection.size(); ++i) {
          // "{a;b}}c}" reads as "a;b}c": the doubled brace gives one, the single one ends the
          // value.
          if (connection[i] != '}') {
            item.value += connection[i];
          } else if (i + 1 < connection.size() && connection[i + 1] == '}') {
            item.value += '}';
            ++i;
          } else {
            break;
          }
        }
        // Searching from the closing brace skips any ";" inside the value. Without a closing brace
        // the item runs to the end of the string.
        const size_t next = connection.find(';', i);
        item.end = next == std::string_view::npos ? connection.size() : next;
      } else {
        item.end = semi == std::string_view::npos ? connection.size() : semi;
        item.value = text::trim(connection.substr(v, item.end - v));
      }
    }
    items.push_back(std::move(item));
    pos = items.back().end + 1;
  }
  return items;
}

std::optional<std::string> itemValue(std::string_view connection,
                                     std::initializer_list<std::string_view> keys) {
  const std::vector<ConnectionItem> items = connectionItems(connection);
  // The order of the keys decides, not the order in the string: for keys Database, DBQ,
  // "DBQ=a;Database=b" gives "b".
  for (std::string_view key : keys)
    for (const ConnectionItem& item : items)
      if (item.hasValue() && text::equalsNoCase(item.key, key)) return item.value;
  return std::nullopt;
}

std::string withItem(std::string_view connection, std::string_view key, std::string_view value) {
  std::string out;
  for (const ConnectionItem& item : connectionItems(connection)) {
    // Empty items, as between ";;", are dropped too.
    if (text::equalsNoCase(item.key, key) || (item.key.empty() && !item.hasValue())) continue;
    out.append(connection.substr(item.begin, item.end - item.begin));
    out.push_back(';');
  }
  return out + std::string(key) + "=" + quotedItemValue(value);
}

std::string quotedItemValue(std::string_view value) {
  if (value.find_first_of(";{}") == std::string_view::npos) return std::string(value);
  std::string quoted = "{";
  for (char c : value) {
    quoted += c;
    if (c == '}') quoted += '}';
  }
  return quoted + "}";
}

}  // namespace pc::pensiondata
