/*
 * Runs each call in a fixed list twice, through the SQLite C API and through the ODBC driver, and
 * compares the results value by value. The fixture opens an ODBC connection for each test and
 * skips the test where the driver is not installed. Its run() turns named arguments into
 * positional ODBC bindings using the declared parameters, and returns every value as text. same()
 * then compares that text with the typed value from the C API. The whole list is run once with
 * dates bound as timestamps and once as text, since a stored query must give the same rows for
 * both.
 */
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

#include "../PendataDatabase.h"
#include "common/core/Date.h"

// The stored queries run through the SQLite3 ODBC driver, as the ODBC data
// component runs them: each must take its parameters as ODBC binds them and
// give the same rows as through the SQLite C API.
namespace pc::pendata {
namespace {

// Representative values for every parameterised stored query.
struct Call {
  const char* query;
  // Matched to the declared parameters by name, so their order here is free.
  Arguments arguments;
};

// Each call must find at least one row, so the values have to suit the sample data.
// qNORMALRETIREMENTDATE appears twice, with BCSSS as 0 and as -1, which makes 31 calls for 30
// queries.
const std::vector<Call>& calls() {
  static const std::vector<Call> all = {
      {"qCHECKGRADE", {{"WhatGrade", "Deputy"}}},
      {"qEXPECTEDLEAVINGDATE", {{"WhatBirthDate", "1950-06-15"}}},
      {"qNORMALRETIREMENTDATE", {{"WhatBirthDate", "1925-06-15"}, {"BCSSS", int64_t{0}}}},
      {"qNORMALRETIREMENTDATE", {{"WhatBirthDate", "1925-06-15"}, {"BCSSS", int64_t{-1}}}},
      {"qLIFEEXPECT", {{"WhatAge", 45.75}, {"OgdenVersion", "7"}}},
      {"qGETEARNINGS", {{"WhatDate", "1990-07-01"}, {"WhatGrade", "deputy"}}},
      {"qDEFERINCREASE", {{"WhatYear", int64_t{2010}}}},
      {"qMPSPAYMENTINCREASE", {{"CalcDate", "2010-06-01"}}},
      {"qMPSADDITIONALINCREASE", {{"CalcDate", "2010-06-01"}}},
      {"qMPSEXTRADEFERINCREASE", {{"CalcDate", "2010-06-01"}}},
      {"qMPSACCRUALRATE", {{"WhatDate", "1990-07-01"}}},
      {"qSERPSACCRUAL", {{"WhatAge", int64_t{40}}}},
      {"qSERPSLEL", {{"WhatDate", "1990-07-01"}}},
      {"qSERPSRF", {{"WhatTaxYear", int64_t{2010}}}},
      {"qSTATEPENSION", {{"WhatDate", "2010-06-01"}}},
      {"qBCSSSACCRUAL", {{"WhatDate", "1990-07-01"}}},
      {"qBCSSSREDUNDENHANCE", {{"WhatAge", int64_t{52}}, {"WhatDate", "1990-07-01"}}},
      {"qBCSSSINCREASES", {{"WhatYear", int64_t{1990}}}},
      {"qBCSSSINCREASELIST", {{"WhatYear", int64_t{2010}}}},
      {"qBCSSSEXTRAPIF", {{"CalcDate", "2010-06-01"}}},
      {"qBCSSSPIF5", {{"WhatYear", int64_t{1990}}}},
      {"qBCSSSPIF6", {{"WhatYear", int64_t{1990}}}},
      {"qCOURTINTEREST",
       {{"WhatJurisdiction", int64_t{1}}, {"WhatStartDate", "2022-04-01"}, {"WhatEndDate", "2022-05-31"}}},
      {"qLISTPARMS", {}},
      {"qGRADELIST", {}},
      {"qOUTPUTFONTSIZE", {}},
      {"qOUTPUTFONT", {}},
      {"qOUTPUTSTYLE", {}},
      {"qOutputMPS", {{"WhatDetail", int64_t{-1}}}},
      {"qOutputBCSSS", {{"WhatDetail", int64_t{0}}}},
      {"qOutputCMCPS", {{"WhatDetail", int64_t{-1}}}},
  };
  return all;
}

// Joins the diagnostic records of a handle, each as its SQLSTATE, a space, the message and "; ".
// Because the state comes first, a caller can test the start of the result for a particular one.
std::string diagnostics(SQLSMALLINT type, SQLHANDLE handle) {
  std::string out;
  SQLCHAR state[6], message[512];
  SQLINTEGER native;
  SQLSMALLINT length;
  // ODBC numbers the records from 1 and returns SQL_NO_DATA after the last, which ends the loop.
  for (SQLSMALLINT i = 1; SQLGetDiagRec(type, handle, i, state, &native, message, sizeof message, &length) == SQL_SUCCESS; ++i)
    out += std::string(reinterpret_cast<char*>(state)) + " " + reinterpret_cast<char*>(message) + "; ";
  return out;
}

class OdbcQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_);
    // The ODBC version has to be set before a connection handle is allocated from the environment;
    // the driver manager refuses the allocation otherwise.
    SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_);
    // NoCreat=1 makes a missing file an error; without it the driver would create an empty
    // database and the queries would fail later for a less obvious reason.
    const std::string connection = std::string("Driver=SQLite3;Database=") + PC_PENDATA_FILE + ";NoCreat=1";
    const SQLRETURN result = SQLDriverConnect(dbc_, nullptr, (SQLCHAR*)connection.c_str(), SQL_NTS, nullptr, 0, nullptr,
                                              SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(result)) {
      const std::string why = diagnostics(SQL_HANDLE_DBC, dbc_);
      // IM002 is the driver manager's state for a data source or driver it cannot find. That only
      // skips the test, while any other failure to connect fails it.
      if (why.starts_with("IM002")) GTEST_SKIP() << "the SQLite3 ODBC driver is not installed: " << why;
      FAIL() << "cannot connect: " << why;
    }
    connected_ = true;
  }
  // GoogleTest calls this even when SetUp skipped or failed, so connected_ guards the disconnect.
  // Handles are then freed from the inside out, the connection before its environment.
  void TearDown() override {
    if (connected_) SQLDisconnect(dbc_);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    SQLFreeHandle(SQL_HANDLE_ENV, env_);
  }

  // The two ways a DATETIME argument is bound: as an ODBC timestamp structure, or as the
  // yyyy-mm-dd text it already is.
  enum class DateBinding { Timestamp, IsoText };

  // Runs a stored query through the driver; every value comes back as text
  // (std::nullopt for Null).
  std::vector<std::vector<std::optional<std::string>>> run(const StoredQuery& stored, const Arguments& arguments,
                                                           DateBinding dates) {
    SQLHSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &statement);
    // Frees the statement on every way out, including the exceptions below, so that none is left
    // open when TearDown disconnects.
    std::unique_ptr<void, void (*)(void*)> release(statement, [](void* s) { SQLFreeHandle(SQL_HANDLE_STMT, s); });
    if (!SQL_SUCCEEDED(SQLPrepare(statement, (SQLCHAR*)stored.sql.c_str(), SQL_NTS)))
      throw std::runtime_error("prepare: " + diagnostics(SQL_HANDLE_STMT, statement));
    SQLSMALLINT markers = 0;
    SQLNumParams(statement, &markers);
    const auto declared = parseParameters(stored.parameters);
    // Binding goes by position, the first declared parameter to the first marker and so on, so the
    // two counts must agree before anything is bound.
    if (markers != static_cast<SQLSMALLINT>(declared.size())) throw std::runtime_error("parameter count");

    // Bound buffers must live until the statement has run.
    std::vector<SQL_TIMESTAMP_STRUCT> timestamps(declared.size());
    // SQLBindParameter keeps only addresses and the values are read at SQLExecute. The vectors
    // therefore get their full size here and must not grow afterwards, as that would move their
    // elements.
    std::vector<std::string> texts(declared.size());
    std::vector<SQLSMALLINT> shorts(declared.size());
    std::vector<double> doubles(declared.size());
    // Zero marks a fixed-size value as not Null; for text it is replaced by the length in bytes.
    std::vector<SQLLEN> indicators(declared.size(), 0);
    for (size_t i = 0; i < declared.size(); ++i) {
      const auto found = std::find_if(arguments.begin(), arguments.end(),
                                      [&](const auto& a) { return text::equalsNoCase(a.first, declared[i].name); });
      if (found == arguments.end()) throw std::runtime_error("no value for " + declared[i].name);
      const Value& value = found->second;
      // ODBC counts parameters from 1.
      const auto n = static_cast<SQLUSMALLINT>(i + 1);
      SQLRETURN bound;
      // With DateBinding::IsoText a DATETIME fails this test and ends in the last branch, bound
      // like any other text.
      if (declared[i].type == "DATETIME" && dates == DateBinding::Timestamp) {
        const Date d = Date::parseIso(*text(value)).value();
        // "1990-07-01" becomes 1990, 7, 1 with a time of midnight. The size of 19 given below is
        // the length of "yyyy-mm-dd hh:mm:ss", with no digits for fractions of a second.
        timestamps[i] = SQL_TIMESTAMP_STRUCT{static_cast<SQLSMALLINT>(d.year()), static_cast<SQLUSMALLINT>(d.month()),
                                             static_cast<SQLUSMALLINT>(d.day()), 0, 0, 0, 0};
        bound = SQLBindParameter(statement, n, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 19, 0,
                                 &timestamps[i], 0, &indicators[i]);
      } else if (declared[i].type == "SHORT") {
        // std::get throws when the argument holds another type, so a SHORT must be given as
        // int64_t and, below, a DOUBLE as double. The value must also fit 16 bits.
        shorts[i] = static_cast<SQLSMALLINT>(std::get<int64_t>(value));
        bound = SQLBindParameter(statement, n, SQL_PARAM_INPUT, SQL_C_SSHORT, SQL_SMALLINT, 0, 0, &shorts[i], 0,
                                 &indicators[i]);
      } else if (declared[i].type == "DOUBLE") {
        doubles[i] = std::get<double>(value);
        bound = SQLBindParameter(statement, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &doubles[i], 0,
                                 &indicators[i]);
      } else {
        // Copied into the vector first, so that the address bound is that of the lasting copy. The
        // length goes through the indicator: 6 for "Deputy".
        texts[i] = *text(value);
        indicators[i] = static_cast<SQLLEN>(texts[i].size());
        bound = SQLBindParameter(statement, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, texts[i].size(), 0,
                                 texts[i].data(), 0, &indicators[i]);
      }
      if (!SQL_SUCCEEDED(bound)) throw std::runtime_error("bind: " + diagnostics(SQL_HANDLE_STMT, statement));
    }
    if (!SQL_SUCCEEDED(SQLExecute(statement)))
      throw std::runtime_error("execute: " + diagnostics(SQL_HANDLE_STMT, statement));

    SQLSMALLINT columns = 0;
    SQLNumResultCols(statement, &columns);
    std::vector<std::vector<std::optional<std::string>>> rows;
    // The loop ends at the first fetch that does not succeed, normally with SQL_NO_DATA after the
    // last row.
    while (SQL_SUCCEEDED(SQLFetch(statement))) {
      auto& row = rows.emplace_back();
      for (SQLUSMALLINT c = 1; c <= columns; ++c) {
        char buffer[1024];
        SQLLEN length = 0;
        // Columns are numbered from 1 and read in rising order, which ODBC drivers may insist on.
        // The driver converts numbers to text and ends it with a null character. For Null only
        // length is set, so it is tested before the buffer is used.
        SQLGetData(statement, c, SQL_C_CHAR, buffer, sizeof buffer, &length);
        row.push_back(length == SQL_NULL_DATA ? std::nullopt : std::optional<std::string>(buffer));
      }
    }
    return rows;
  }

 private:
  SQLHENV env_ = SQL_NULL_HENV;
  SQLHDBC dbc_ = SQL_NULL_HDBC;
  bool connected_ = false;
};

