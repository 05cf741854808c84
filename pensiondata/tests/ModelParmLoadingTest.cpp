/*
 * Checks how setModelParm fills a shared parameter object from the Parms rows, on both back ends.
 * The load helper builds a database, opens a component on it and catches the error, so a test can
 * look at the object even after a load that stopped halfway. Rows are applied one at a time, and
 * the error text ends with the step that was under way.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/modelparms/clsModelParms.h"

namespace pc::pensiondata::testing {
namespace {

using engine::clsModelParms;

class ModelParmLoading : public ::testing::TestWithParam<Kind> {
 protected:
  std::string label() const { return labelOf(GetParam()); }
  // Loads a fresh parameter object from a database of the fixture and SQL.
  Raised load(std::initializer_list<std::string_view> fixtures, std::string_view sql = {}) {
    // The extra SQL runs before the component opens the database, so tests that change rows
    // through it need no reopening.
    db_ = std::make_unique<FixtureDatabase>(fixtures, sql);
    data_ = openComponent(GetParam(), *db_);
    return raisedBy([&] { data_->setModelParm(parms_); });
  }

  FixedToday today_;
  std::unique_ptr<FixtureDatabase> db_;
  std::unique_ptr<PCData> data_;
  // Shared with the component, and reused by later loads in the same test unless the test puts a
  // new object here.
  std::shared_ptr<clsModelParms> parms_ = std::make_shared<clsModelParms>();
};

TEST_P(ModelParmLoading, EveryRowIsSetByNameLaterRowsWinning) {
  ASSERT_FALSE(load({"parms.sql"}).raised);
  EXPECT_EQ(parms_->VERSION(), "51");
  EXPECT_EQ(parms_->FULLVERSION(), Variant("51(31 Mar 2009)"));
  EXPECT_EQ(parms_->MAXAGE(), 110);
  EXPECT_EQ(parms_->DISCOUNTRATE(), 2.5);
  EXPECT_TRUE(parms_->DEF_STRIKE());
  EXPECT_EQ(parms_->OGDENLIST(), "4:5:6");
  EXPECT_EQ(parms_->BASEDATE(), ymd(2008, 12, 31));
  EXPECT_EQ(data_->ModelParm(), parms_);
  EXPECT_THROW(parms_->MAXEDOL(), Error);  // no row names it
}

TEST_P(ModelParmLoading, AnEmptyListLeavesEveryParameterUnset) {
  ASSERT_FALSE(load({}).raised);
  // Reading a parameter that was never set throws; there is no default value to fall back on.
  EXPECT_THROW(parms_->VERSION(), Error);
}

TEST_P(ModelParmLoading, ANullValueFailsAtItsRowAfterTheRowsBefore) {
  // The third row is the one that sets MAXAGE. Its null adds nothing to the step text, which is
  // why the expected ending stops after "to ".
  const Raised e = load({"parms.sql"}, "UPDATE Parms SET PARMVALUE = NULL WHERE Seq = 3");
  EXPECT_EQ(e.number, 94);
  EXPECT_TRUE(e.description.ends_with(" - Setting parameter MAXAGE to ")) << e.description;
  EXPECT_TRUE(e.source.starts_with(label() + ":LoadParms")) << e.source;
  EXPECT_EQ(parms_->VERSION(), "51");         // rows before it were written
  EXPECT_THROW(parms_->DISCOUNTRATE(), Error);  // rows after it were not
  EXPECT_EQ(data_->ModelParm(), parms_);      // the object is kept all the same
}

TEST_P(ModelParmLoading, BadRowsFailWithTheirStepText) {
  // Each case spoils the good list in one way. FULLVERSION can be read but not set from a row, so
  // it fails with the same number as an unknown name. MINDOE gets text it cannot convert and
  // MAXAGE a number it cannot take. Without the stored query the load fails before any row, so the
  // step names the recordset and no parameter.
  const struct {
    const char* sql;
    int number;
    const char* ending;
  } cases[] = {
      {"INSERT INTO Parms(Seq, ParmName, PARMVALUE) VALUES (9, 'NOSUCHPARM', 1)", 438,
       " - Setting parameter NOSUCHPARM to 1"},
      {"INSERT INTO Parms(Seq, ParmName, PARMVALUE) VALUES (9, 'FULLVERSION', '52')", 438,
       " - Setting parameter FULLVERSION to 52"},
      {"INSERT INTO Parms(Seq, ParmName, PARMVALUE) VALUES (9, 'MINDOE', 'soon')", 13,
       " - Setting parameter MINDOE to soon"},
      {"INSERT INTO Parms(Seq, ParmName, PARMVALUE) VALUES (9, 'MAXAGE', 70000)", 6,
       " - Setting parameter MAXAGE to 70000"},
      {"DELETE FROM StoredQuery WHERE Name = 'qLISTPARMS'", 3265, " - Loading recordset"},
  };
  for (const auto& c : cases) {
    // A new object for each case keeps the values of the one before from carrying over.
    parms_ = std::make_shared<clsModelParms>();
    const Raised e = load({"parms.sql"}, c.sql);
    EXPECT_EQ(e.number, c.number) << c.sql;
    EXPECT_TRUE(e.description.ends_with(c.ending)) << e.description;
  }
}

TEST_P(ModelParmLoading, LoadingTwiceWritesEveryRowAgain) {
  ASSERT_FALSE(load({"parms.sql"}).raised);
  // Changed by hand so that the second load has something visible to undo: 1 goes back to 110.
  parms_->setMAXAGE(1);
  data_->setModelParm(parms_);
  EXPECT_EQ(parms_->MAXAGE(), 110);
}

TEST_P(ModelParmLoading, ReopeningDoesNotReloadTheParameters) {
  ASSERT_FALSE(load({"parms.sql"}).raised);
  db_->execute("UPDATE Parms SET PARMVALUE = '60' WHERE Seq = 1");
  // Opening again makes the change visible to the component, but the object keeps 51. Only the
  // next setModelParm reads the rows again and brings in 60.
  data_->setPensionDatabase(databaseSetting(GetParam(), *db_));
  EXPECT_EQ(parms_->VERSION(), "51");
  data_->setModelParm(parms_);
  EXPECT_EQ(parms_->VERSION(), "60");
}

TEST_P(ModelParmLoading, BeforeAnyOpeningTheLoadFails) {
  // makeComponent gives the component no database, so the load stops at its first step.
  auto data = makeComponent(GetParam());
  const Raised e = raisedBy([&] { data->setModelParm(parms_); });
  EXPECT_EQ(e.number, 91);
  EXPECT_TRUE(e.description.ends_with(" - Loading recordset")) << e.description;
}

// Both back ends have to agree on these error numbers and step texts; just the label in front of
// the source differs.
INSTANTIATE_TEST_SUITE_P(BothComponents, ModelParmLoading,
                         ::testing::Values(Kind::Sqlite, Kind::Odbc),
                         [](const auto& info) { return kindName(info.param); });

}  // namespace
}  // namespace pc::pensiondata::testing
