#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc::claimantdb {

// What a record set needs to know of its SELECT text: the select list, the
// text from FROM onwards (kept as written, parameters included), the tables
// named after FROM and JOIN, and the tables whose columns the select list
// takes whole ("*" or "T.*").
struct SelectParts {
  // How a joined table hangs on the first one: ON first.col = joined.col.
  struct Link {
    std::string parentColumn;
    std::string childTable;
    std::string childColumn;
  };

  std::string fromOnwards;
  std::vector<std::string> tables;
  // The tables taken whole, in select-list order; empty when the list holds
  // anything but "*" and "T.*" items.
  std::vector<std::string> starredTables;
  std::optional<Link> link;
};

// Reads a SELECT statement; nullopt for any other text (no SELECT at the
// start or no FROM at the top level). Quotes, brackets and parentheses are
// respected, names compare without regard to case; table aliases are not
// understood.
std::optional<SelectParts> parseSelect(std::string_view sql);

// An identifier quoted for SQL: "name", with inner quotes doubled.
std::string quoteIdentifier(std::string_view name);

}  // namespace pc::claimantdb
