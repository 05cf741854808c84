/*
 * Reads just enough of a SELECT to tell which whole tables it gives and how a joined table hangs
 * on the first. tokenize splits the text into words and punctuation with their parenthesis depth,
 * and parseSelect then looks for keywords at depth 0 only, so the clauses of a subquery in
 * parentheses are passed over. Text that is no plain SELECT with a FROM gives nullopt.
 */
#include "app/db/SelectParts.h"

#include <algorithm>
#include <cctype>

#include "common/core/Text.h"

namespace pc::claimantdb {
namespace {

// A word (name or keyword, quotes removed) or one punctuation character, at
// its parenthesis depth.
struct Token {
  std::string text;
  bool word = false;
  size_t offset = 0;
  int depth = 0;
};

std::vector<Token> tokenize(std::string_view sql) {
  std::vector<Token> tokens;
  int depth = 0;
  for (size_t i = 0; i < sql.size();) {
    const char c = sql[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      size_t end = i;
      while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_')) ++end;
      tokens.push_back({std::string(sql.substr(i, end - i)), true, i, depth});
      i = end;
    } else if (c == '"' || c == '[' || c == '`' || c == '\'') {
      const char close = c == '[' ? ']' : c;
      std::string inner;
      size_t end = i + 1;
      while (end < sql.size()) {
        if (sql[end] == close) {
          // A doubled quote inside a quoted name stands for one quote character; brackets have no
          // such escape.
          if (close != ']' && end + 1 < sql.size() && sql[end + 1] == close) {
            inner += close;
            end += 2;
            continue;
          }
          break;
        }
        inner += sql[end++];
      }
      // A quoted name is a word; a string literal is not.
      tokens.push_back({c == '\'' ? std::string("'") : inner, c != '\'', i, depth});
      // For an unclosed quote, `end` is the text's size; this steps past it and ends the loop.
      i = end + 1;
    } else {
      // Lowered before the token is stored and raised after it, so both parentheses carry the
      // outer depth: "(a)" gives depths 0, 1 and 0.
      if (c == ')') --depth;
      tokens.push_back({std::string(1, c), false, i, depth});
      if (c == '(') ++depth;
      ++i;
    }
  }
  return tokens;
}

bool isKeyword(const Token& t, std::string_view keyword) {
  return t.word && t.depth == 0 && text::equalsNoCase(t.text, keyword);
}

bool endsFromClause(const Token& t) {
  for (std::string_view k : {"WHERE", "GROUP", "ORDER", "HAVING", "LIMIT", "UNION", "WINDOW"})
    if (isKeyword(t, k)) return true;
  return false;
}

}  // namespace

std::optional<SelectParts> parseSelect(std::string_view sql) {
  const std::vector<Token> t = tokenize(sql);
  if (t.empty() || !isKeyword(t[0], "SELECT")) return std::nullopt;
  size_t from = 1;
  while (from < t.size() && !isKeyword(t[from], "FROM")) ++from;
  if (from == t.size()) return std::nullopt;

  SelectParts parts;
  parts.fromOnwards = std::string(sql.substr(t[from].offset));

  // The select list: items between commas at the top level.
  bool onlyStars = true;
  size_t start = 1;
  for (size_t i = 1; i <= from; ++i) {
    // FROM itself closes the last item, which no comma follows. In "SELECT A.*, B.* FROM" each
    // item has three tokens: the name, the dot and the star.
    if (i < from && !(t[i].depth == 0 && t[i].text == ",")) continue;
    const size_t n = i - start;
    if (n == 1 && t[start].text == "*" && !t[start].word) {
      parts.starredTables.push_back("*");
    } else if (n == 3 && t[start].word && t[start + 1].text == "." && t[start + 2].text == "*") {
      parts.starredTables.push_back(t[start].text);
    } else {
      onlyStars = false;
    }
    start = i + 1;
  }

  // The tables: names after FROM, JOIN or a comma of the FROM clause.
  size_t end = from + 1;
  for (; end < t.size() && !endsFromClause(t[end]); ++end) {
    const Token& before = t[end - 1];
    if (t[end].word && t[end].depth == 0 &&
        (isKeyword(before, "FROM") || isKeyword(before, "JOIN") || (before.depth == 0 && before.text == ",")))
      parts.tables.push_back(t[end].text);
    // ON a.x = b.y: the link of the joined table to the first one.
    if (isKeyword(t[end], "ON") && end + 7 < t.size() && t[end + 2].text == "." && t[end + 4].text == "=" &&
        t[end + 6].text == "." && !parts.tables.empty()) {
      // From ON the tokens run a, dot, x, equals, b, dot, y, at offsets 1 to 7. The sides are
      // swapped when the first table is not on the left, so "ON B.P = A.ID" with A first gives
      // parent column ID, child table B and child column P. A condition that does not name the
      // first table gives no link.
      std::string leftTable = t[end + 1].text, leftColumn = t[end + 3].text;
      std::string rightTable = t[end + 5].text, rightColumn = t[end + 7].text;
      if (!text::equalsNoCase(leftTable, parts.tables.front())) {
        std::swap(leftTable, rightTable);
        std::swap(leftColumn, rightColumn);
      }
      if (text::equalsNoCase(leftTable, parts.tables.front()))
        parts.link = SelectParts::Link{leftColumn, rightTable, rightColumn};
    }
  }

  if (!onlyStars) {
    // One computed or single column in the list is enough to empty this, and a record set then
    // treats the query as not made of whole tables.
    parts.starredTables.clear();
  } else if (std::find(parts.starredTables.begin(), parts.starredTables.end(), "*") !=
             parts.starredTables.end()) {
    // "*" takes every table; beside other items it is not a layout we name.
    if (parts.starredTables.size() == 1) parts.starredTables = parts.tables;
    else parts.starredTables.clear();
  }
  return parts;
}

std::string quoteIdentifier(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace pc::claimantdb
