#include <gtest/gtest.h>

#include "Fixture.h"
#include "common/core/ComponentRegistry.h"

namespace pc::pensiondata::testing {
namespace {

// The built libraries in the program folder, created the way the program does.
TEST(ComponentLibraries, BothProgIdsCreateAWorkingComponent) {
  FixedToday today;
  FixtureDatabase db({"lookups.sql"});
  ComponentRegistry::instance().setSearchPath({PC_PROGRAM_DIR});
  const struct {
    const char* progId;
    Kind kind;
    const char* version;
  } cases[] = {{"QVRPData2.PCData", Kind::Sqlite, "DAO 2.0.7"},
               {"qvrpado2.pcdata", Kind::Odbc, "ADO 2.0.7"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progId);
    auto data = ComponentRegistry::instance().createAs<PCData>(c.progId);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Version(), c.version);
    data->setPensionDatabase(databaseSetting(c.kind, db));
    EXPECT_EQ(data->GetEarnings(Date::fromYmd(2009, 12, 1), "Faceworker"), 530.25);
    // Errors cross the library boundary as the system's error type.
    const Raised e = raisedBy([&] { data->GetMPSAccrualRate(Date::fromYmd(1995, 1, 1)); });
    EXPECT_EQ(e.number, 11);
  }
}

}  // namespace
}  // namespace pc::pensiondata::testing
