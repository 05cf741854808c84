#include <gtest/gtest.h>

#include <set>

#include "app/db/Database.h"
#include "app/db/QueryDef.h"
#include "app/db/Recordset.h"
#include "app/db/UpgradeSteps.h"
#include "app/db/tests/ClaimantFiles.h"
#include "app/mainwin/BoundFields.h"
#include "common/tests/support/TempFolder.h"

namespace pc::app {
namespace {

// Every data control names a column the window's record set really has, so
// a misspelt field shows up here and not as an empty box on screen.
TEST(BoundFields, EveryFieldIsAColumnOfTheClaimantRecords) {
  pc::testing::TempFolder folder;
  const auto file = folder.path() / "ZORIQ.MDB";
  claimantdb::testing::createFileAtStep(file, claimantdb::kCurrentSchemaStep);
  auto db = claimantdb::Database::open(file.string(), claimantdb::Database::Mode::Shared);
  auto query = db->queryDef("qdClaimantPension2");
  auto records = query->openRecordset(claimantdb::RecordsetType::Dynaset);
  std::set<std::string, text::LessNoCase> columns;
  for (const auto& f : records->fields()) columns.insert(f.name);
  for (const auto& f : boundFields()) EXPECT_TRUE(columns.count(std::string(f.field))) << f.control << " " << f.field;
}

TEST(BoundFields, SixtyNineControlsEachNamedOnce) {
  std::set<std::string_view> names;
  int perTab[2] = {};
  for (const auto& f : boundFields()) {
    EXPECT_TRUE(names.insert(f.control).second) << f.control;
    ++perTab[f.tab];
  }
  EXPECT_EQ(perTab[0], 27);
  EXPECT_EQ(perTab[1], 42);
}

}  // namespace
}  // namespace pc::app
