#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "pensiondata/query/Snapshot.h"

namespace pc::pensiondata {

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
  // reals as Double, texts as text, no value as Null.
  virtual void run(std::span<const BindValue> values, Snapshot& result) = 0;
};

// An open, read-only connection to one database.
class Connection {
 public:
  virtual ~Connection() = default;
  virtual std::unique_ptr<Statement> prepare(const std::string& sql) = 0;
  // The back end's name, the source of the errors it raises.
  virtual std::string_view backend() const = 0;
};

}  // namespace pc::pensiondata
