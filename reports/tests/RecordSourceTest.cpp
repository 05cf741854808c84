#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "common/tests/support/RaisedError.h"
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
// its values' bytes) before the first value is read; the bound keeps what
// the component holds on top of that to the record source's bound.
TEST(RecordSource, AWideRowOfLongValuesIsStoppedAtTheByteBound) {
  TempFolder folder;
  std::filesystem::copy_file(samplePensionData(), folder / "PENDATA.MDB");
  // 120 values of 2 MiB: 240 MiB read whole, 64 MiB counted value by value.
  constexpr size_t kColumns = 120, kBlobBytes = 2 << 20;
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

}  // namespace
}  // namespace pc::reports
