#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "pensiondata/query/Snapshot.h"

namespace pc::pensiondata {

// How long one run of a query may take before it is stopped: the pension
// data arrive by download, and a query that never ends would hang the
// program.
inline constexpr std::chrono::milliseconds kQueryTimeLimit = std::chrono::seconds(30);

// A parameter value as a back end binds it: Null, integer, real or text.
using BindValue = std::variant<std::monostate, int64_t, double, std::string>;

// One prepared SQL text of a connection: prepared once, run many times.
class Statement {
 public:
  virtual ~Statement() = default;
  // The number of '?' markers in the text.
  virtual size_t parameterCount() const = 0;
  // Runs with `values` bound to the markers in order and reads every row
  // into `result`. Integers come back as Long (Double beyond 32 bits),
  // reals as Double, texts as text, no value as Null. A run that takes
  // longer than the connection's time limit is stopped: 3234 naming the
  // statement; one whose rows pass a bound of `result` (its ResultLimits)
  // is stopped there: 3183 naming the statement and the bound.
  virtual void run(std::span<const BindValue> values, Snapshot& result) = 0;
};

// An open, read-only connection to one database.
class Connection {
 public:
  virtual ~Connection() = default;
  // `name` is how errors of its runs name the statement (the stored query).
  virtual std::unique_ptr<Statement> prepare(const std::string& sql, std::string_view name) = 0;
  // Refuses a statement before it is prepared, with the back end's own
  // failure (3000 for SQLite, 3146 for ODBC) and `reason` as its text.
  [[noreturn]] virtual void refuse(std::string_view reason) const = 0;
  // The back end's name, the source of the errors it raises.
  virtual std::string_view backend() const = 0;
};

}  // namespace pc::pensiondata
