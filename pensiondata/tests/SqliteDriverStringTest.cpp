// The connection string as the SQLite3 ODBC driver, which knows no braces,
// is handed it.
#include <gtest/gtest.h>

#include "pensiondata/odbc/SqliteDriverString.h"

namespace pc::pensiondata {
namespace {

struct DriverCase {
  const char* name;
  const char* connection;
  const char* driverForm;
};

class SqliteDriverStringTest : public ::testing::TestWithParam<DriverCase> {};

TEST_P(SqliteDriverStringTest, GivesTheDriverValuesItReadsWhole) {
  EXPECT_EQ(sqliteDriverForm(GetParam().connection), GetParam().driverForm);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteDriverStringTest,
    ::testing::Values(
        DriverCase{"APlainPathIsOpenedUnchanging", "Driver=SQLite3;Database=/d/P.MDB;NoCreat=1",
                   "Driver=SQLite3;Database=file:/d/P.MDB?mode=ro&immutable=1;NoCreat=1"},
        DriverCase{"BracesGo", "Driver={SQLite3};Database={/d/a}}b.MDB};NoCreat=1",
                   "Driver=SQLite3;Database=file:/d/a%7Db.MDB?mode=ro&immutable=1;NoCreat=1"},
        DriverCase{"APathWithASeparatorIsEscaped",
                   "Driver=SQLite3;Database={/d/x;y %?#/P.MDB};NoCreat=1",
                   "Driver=SQLite3;Database=file:/d/x%3By%20%25%3F%23/P.MDB?mode=ro&immutable=1;"
                   "NoCreat=1"},
        DriverCase{"TheOtherNameOfTheDatabaseToo", "Driver=SQLite3;DBQ=/d/P.MDB",
                   "Driver=SQLite3;DBQ=file:/d/P.MDB?mode=ro&immutable=1"},
        DriverCase{"APasswordWithASeparatorGoesLast",
                   "Driver=SQLite3;PWD={a;b};Database={/d/P.MDB};NoCreat=1",
                   "Driver=SQLite3;Database=file:/d/P.MDB?mode=ro&immutable=1;NoCreat=1;PWD={a;b}"},
        DriverCase{"EmptyItemsAreDropped", "Driver=SQLite3;;Database=/d/P.MDB;",
                   "Driver=SQLite3;Database=file:/d/P.MDB?mode=ro&immutable=1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pc::pensiondata
