// The connection string as the SQLite3 ODBC driver, which knows no braces,
// is handed it.
#include <gtest/gtest.h>

#include "common/tests/support/RaisedError.h"
#include "pensiondata/odbc/SqliteDriverString.h"

namespace pc::pensiondata {
namespace {

struct DriverCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* connection;
  const char* driverForm;
};

class SqliteDriverStringTest : public ::testing::TestWithParam<DriverCase> {};

TEST_P(SqliteDriverStringTest, GivesTheDriverValuesItReadsWhole) {
  EXPECT_EQ(sqliteDriverForm(GetParam().connection), GetParam().driverForm);
}

// The expected forms follow from SQLite's URI file names. A doubled }} inside braces is one },
// written %7D. The characters ; ? # and % are escaped because they would end the item, start the
// parameters, start a fragment or begin an escape. mode=ro opens the file for reading only, and
// immutable=1 tells SQLite that nothing changes it meanwhile. Other items keep their order and
// spelling.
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
        DriverCase{"AnyOtherBracedValueIsPassedBare",
                   "Driver=SQLite3;PWD={a b};Database={/d/P.MDB};NoCreat=1",
                   "Driver=SQLite3;PWD=a b;Database=file:/d/P.MDB?mode=ro&immutable=1;NoCreat=1"},
        DriverCase{"EmptyItemsAreDropped", "Driver=SQLite3;;Database=/d/P.MDB;",
                   "Driver=SQLite3;Database=file:/d/P.MDB?mode=ro&immutable=1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Such a value could not reach the driver as one value: refused, naming
// its key and never showing the value.
TEST(SqliteDriverString, AValueTheDriverCannotReadWholeIsRefused) {
  // Read without their braces, these values are a;b, a}b, a{b and x;LoadExt=y. Passed on bare, the
  // last would reach the driver as two items, the second setting LoadExt.
  for (const char* connection : {"Driver=SQLite3;Database=/d/P.MDB;PWD={a;b}",
                                 "Driver=SQLite3;PWD={a}}b};Database=/d/P.MDB",
                                 "Driver=SQLite3;Database=/d/P.MDB;PWD=a{b",
                                 "Driver=SQLite3;Database=/d/P.MDB;UID={x;LoadExt=y}"}) {
    SCOPED_TRACE(connection);
    const auto raised = pc::testing::errorRaisedBy([&] { sqliteDriverForm(connection); });
    // Stops here when nothing was raised, as the lines below read the error.
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number(), 3146);
    EXPECT_NE(raised->description().find("holds ';', '{' or '}', which the SQLite3 ODBC driver"),
              std::string::npos)
        << raised->description();
    EXPECT_EQ(raised->description().find("a;b"), std::string::npos);
  }
}

}  // namespace
}  // namespace pc::pensiondata
