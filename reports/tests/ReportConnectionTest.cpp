/*
 * Checks how the reports' connection string is built and what a connection opened from it allows.
 * The string cases compare text alone; the other tests open real connections, mostly on a fresh
 * copy of the sample database in a temporary folder, so that no test sees another's changes. They
 * read rows through rowCount and capture the raised error to check its number or its text. Where a
 * setting must have no effect, they also look for the trace it would leave, such as a file or a
 * loaded library.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/tests/support/RaisedError.h"
#include "pensiondata/query/DbErrors.h"
#include "pensiondata/query/QueryLimits.h"
#include "pensiondata/tests/LoadMarkerFile.h"
#include "reports/ReportConnection.h"
#include "reports/tests/ReportTestSupport.h"

namespace pc::reports {
namespace {

using namespace testing;

// One row of the table below; name becomes the test's suffix, so it must be unique and hold only
// letters, digits or underscores.
struct StringCase {
  const char* name;
  const char* dataLinkClass;
  const char* databaseConnect;
  const char* password;
  const char* expected;
};

class ConnectionStringTest : public ::testing::TestWithParam<StringCase> {};

TEST_P(ConnectionStringTest, IsBuiltByTheDataLinkRule) {
  const StringCase& c = GetParam();
  EXPECT_EQ(reportConnectionString(c.dataLinkClass, c.databaseConnect, c.password), c.expected);
}

// Inside braces a closing brace is doubled and a semicolon is left alone: the password "x;y}"
// becomes "{x;y}}}", where the last brace closes the value. A password of spaces alone adds no PWD
// item, though spaces around other text are kept. For the other class the setting is returned
// unchanged and the separate password is left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionStringTest,
    ::testing::Values(
        StringCase{"FileRule", "QVRPData2.PCData", "/data/PENDATA.MDB", "",
                   "Driver=SQLite3;Database={/data/PENDATA.MDB};NoCreat=1"},
        StringCase{"LowerCaseClassTakesTheFileRule", "qvrpdata2.pcdata", "/d/P.MDB", "",
                   "Driver=SQLite3;Database={/d/P.MDB};NoCreat=1"},
        StringCase{"SeparatorsStayInsideTheirBraces", "QVRPData2.PCData", "/d/a;b}c.MDB", "x;y}",
                   "Driver=SQLite3;Database={/d/a;b}}c.MDB};NoCreat=1;PWD={x;y}}}"},
        StringCase{"BlankPasswordAddsNoPwd", "QVRPData2.PCData", "/d/P.MDB", "   ",
                   "Driver=SQLite3;Database={/d/P.MDB};NoCreat=1"},
        StringCase{"PasswordKeepsItsSpaces", "QVRPData2.PCData", "/d/P.MDB", " pw ",
                   "Driver=SQLite3;Database={/d/P.MDB};NoCreat=1;PWD={ pw }"},
        StringCase{"OtherClassUsesTheSettingWhole", "QVRPADO2.PCData",
                   "Driver=SQLite3;Database=/d/P.MDB", "secret",
                   "Driver=SQLite3;Database=/d/P.MDB"}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows of a query on a report connection.
size_t rowCount(pensiondata::Connection& connection, const std::string& sql) {
  // The name "test" given to prepare is the one that error texts show for the query.
  pensiondata::Snapshot rows;
  connection.prepare(sql, "test")->run({}, rows);
  return rows.rowCount();
}

TEST(ReportConnection, APathHoldingSeparatorsReachesTheDriverIntact) {
  TempFolder folder;
  // The folder name holds a semicolon, text that looks like another Driver item, and a closing
  // brace. Without the braces and the doubling, the path would end at the semicolon and the query
  // would not find its table.
  const auto odd = folder / "data;Driver=x}";
  std::filesystem::create_directories(odd);
  std::filesystem::copy_file(samplePensionData(), odd / "PENDATA.MDB");
  auto connection = openReportConnection("QVRPData2.PCData", (odd / "PENDATA.MDB").string(), "");
  EXPECT_GT(rowCount(*connection, "SELECT * FROM StatePension"), 10u);
}

TEST(ReportConnection, RefusesEveryWrite) {
  TempFolder folder;
  std::filesystem::copy_file(samplePensionData(), folder / "PENDATA.MDB");
  auto connection = openReportConnection("QVRPData2.PCData", (folder / "PENDATA.MDB").string(), "");
  const size_t before = rowCount(*connection, "SELECT * FROM StatePension");
  for (const char* write : {"DELETE FROM StatePension", "CREATE TABLE Extra (X INTEGER)"}) {
    SCOPED_TRACE(write);
    // rowCount runs the statement as well as preparing it, so a refusal at either step is caught.
    EXPECT_EQ(pc::testing::errorNumberOf([&] { rowCount(*connection, write); }),
              pensiondata::dberr::DriverFailure);
  }
  // The same connection must still read after both refusals, and find the same rows.
  EXPECT_EQ(rowCount(*connection, "SELECT * FROM StatePension"), before);
}

TEST(ReportConnection, AMissingFileIsNotCreatedAndTheErrorHidesThePassword) {
  TempFolder folder;
  const auto missing = folder / "NOFILE.MDB";
  const auto raised = pc::testing::errorRaisedBy(
      [&] { openReportConnection("QVRPData2.PCData", missing.string(), "Hush;Secret"); });
  ASSERT_TRUE(raised);
  // SQLite by default creates a database file that is missing, so the error alone would not show
  // that none was made.
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(raised->description().find("Hush"), std::string::npos);
  EXPECT_EQ(raised->source().find("Hush"), std::string::npos);
}

TEST(ReportConnection, ADriverFailureShowsTheStringMaskedNeverThePassword) {
  // Not a database: the driver refuses it, naming the connection.
  TempFolder folder;
  // SQLite may not read a file's header until the first query, so the lambda holds both the
  // opening and a query, and a failure in either is caught.
  writeText(folder / "BROKEN.MDB", std::string(4096, 'x'));
  const auto raised = pc::testing::errorRaisedBy([&] {
    auto connection =
        openReportConnection("QVRPData2.PCData", (folder / "BROKEN.MDB").string(), "Hush=Secret");
    rowCount(*connection, "SELECT * FROM StatePension");
  });
  ASSERT_TRUE(raised);
  // The halves are looked for separately, since a text cut at the equals sign could still show one
  // of them.
  EXPECT_EQ(raised->description().find("Hush"), std::string::npos) << raised->description();
  EXPECT_EQ(raised->description().find("Secret"), std::string::npos) << raised->description();
}

// The SQLite3 driver reads a value up to the next ";": a password holding
// one would add items of its own, so it never reaches the driver.
TEST(ReportConnection, APasswordCannotLoadNativeCode) {
  TempFolder folder;
  std::filesystem::copy_file(samplePensionData(), folder / "PENDATA.MDB");
  const pensiondata::testing::LoadMarkerFile marker;
  // Cut at each semicolon, the braced value would give "PWD={x", then a LoadExt item naming the
  // marker library, then "y}". The trailing ";y" keeps the closing brace off the library's path.
  const std::string password =
      "x;LoadExt=" + pensiondata::testing::LoadMarkerFile::library() + ";y";
  const auto raised = pc::testing::errorRaisedBy([&] {
    openReportConnection("QVRPData2.PCData", (folder / "PENDATA.MDB").string(), password);
  });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), pensiondata::dberr::DriverFailure);
  EXPECT_EQ(raised->description().find(password), std::string::npos) << raised->description();
  EXPECT_FALSE(marker.loaded());
}

// The report window opens its connections through the data component's
// code, and gets its refusals: no library by its path, no trace file, no
// file data source written by the driver manager.
TEST(ReportConnection, ASettingCannotLoadALibraryOrWriteATrace) {
  TempFolder folder;
  std::filesystem::copy_file(samplePensionData(), folder / "PENDATA.MDB");
  const pensiondata::testing::LoadMarkerFile marker;
  const std::string database = "Database=" + (folder / "PENDATA.MDB").string();
  const auto trace = folder / "trace.log";
  // Each setting is paired with words its refusal must show. The error number is the same for all
  // three, so the words tell which rule refused it. The class used is one whose setting is taken
  // whole.
  const struct {
    std::string setting;
    std::string shows;
  } cases[] = {
      {"Driver=" + pensiondata::testing::LoadMarkerFile::library() + ";" + database,
       "is not registered with the ODBC driver manager"},
      {"Driver=SQLite3;" + database + ";Tracefile=" + trace.string(), "Tracefile is refused"},
      {"Driver=SQLite3;" + database + ";SAVEFILE=" + (folder / "saved").string(),
       "SAVEFILE is refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    const auto raised = pc::testing::errorRaisedBy(
        [&] { openReportConnection("QVRPADO2.PCData", c.setting, ""); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number(), pensiondata::dberr::DriverFailure);
    EXPECT_NE(raised->description().find(c.shows), std::string::npos) << raised->description();
  }
  EXPECT_FALSE(marker.loaded());
  EXPECT_FALSE(std::filesystem::exists(trace));
  EXPECT_FALSE(std::filesystem::exists(folder / "saved.dsn"));
}

TEST(ReportConnection, ARecordSourceValueOverTheMostAValueMayHoldIsRefused) {
  TempFolder folder;
  std::filesystem::copy_file(samplePensionData(), folder / "PENDATA.MDB");
  auto connection = openReportConnection("QVRPData2.PCData", (folder / "PENDATA.MDB").string(), "");
  const auto raised = pc::testing::errorRaisedBy([&] {
    // hex writes two characters a byte, so half the limit plus one byte goes just past it: with a
    // limit of 100, 51 bytes would give 102 characters. The blob itself stays within the limit.
    rowCount(*connection, "SELECT hex(zeroblob(" +
                              std::to_string(pensiondata::kMaxValueBytes / 2 + 1) + ")) AS V");
  });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), pensiondata::dberr::ResultTooLarge);
  EXPECT_NE(raised->description().find("test holds a value or text of more than " +
                                       std::to_string(pensiondata::kMaxValueBytes) + " bytes"),
            std::string::npos)
      << raised->description();
  // A refused value must leave the connection usable for the next query.
  EXPECT_GT(rowCount(*connection, "SELECT * FROM StatePension"), 10u);
}

}  // namespace
}  // namespace pc::reports
