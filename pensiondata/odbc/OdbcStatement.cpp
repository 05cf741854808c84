#include "pensiondata/odbc/OdbcStatement.h"

#include <sqlext.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "pensiondata/query/DbErrors.h"
#include "pensiondata/query/QueryLimits.h"
#include "pensiondata/query/Secrets.h"
#include "pensiondata/query/StoredReal.h"

namespace pc::pensiondata {
namespace {

bool isIntegerType(SQLSMALLINT t) {
  return t == SQL_INTEGER || t == SQL_SMALLINT || t == SQL_TINYINT || t == SQL_BIGINT ||
         t == SQL_BIT;
}
bool isRealType(SQLSMALLINT t) {
  return t == SQL_DOUBLE || t == SQL_FLOAT || t == SQL_REAL || t == SQL_NUMERIC ||
         t == SQL_DECIMAL;
}
bool isBinaryType(SQLSMALLINT t) {
  return t == SQL_BINARY || t == SQL_VARBINARY || t == SQL_LONGVARBINARY;
}

// Most values are short: one piece of this size reads them whole.
constexpr size_t kFirstPieceBytes = 511;

// A number the driver gave as text: Long when whole and within 32 bits,
// else Double; text that is no number stays text.
Variant numberFromText(std::string&& s) {
  int64_t whole = 0;
  const char* end = s.data() + s.size();
  if (auto [p, ec] = std::from_chars(s.data(), end, whole); ec == std::errc() && p == end) {
    if (whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max())
      return Variant(static_cast<int32_t>(whole));
    return Variant(static_cast<double>(whole));
  }
  double real = 0;
  if (auto [p, ec] = std::from_chars(s.data(), end, real); ec == std::errc() && p == end)
    return Variant(storedReal(real));
  return Variant(std::move(s));
}

}  // namespace

OdbcStatement::OdbcStatement(std::shared_ptr<Link> link, SQLHSTMT statement, std::string sql,
                             std::string_view name)
    : link_(std::move(link)), statement_(statement), sql_(std::move(sql)), name_(name) {
  SQLSMALLINT count = 0;
  if (!SQL_SUCCEEDED(SQLNumParams(statement_, &count))) {
    const std::string why = withoutSecrets(odbcDiagnostics(SQL_HANDLE_STMT, statement_), link_->secrets);
    SQLFreeHandle(SQL_HANDLE_STMT, statement_);
    raiseDriverFailure(kOdbcBackend, why);
  }
  parameterCount_ = static_cast<size_t>(count);
  parameters_.resize(parameterCount_);
}

OdbcStatement::~OdbcStatement() { SQLFreeHandle(SQL_HANDLE_STMT, statement_); }

void OdbcStatement::fail() const { link_->fail(SQL_HANDLE_STMT, statement_); }

void OdbcStatement::run(std::span<const BindValue> values, Snapshot& result) {
  // Every run ends with the cursor closed, so none is open here.
  if (stoppedEarly_) prepareAgain();
  bindAll(values);
  // Drivers need not honour a query time-out (the SQLite3 driver takes it
  // and ignores it), so the link stops a run that outlasts it, and one
  // that returns past the result's bounds before any row reaches it.
  link_->startRun(statement_, result.limits());
  bool cutShort = false;  // the result's own count stopped the reading
  // However the run ended, a stopped one fails as stopped.
  const auto end = [&] {
    SQLFreeStmt(statement_, SQL_CLOSE);
    const Link::RunEnd ended = link_->finishRun();
    if (ended.timedOut) raiseQueryTimeout(kOdbcBackend, name_, link_->timeLimit);
    if (ended.passed != ResultBound::None && !cutShort)
      raiseResultTooLarge(kOdbcBackend, name_, boundInWords(ended.passed, result.limits()));
  };
  stoppedEarly_ = true;  // until the last row has been read
  try {
    if (!SQL_SUCCEEDED(SQLExecute(statement_))) fail();
    stoppedEarly_ = !readRows(result);
    cutShort = result.cutShort();
    if (cutShort) raiseResultTooLarge(kOdbcBackend, name_, result.whyCutShort());
  } catch (...) {
    // Read before the cursor is closed, while SQLite still tells why.
    const std::string boundPassed = cutShort ? std::string() : link_->sqliteBoundPassed();
    end();
    if (!boundPassed.empty()) raiseResultTooLarge(kOdbcBackend, name_, boundPassed);
    throw;
  }
  end();
}

void OdbcStatement::prepareAgain() {
  if (!SQL_SUCCEEDED(SQLPrepare(statement_,
                                const_cast<SQLCHAR*>(reinterpret_cast<const SQLCHAR*>(sql_.c_str())),
                                static_cast<SQLINTEGER>(sql_.size()))))
    fail();
  stoppedEarly_ = false;
  // Bind every value and read the description afresh on the new statement.
  SQLFreeStmt(statement_, SQL_RESET_PARAMS);
  parameters_.clear();
  parameters_.resize(parameterCount_);
  described_ = false;
}

void OdbcStatement::bindAll(std::span<const BindValue> values) {
  if (values.size() != parameters_.size()) {
    // Another number of values than last time: start again from no binding.
    SQLFreeStmt(statement_, SQL_RESET_PARAMS);
    parameters_.clear();
    parameters_.resize(values.size());
  }
  for (size_t i = 0; i < values.size(); ++i)
    bind(static_cast<SQLUSMALLINT>(i + 1), parameters_[i], values[i]);
}

void OdbcStatement::bind(SQLUSMALLINT number, Parameter& p, const BindValue& value) {
  SQLSMALLINT cType = SQL_C_CHAR, sqlType = SQL_VARCHAR;
  SQLULEN columnSize = 0;
  SQLPOINTER address = nullptr;
  SQLLEN bufferLength = 0;
  if (auto* whole = std::get_if<int64_t>(&value)) {
    p.whole = *whole;
    p.indicator = 0;
    cType = SQL_C_SBIGINT;
    sqlType = SQL_BIGINT;
    address = &p.whole;
  } else if (auto* real = std::get_if<double>(&value)) {
    p.real = *real;
    p.indicator = 0;
    cType = SQL_C_DOUBLE;
    sqlType = SQL_DOUBLE;
    address = &p.real;
  } else if (auto* text = std::get_if<std::string>(&value)) {
    p.text = *text;
    p.indicator = static_cast<SQLLEN>(text->size());
    columnSize = text->size() + 1;
    address = p.text.data();
    bufferLength = static_cast<SQLLEN>(text->size() + 1);
  } else {
    p.indicator = SQL_NULL_DATA;
    columnSize = 1;
  }
  if (p.cType == cType && p.sqlType == sqlType && p.columnSize == columnSize &&
      p.address == address && p.bufferLength == bufferLength)
    return;  // bound so already: the driver reads the new value from the buffer
  p.cType = 0;  // unbound until the driver has taken the new binding
  if (!SQL_SUCCEEDED(SQLBindParameter(statement_, number, SQL_PARAM_INPUT, cType, sqlType,
                                      columnSize, 0, address, bufferLength, &p.indicator)))
    fail();
  p.cType = cType;
  p.sqlType = sqlType;
  p.columnSize = columnSize;
  p.address = address;
  p.bufferLength = bufferLength;
}

void OdbcStatement::describe() {
  SQLSMALLINT count = 0;
  if (!SQL_SUCCEEDED(SQLNumResultCols(statement_, &count))) fail();
  columns_.resize(static_cast<size_t>(count));
  types_.resize(static_cast<size_t>(count));
  for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(count); ++c) {
    SQLCHAR name[256];
    SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    if (!SQL_SUCCEEDED(SQLDescribeCol(statement_, c, name, sizeof name, &nameLength, &type, &size,
                                      &digits, &nullable)))
      fail();
    columns_[c - 1] = reinterpret_cast<const char*>(name);
    types_[c - 1] = type;
  }
}

