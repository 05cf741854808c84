#include "pensiondata/query/ReadOnlyQuery.h"

#include <optional>
#include <vector>

#include "common/core/Text.h"
#include "pensiondata/query/OutsideFunctions.h"

namespace pc::pensiondata {
namespace {

// One token of SQL text: a word (keyword, name or number), a quoted name
// or literal, or one punctuation character.
struct Token {
  enum Kind { Word, Quoted, Punct } kind;
  std::string_view text;
  bool unclosed = false;  // a quoted part the text ends inside
  bool is(std::string_view keyword) const {
    return kind == Word && text::equalsNoCase(text, keyword);
  }
  bool isPunct(char c) const { return kind == Punct && text.size() == 1 && text[0] == c; }
};

bool isWordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') ||
         (u >= 'a' && u <= 'z') || c == '_' || c == '$';
}

// The end of a quoted part starting at `at`, whose closing character is
// `close`; a doubled closing character stands for itself. None when the
// text ends inside it.
std::optional<size_t> quotedEnd(std::string_view sql, size_t at, char close) {
  for (size_t i = at + 1; i < sql.size(); ++i) {
    if (sql[i] != close) continue;
    if (close != ']' && i + 1 < sql.size() && sql[i + 1] == close) {
      ++i;
      continue;
    }
    return i + 1;
  }
  return std::nullopt;
}

std::vector<Token> tokens(std::string_view sql) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < sql.size()) {
    const char c = sql[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
      ++i;
    } else if (sql.substr(i, 2) == "--") {
      const size_t eol = sql.find('\n', i);
      i = eol == std::string_view::npos ? sql.size() : eol + 1;
    } else if (sql.substr(i, 2) == "/*") {
      const size_t close = sql.find("*/", i + 2);
      i = close == std::string_view::npos ? sql.size() : close + 2;
    } else if (c == '\'' || c == '"' || c == '`' || c == '[') {
      const std::optional<size_t> closed = quotedEnd(sql, i, c == '[' ? ']' : c);
      const size_t end = closed.value_or(sql.size());
      out.push_back({Token::Quoted, sql.substr(i, end - i), !closed});
      i = end;
    } else if (isWordChar(c)) {
      size_t end = i;
      while (end < sql.size() && isWordChar(sql[end])) ++end;
      out.push_back({Token::Word, sql.substr(i, end - i)});
      i = end;
    } else {
      out.push_back({Token::Punct, sql.substr(i, 1)});
      ++i;
    }
  }
  return out;
}

// Reads the tokens of one statement, with a cursor.
class Reader {
 public:
  explicit Reader(std::vector<Token> t) : tokens_(std::move(t)) {}
  bool atEnd() const { return at_ >= tokens_.size(); }
  const Token* peek() const { return atEnd() ? nullptr : &tokens_[at_]; }
  bool take(std::string_view keyword) {
    if (atEnd() || !tokens_[at_].is(keyword)) return false;
    ++at_;
    return true;
  }
  bool takePunct(char c) {
    if (atEnd() || !tokens_[at_].isPunct(c)) return false;
    ++at_;
    return true;
  }
  bool takeName() {
    if (atEnd() || tokens_[at_].kind == Token::Punct) return false;
    ++at_;
    return true;
  }
  // After an opening bracket: past its closing one.
  bool skipBracketed() {
    for (int depth = 1; !atEnd(); ++at_) {
      if (tokens_[at_].isPunct('(')) ++depth;
      if (tokens_[at_].isPunct(')') && --depth == 0) {
        ++at_;
        return true;
      }
    }
    return false;
  }

 private:
  std::vector<Token> tokens_;
  size_t at_ = 0;
};

// WITH [RECURSIVE] name [(columns)] AS [[NOT] MATERIALIZED] (body), ...:
// true when every body reads and the cursor stands after the last one.
bool readCommonTables(Reader& r) {
  r.take("RECURSIVE");
  do {
    if (!r.takeName()) return false;
    if (r.takePunct('(') && !r.skipBracketed()) return false;
    if (!r.take("AS")) return false;
    r.take("NOT");
    r.take("MATERIALIZED");
    if (!r.takePunct('(')) return false;
    const Token* first = r.peek();
    if (!first || !(first->is("SELECT") || first->is("VALUES") || first->is("WITH"))) return false;
    if (!r.skipBracketed()) return false;
  } while (r.takePunct(','));
  return true;
}

// A name as SQLite reads it: a quoted name without its quotes (a doubled
// quote standing for one); a string literal is no name.
std::optional<std::string> nameOf(const Token& token) {
  if (token.kind == Token::Word) return std::string(token.text);
  if (token.kind != Token::Quoted || token.text.front() == '\'') return std::nullopt;
  const char close = token.text.front() == '[' ? ']' : token.text.front();
  std::string_view inner = token.text.substr(1);
  if (!inner.empty() && inner.back() == close) inner.remove_suffix(1);
  std::string name;
  for (size_t i = 0; i < inner.size(); ++i) {
    name += inner[i];
    if (close != ']' && inner[i] == close && i + 1 < inner.size() && inner[i + 1] == close) ++i;
  }
  return name;
}

// The first call of a function that reaches outside the database: a name,
// quoted or not, followed by "(" (comments between count for nothing).
std::optional<std::string> outsideCall(const std::vector<Token>& all) {
  for (size_t i = 0; i + 1 < all.size(); ++i) {
    if (!all[i + 1].isPunct('(')) continue;
    if (const auto name = nameOf(all[i]); name && reachesOutside(*name)) return name;
  }
  return std::nullopt;
}

// The tokens of the text's first statement; none when another follows
// it (after the first ";" only further ";" may follow).
std::optional<std::vector<Token>> firstStatement(std::string_view sql) {
  std::vector<Token> all = tokens(sql);
  size_t end = 0;
  while (end < all.size() && !all[end].isPunct(';')) ++end;
  for (size_t i = end; i < all.size(); ++i)
    if (!all[i].isPunct(';')) return std::nullopt;
  all.resize(end);
  return all;
}

}  // namespace

std::string whyNotOneSelect(std::string_view sql) {
  std::optional<std::vector<Token>> statement = firstStatement(sql);
  if (!statement) return "holds more than one statement";
  std::vector<Token> all = std::move(*statement);
  if (all.empty()) return "is empty";

  if (const auto called = outsideCall(all))
    return "calls " + *called + ", which reaches outside the database";

  Reader r(std::move(all));
  if (r.take("SELECT")) return {};
  if (r.take("WITH") && readCommonTables(r) && r.take("SELECT")) return {};
  return "is not a SELECT: it may only read";
}

std::optional<std::string> oneName(std::string_view text) {
  const std::optional<std::vector<Token>> statement = firstStatement(text);
  if (!statement || statement->size() != 1 || statement->front().unclosed) return std::nullopt;
  std::optional<std::string> name = nameOf(statement->front());
  if (name && name->empty()) return std::nullopt;
  return name;
}

}  // namespace pc::pensiondata
