#pragma once
#include <sql.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pensiondata/odbc/OdbcLink.h"
#include "pensiondata/query/Backend.h"

namespace pc::pensiondata {

// One prepared statement of an ODBC connection, run many times a case: its
// parameters stay bound to buffers of its own, rebound only when a value's
// form changes, and its result's description is read again only while the
// driver may still change it.
class OdbcStatement : public Statement {
 public:
  // Takes over `statement`, prepared from `sql` on the link's connection.
  OdbcStatement(std::shared_ptr<Link> link, SQLHSTMT statement, std::string sql, std::string_view name);
  ~OdbcStatement() override;
  OdbcStatement(const OdbcStatement&) = delete;
  OdbcStatement& operator=(const OdbcStatement&) = delete;

  size_t parameterCount() const override { return parameterCount_; }
  void run(std::span<const BindValue> values, Snapshot& result) override;

 private:
  // A parameter's buffer and how it was last bound: the driver reads the
  // buffer at every run, so a new value of the same form is only copied in.
  struct Parameter {
    SQLSMALLINT cType = 0;            // C type bound; 0 while unbound
    SQLSMALLINT sqlType = 0;          // SQL type bound
    SQLULEN columnSize = 0;           // column size bound
    SQLPOINTER address = nullptr;     // buffer bound
    SQLLEN bufferLength = 0;          // buffer length bound
    int64_t whole = 0;                // an integer's buffer
    double real = 0;                  // a real's buffer
    std::string text;                 // a text's buffer
    SQLLEN indicator = 0;             // length or SQL_NULL_DATA, read at every run
  };

  [[noreturn]] void fail() const;
  void bindAll(std::span<const BindValue> values);
  void bind(SQLUSMALLINT number, Parameter& p, const BindValue& value);
  void describe();
  Variant readValue(SQLUSMALLINT column, SQLSMALLINT type);
  // A value longer than the most one value may hold (QueryLimits.h).
  [[noreturn]] void raiseValueTooLarge(SQLUSMALLINT column) const;
  // Reads the rows; true when it read to the last one.
  bool readRows(Snapshot& result);
  // Prepares the text again: the SQLite3 driver does not rewind a statement
  // without parameters whose run stopped before its last row, and would
  // answer the next run with the rest of the old rows.
  void prepareAgain();

  std::shared_ptr<Link> link_;               // keeps the connection open while the statement lives
  SQLHSTMT statement_;                       // the driver's statement
  std::string sql_;                          // the text it was prepared from
  std::string name_;                         // how time-out errors name the statement
  bool stoppedEarly_ = false;                // the last run ended before its last row
  size_t parameterCount_ = 0;                // '?' markers in the text
  std::vector<Parameter> parameters_;        // one per value bound, never moved once bound
  std::vector<std::string> columns_;         // the result's column names
  std::vector<SQLSMALLINT> types_;           // ... and their SQL types
  bool described_ = false;                   // columns_ and types_ hold for every run from now on
};

}  // namespace pc::pensiondata