Variant OdbcStatement::readValue(SQLUSMALLINT column, SQLSMALLINT type) {
  SQLLEN indicator = 0;
  if (isRealType(type)) {
    double real = 0;
    if (!SQL_SUCCEEDED(SQLGetData(statement_, column, SQL_C_DOUBLE, &real, 0, &indicator))) fail();
    return indicator == SQL_NULL_DATA ? Variant::null() : Variant(storedReal(real));
  }
  // Everything else as text; texts may hold NUL characters. A binary
  // value is read as its own bytes, as SQLite holds it: as text the SQLite3
  // driver hands it out in hex, twice its size. A short value comes whole
  // in the first piece; a longer one says its length there and comes in
  // one more call: this driver takes time in proportion to the whole value
  // for every piece it hands out.
  const bool binary = isBinaryType(type);
  const SQLSMALLINT cType = binary ? SQL_C_BINARY : SQL_C_CHAR;
  const size_t closing = binary ? 0 : 1;  // the driver closes a text with a NUL
  std::string value;
  size_t size = 0;                  // bytes read so far
  size_t piece = kFirstPieceBytes;  // bytes asked for in the next call
  for (;;) {
    value.resize(size + piece + closing);
    const SQLRETURN rc = SQLGetData(statement_, column, cType, value.data() + size,
                                    static_cast<SQLLEN>(piece + closing), &indicator);
    if (rc == SQL_NO_DATA) break;
    if (!SQL_SUCCEEDED(rc)) fail();
    if (indicator == SQL_NULL_DATA) return Variant::null();
    if (indicator != SQL_NO_TOTAL && static_cast<size_t>(indicator) <= piece) {
      size += static_cast<size_t>(indicator);
      break;
    }
    size += piece;
    if (rc == SQL_SUCCESS) break;
    // What is left, as the driver tells it, or as much again when it cannot.
    const size_t left = indicator == SQL_NO_TOTAL
                            ? std::max<size_t>(size, 1)
                            : static_cast<size_t>(indicator) - piece;
    if (indicator != SQL_NO_TOTAL ? left > kMaxValueBytes - size : size >= kMaxValueBytes)
      raiseValueTooLarge(column);
    piece = std::min(left, kMaxValueBytes - size);
  }
  value.resize(size);
  return isIntegerType(type) ? numberFromText(std::move(value)) : Variant(std::move(value));
}

void OdbcStatement::raiseValueTooLarge(SQLUSMALLINT column) const {
  raiseDriverFailure(kOdbcBackend, "Value too large: column " + columns_[column - 1] + " of " +
                                       name_ + " holds more than " +
                                       std::to_string(kMaxValueBytes) + " bytes.");
}

bool OdbcStatement::readRows(Snapshot& result) {
  // The SQLite3 driver settles a column's type from the first row it
  // reads: until a run has read one, the description may still change.
  // A statement without parameters it prepares afresh at every run.
  if (!described_) describe();
  result.begin(columns_);
  const auto read = [this](size_t c) {
    return readValue(static_cast<SQLUSMALLINT>(c + 1), types_[c]);
  };
  for (;;) {
    const SQLRETURN rc = SQLFetch(statement_);
    if (rc == SQL_NO_DATA) return true;
    if (!SQL_SUCCEEDED(rc)) fail();
    described_ = parameterCount_ > 0;
    if (!result.addRowFrom(read)) return false;  // past a bound of what a result holds
  }
}

}  // namespace pc::pensiondata
