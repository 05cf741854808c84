#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "common/tests/support/RaisedError.h"
#include "pensiondata/odbc/OdbcConnection.h"
#include "pensiondata/query/DbErrors.h"
#include "pensiondata/query/QueryLimits.h"
#include "pensiondata/tests/MemoryLimit.h"
#include "reports/RecordSource.h"
#include "reports/ReportErrors.h"
#include "reports/ReportConnection.h"
#include "reports/ReportLimits.h"
#include "reports/tests/ReportTestSupport.h"

namespace pc::reports {
namespace {

using namespace testing;
using pensiondata::testing::exitCodeUnderMemoryLimit;

// A record source's values are counted as they are read: one row of many
// long values, each within what one value may hold and together far past
// what a record source may, is stopped at that bound with the row half
// read. The SQLite3 driver holds the whole row itself (about three times
// its values' bytes) before the first value is read, within SQLite's
// memory for the process; the bound keeps what the component holds on top
// of that to the record source's bound.
TEST(RecordSource, AWideRowOfLongValuesIsStoppedAtTheByteBound) {
  TempFolder folder;
  std::filesystem::copy_file(samplePensionData(), folder / "PENDATA.MDB");
  // 40 values of 2 MiB: 80 MiB read whole, 64 MiB counted value by value.
  constexpr size_t kColumns = 40, kBlobBytes = 2 << 20;
  std::string sql = "SELECT ";
  for (size_t c = 0; c < kColumns; ++c)
    sql += (c ? ", " : "") + ("zeroblob(" + std::to_string(kBlobBytes) + ") AS C") + std::to_string(c);
  const size_t driverBytes = 3 * kBlobBytes * kColumns;
  const int code = exitCodeUnderMemoryLimit(driverBytes + kMaxReportBytes + (192u << 20), [&] {
    auto connection = openReportConnection("QVRPData2.PCData", (folder / "PENDATA.MDB").string(), "");
    const auto raised = pc::testing::errorRaisedBy(
        [&] { readRecordSource(*connection, sql, "Wide", "test"); });
    if (raised && raised->number() == reperr::DefinitionsInvalid &&
        raised->description().ends_with("the record source of report Wide returns more than " +
                                        std::to_string(kMaxReportBytes) + " bytes of values"))
      return 0;
    std::fprintf(stderr, "raised: %s\n", raised ? raised->description().c_str() : "nothing");
    return 1;
  });
  EXPECT_EQ(code, 0);
}

// The report window's connection stops a record source whose one step is
// slow soon after its time limit, as the components do.
TEST(RecordSource, ASlowStepIsStoppedSoonAfterTheTimeLimit) {
  TempFolder folder;
  std::filesystem::copy_file(samplePensionData(), folder / "PENDATA.MDB");
  const auto limit = std::chrono::milliseconds(300);
  auto connection = pensiondata::openOdbc(
      reportConnectionString("QVRPData2.PCData", (folder / "PENDATA.MDB").string(), ""), "", "",
      limit);
  const std::string slow =
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
      "SELECT max(length(ltrim(printf('%.*c', 4000, 'a'), printf('%.*c', 4000, 'b') || i || 'a')))"
      " AS C FROM n";
  const auto started = std::chrono::steady_clock::now();
  const auto raised =
      pc::testing::errorRaisedBy([&] { readRecordSource(*connection, slow, "Slow", "test"); });
  const auto took = std::chrono::steady_clock::now() - started;
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), pensiondata::dberr::QueryTimeout) << raised->description();
  EXPECT_LT(took, 10 * limit);
  EXPECT_GT(readRecordSource(*connection, "StatePension", "State", "test")->rowCount(), 10u);
}

// A record source that asks SQLite for more memory than the process lets
// it have ends with the error that names the bound, holding at most
// 600 MiB on the way.
TEST(RecordSource, ARowPastSqlitesMemoryEndsNamingTheBound) {
  if (pensiondata::testing::memoryLimitIsSkipped())
    GTEST_SKIP() << "the memory is not limited under AddressSanitizer";
  TempFolder folder;
  std::filesystem::copy_file(samplePensionData(), folder / "PENDATA.MDB");
  std::string sql = "SELECT ";
  for (int c = 0; c < 250; ++c) sql += (c ? ", " : "") + ("randomblob(16000000) AS C" + std::to_string(c));
  const int code = exitCodeUnderMemoryLimit(size_t{1} << 30, [&] {
    const size_t before = pensiondata::testing::residentBytes();
    auto connection = openReportConnection("QVRPData2.PCData", (folder / "PENDATA.MDB").string(), "");
    const auto raised =
        pc::testing::errorRaisedBy([&] { readRecordSource(*connection, sql, "Huge", "test"); });
    const size_t held = pensiondata::testing::peakResidentBytes() - before;
    if (raised && raised->number() == pensiondata::dberr::ResultTooLarge &&
        raised->description().find("Huge needs more than " +
                                   std::to_string(pensiondata::kMaxSqliteMemoryBytes >> 20) +
                                   " MiB of the database engine's memory") != std::string::npos &&
        held <= (600u << 20))
      return 0;
    std::fprintf(stderr, "holding %zu MiB, raised: %s\n", held >> 20,
                 raised ? raised->description().c_str() : "nothing");
    return 1;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace pc::reports
