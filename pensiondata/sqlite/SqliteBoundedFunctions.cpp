#include "pensiondata/sqlite/SqliteBoundedFunctions.h"

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <memory>

#include "pensiondata/query/QueryLimits.h"

namespace pc::pensiondata {
namespace {

// One function replaced, and how its work is measured.
struct Bounded {
  const char* name;  // the built-in's name
  int arguments;     // the form replaced; other forms stay the built-in's
  const char* call;  // the built-in's call on the private connection
  int text;          // the argument it works through...
  int by;            // ... and the one it searches or trims it by: their lengths
                     // multiply into its work
  bool pattern;      // `by` is a like or glob pattern, which the built-in checks first
};

// Like and glob take the pattern first, as the LIKE and GLOB operators
// call them.
constexpr std::array<Bounded, 8> kBounded = {{
    {"instr", 2, "SELECT instr(?1, ?2)", 0, 1, false},
    {"replace", 3, "SELECT replace(?1, ?2, ?3)", 0, 1, false},
    {"trim", 2, "SELECT trim(?1, ?2)", 0, 1, false},
    {"ltrim", 2, "SELECT ltrim(?1, ?2)", 0, 1, false},
    {"rtrim", 2, "SELECT rtrim(?1, ?2)", 0, 1, false},
    {"like", 2, "SELECT like(?1, ?2)", 1, 0, true},
    {"like", 3, "SELECT like(?1, ?2, ?3)", 1, 0, true},
    {"glob", 2, "SELECT glob(?1, ?2)", 1, 0, true},
}};

thread_local bool openingPrivate = false;

std::string refusal(const char* name) {
  return std::string("asks ") + name + "() for more than " +
         std::to_string(kMaxFunctionWorkBytePairs) + " byte pairs of work";
}

// The built-ins of one connection: a private in-memory connection with
// the same bounds on lengths, opened at the first call that needs it, and
// each function's call prepared once.
class BuiltIns {
 public:
  explicit BuiltIns(sqlite3* db) : db_(db) {}
  ~BuiltIns() {
    for (sqlite3_stmt* call : calls_) sqlite3_finalize(call);
    sqlite3_close(private_);
  }
  BuiltIns(const BuiltIns&) = delete;
  BuiltIns& operator=(const BuiltIns&) = delete;

  // The prepared call of kBounded[which], or null with the error set on `context`.
  sqlite3_stmt* call(size_t which, sqlite3_context* context) {
    if (!private_ && !open(context)) return nullptr;
    if (!calls_[which] && sqlite3_prepare_v3(private_, kBounded[which].call, -1,
                                             SQLITE_PREPARE_PERSISTENT, &calls_[which],
                                             nullptr) != SQLITE_OK) {
      failWith(context);
      return nullptr;
    }
    return calls_[which];
  }

  // Passes the private connection's last error on to `context` as it is.
  void failWith(sqlite3_context* context) const {
    const int code = private_ ? sqlite3_errcode(private_) : SQLITE_NOMEM;
    if (code == SQLITE_NOMEM) return sqlite3_result_error_nomem(context);
    if (code == SQLITE_TOOBIG) return sqlite3_result_error_toobig(context);
    sqlite3_result_error(context, sqlite3_errmsg(private_), -1);
    sqlite3_result_error_code(context, code);
  }

 private:
  bool open(sqlite3_context* context) {
    openingPrivate = true;
    const int rc = sqlite3_open_v2(":memory:", &private_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    openingPrivate = false;
    if (rc != SQLITE_OK) {
      failWith(context);
      sqlite3_close(private_);
      private_ = nullptr;
      return false;
    }
    // The built-ins refuse what they would on the connection itself.
    for (int limit : {SQLITE_LIMIT_LENGTH, SQLITE_LIMIT_LIKE_PATTERN_LENGTH})
      sqlite3_limit(private_, limit, sqlite3_limit(db_, limit, -1));
    return true;
  }

  sqlite3* db_;                                        // the connection served
  sqlite3* private_ = nullptr;                         // where the built-ins run
  std::array<sqlite3_stmt*, kBounded.size()> calls_{};  // each function's call, once prepared
};

// What one registration of a replaced function knows.
struct Registration {
  std::shared_ptr<BuiltIns> builtIns;  // shared by the connection's replaced functions
  size_t which;                        // the function, in kBounded
};

// Characters in a text as SQLite counts them: a byte from 0xC0 up starts
// one that takes the continuation bytes after it, any other byte is one.
size_t sqliteCharacters(const unsigned char* text) {
  size_t characters = 0;
  while (*text) {
    if (*text++ >= 0xc0)
      while ((*text & 0xc0) == 0x80) ++text;
    ++characters;
  }
  return characters;
}

// The built-in like or glob answers before any work: a pattern longer
// than the connection lets one be is refused, and so is an escape of
// other than one character; a NULL escape makes NULL.
bool patternAnswersAtOnce(sqlite3_context* context, int count, sqlite3_value** arguments) {
  const int most = sqlite3_limit(sqlite3_context_db_handle(context),
                                 SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1);
  if (sqlite3_value_bytes(arguments[0]) > most) return true;
  if (count < 3) return false;
  const unsigned char* escape = sqlite3_value_text(arguments[2]);
  return !escape || sqliteCharacters(escape) != 1;
}

void callBounded(sqlite3_context* context, int count, sqlite3_value** arguments) {
  const auto* registration = static_cast<const Registration*>(sqlite3_user_data(context));
  const Bounded& function = kBounded[registration->which];
  const auto bytes = [&](int i) {
    return static_cast<unsigned long long>(sqlite3_value_bytes(arguments[i]));
  };
  const unsigned long long by = bytes(function.by);
  const bool answersAtOnce = function.pattern && patternAnswersAtOnce(context, count, arguments);
  if (!answersAtOnce && by != 0 && bytes(function.text) > kMaxFunctionWorkBytePairs / by) {
    const std::string why = refusal(function.name);
    sqlite3_result_error(context, why.c_str(), -1);
    sqlite3_result_error_code(context, SQLITE_TOOBIG);
    return;
  }
  sqlite3_stmt* call = registration->builtIns->call(registration->which, context);
  if (!call) return;
  for (int i = 0; i < count; ++i) sqlite3_bind_value(call, i + 1, arguments[i]);
  if (sqlite3_step(call) == SQLITE_ROW) {
    sqlite3_result_value(context, sqlite3_column_value(call, 0));
    sqlite3_reset(call);
  } else {
    sqlite3_reset(call);
    registration->builtIns->failWith(context);
  }
  sqlite3_clear_bindings(call);
}

void forget(void* registration) { delete static_cast<Registration*>(registration); }

}  // namespace

void boundSqliteFunctions(sqlite3* db) {
  const auto builtIns = std::make_shared<BuiltIns>(db);
  for (size_t which = 0; which < kBounded.size(); ++which)
    // SQLite calls `forget` itself if the registration fails.
    sqlite3_create_function_v2(db, kBounded[which].name, kBounded[which].arguments,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               new Registration{builtIns, which}, callBounded, nullptr, nullptr,
                               forget);
}

bool openingPrivateSqliteConnection() { return openingPrivate; }

std::string sqliteFunctionWorkPassed(sqlite3* db) {
  if ((sqlite3_errcode(db) & 0xff) != SQLITE_TOOBIG) return {};
  const char* message = sqlite3_errmsg(db);
  for (const Bounded& function : kBounded)
    if (const std::string why = refusal(function.name); why == message) return why;
  return {};
}

}  // namespace pc::pensiondata