// Null equals only Null, and text must match exactly. Numbers get a tolerance because reals pass
// through printed text on the ODBC side: it is relative above 1 and absolute below, so 2000 allows
// a difference of 2e-9 and 0.25 one of 1e-12.
bool same(const Value& expected, const std::optional<std::string>& actual) {
  if (isNull(expected)) return !actual;
  if (!actual) return false;
  if (const auto n = number(expected)) {
    const double got = std::strtod(actual->c_str(), nullptr);
    return std::fabs(got - *n) <= 1e-12 * std::max(1.0, std::fabs(*n));
  }
  return *text(expected) == *actual;
}

TEST_F(OdbcQueries, EveryStoredQueryGivesTheRowsOfTheCApi) {
  auto& db = sampleDatabase();
  EXPECT_EQ(db.catalogue().size(), 30u);
  // A set, so that running a query twice counts once; it is compared with the catalogue's size at
  // the end.
  std::set<std::string, text::LessNoCase> covered;
  for (const DateBinding dates : {DateBinding::Timestamp, DateBinding::IsoText}) {
    for (const Call& call : calls()) {
      SCOPED_TRACE(std::string(call.query) + " (" + formatArguments(call.arguments) + ")" +
                   (dates == DateBinding::Timestamp ? ", dates as timestamps" : ", dates as text"));
      const Rows expected = db.run(call.query, call.arguments);
      // Two empty results would agree without proving anything.
      EXPECT_FALSE(expected.empty());
      const auto actual = run(db.catalogue().find(call.query)->second, call.arguments, dates);
      // This and the column count below are fatal checks because the loops index the ODBC rows by
      // the sizes of the expected ones.
      ASSERT_EQ(actual.size(), expected.size());
      for (size_t r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(actual[r].size(), expected.columns.size());
        for (size_t c = 0; c < expected.columns.size(); ++c)
          EXPECT_TRUE(same(expected.rows[r][c], actual[r][c]))
              << "row " << r << " " << expected.columns[c] << ": " << describe(expected.rows[r][c]) << " against "
              << actual[r][c].value_or("<null>");
      }
      covered.insert(call.query);
    }
  }
  EXPECT_EQ(covered.size(), db.catalogue().size()) << "every stored query is run";
}

}  // namespace
}  // namespace pc::pendata
