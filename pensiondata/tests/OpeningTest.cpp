#include <gtest/gtest.h>

#include <fstream>

#include "Fixture.h"
#include "common/tests/support/ScopedEnv.h"
#include "pensiondata/odbc/OdbcPCData.h"
#include "pensiondata/sqlite/SqlitePCData.h"

namespace pc::pensiondata::testing {
namespace {

// Opening a setting that fails leaves the caller with the source chain of
// the two steps.
std::string openingChain(Kind kind) {
  return labelOf(kind) + ":PensionDatabase Let->" + labelOf(kind) + ":SetupDB->";
}

class Opening : public ::testing::TestWithParam<Kind> {
 protected:
  Kind kind() const { return GetParam(); }
  FixedToday today_;
};

TEST_P(Opening, AMissingStoredQueryFailsTheOpening) {
  FixtureDatabase db({}, "DELETE FROM StoredQuery WHERE Name = 'qSERPSRF'");
  auto data = makeComponent(kind());
  const Raised e = raisedBy([&] { data->setPensionDatabase(databaseSetting(kind(), db)); });
  EXPECT_EQ(e.number, 3265);
  EXPECT_TRUE(e.source.starts_with(openingChain(kind()))) << e.source;
  if (kind() == Kind::Sqlite) {
    EXPECT_TRUE(e.description.ends_with(" - Setting qdSERPSRF")) << e.description;
  } else {
    // The ODBC component passes no step text.
    EXPECT_EQ(e.description.find(" - "), std::string::npos) << e.description;
  }
  EXPECT_EQ(data->PensionDatabase(), databaseSetting(kind(), db));
}

TEST_P(Opening, EveryStandingQueryIsNeeded) {
  for (const char* name : {"qCHECKGRADE", "qGETEARNINGS", "qCOURTINTEREST", "qbcssspif6"}) {
    FixtureDatabase db({}, "DELETE FROM StoredQuery WHERE Name = '" + std::string(name) + "'");
    auto data = makeComponent(kind());
    EXPECT_EQ(raisedBy([&] { data->setPensionDatabase(databaseSetting(kind(), db)); }).number, 3265)
        << name;
  }
}

TEST_P(Opening, AStandingQueryThatFailsItsFirstRunFailsTheOpening) {
  // Prepared well, but its run overflows.
  FixtureDatabase db({}, "UPDATE StoredQuery SET SqlText = 'WITH p(d, g) AS (SELECT ?, ?) "
                         "SELECT abs(-9223372036854775808) AS WEEKLYPAY FROM p' "
                         "WHERE Name = 'qGETEARNINGS'");
  auto data = makeComponent(kind());
  const Raised e = raisedBy([&] { data->setPensionDatabase(databaseSetting(kind(), db)); });
  EXPECT_TRUE(e.raised);
  EXPECT_TRUE(e.source.starts_with(openingChain(kind()))) << e.source;
  if (kind() == Kind::Sqlite) {
    EXPECT_TRUE(e.description.ends_with(" - Opening rsGetEarnings")) << e.description;
  }
}

TEST_P(Opening, AMissingFileIsNeverCreated) {
  FixtureDatabase db;
  const auto missing = db.folder() / "NOPE.MDB";
  const std::string setting = kind() == Kind::Sqlite
                                  ? missing.string()
                                  : "Driver=SQLite3;Database={" + missing.string() + "}";
  auto data = makeComponent(kind());
  const Raised e = raisedBy([&] { data->setPensionDatabase(setting); });
  EXPECT_EQ(e.number, 3024);
  EXPECT_TRUE(e.source.starts_with(openingChain(kind()))) << e.source;
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_P(Opening, AFileThatIsNoDatabaseFails) {
  FixtureDatabase db;
  const auto junk = db.folder() / "JUNK.MDB";
  std::ofstream(junk) << std::string(4096, 'x');
  const std::string setting = kind() == Kind::Sqlite
                                  ? junk.string()
                                  : "Driver=SQLite3;Database=" + junk.string() + ";NoCreat=1";
  auto data = makeComponent(kind());
  const Raised e = raisedBy([&] { data->setPensionDatabase(setting); });
  EXPECT_TRUE(e.raised);
  if (kind() == Kind::Sqlite) {
    EXPECT_EQ(e.number, 3343);
  }
  EXPECT_TRUE(e.source.starts_with(openingChain(kind()))) << e.source;
}

// A failed opening leaves nothing of the new or the old database in use.
TEST_P(Opening, AFailedOpeningLeavesNoDatabaseInUse) {
  FixtureDatabase good({"lookups.sql", "output_definitions.sql"});
  FixtureDatabase broken({}, "DELETE FROM StoredQuery WHERE Name = 'qSERPSRF'");
  auto data = openComponent(kind(), good);
  ASSERT_EQ(data->GetEarnings(ymd(2009, 12, 1), "Faceworker"), 530.25);
  ASSERT_EQ(data->OutputDefinition(false, PC_SchemeMPS).size(), 2u);

  EXPECT_TRUE(raisedBy([&] { data->setPensionDatabase(databaseSetting(kind(), broken)); }).raised);
  EXPECT_EQ(data->PensionDatabase(), databaseSetting(kind(), broken));

  // Standing queries set up before the failure, after it, per-call queries
  // and the kept output-definition query: all fail, none answers from a database.
  const std::function<void()> members[] = {
      [&] { data->CheckGrade("Deputy"); },
      [&] { data->GetEarnings(ymd(2009, 12, 1), "Faceworker"); },
      [&] { data->GetStatePension(ymd(2010, 1, 1)); },
      [&] { data->GradeList(); },
      [&] { data->OutputDefinition(false, PC_SchemeMPS); },
  };
  for (const auto& member : members) EXPECT_EQ(raisedBy(member).number, 91);

  // A successful opening brings every member back.
  data->setPensionDatabase(databaseSetting(kind(), good));
  EXPECT_EQ(data->GetStatePension(ymd(2010, 1, 1)), Currency::fromRaw(49534000));
  EXPECT_EQ(data->OutputDefinition(false, PC_SchemeMPS).size(), 2u);
}

TEST_P(Opening, ReopeningAnswersFromTheNewDatabaseOnly) {
  FixtureDatabase first({"output_definitions.sql"});
  FixtureDatabase second;
  auto data = openComponent(kind(), first);
  ASSERT_EQ(data->OutputDefinition(false, PC_SchemeMPS).size(), 2u);
  data->setPensionDatabase(databaseSetting(kind(), second));
  const auto rows = data->OutputDefinition(false, PC_SchemeMPS);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], OutputDefinitionRow{});
}

TEST_P(Opening, MembersFailBeforeAnyOpening) {
  auto data = makeComponent(kind());
  const Raised e = raisedBy([&] { data->GetEarnings(ymd(2009, 1, 1), "A"); });
  EXPECT_EQ(e.number, 91);
  EXPECT_TRUE(e.source.starts_with(labelOf(kind()) + ":GetEarnings")) << e.source;
  EXPECT_EQ(data->Version(), kind() == Kind::Sqlite ? "DAO 2.0.7" : "ADO 2.0.7");
}

TEST_P(Opening, ReleaseObjectsDropsEverythingAndCanBeRepeated) {
  FixtureDatabase db({"lookups.sql"});
  auto data = makeComponent(kind());
  data->ReleaseObjects();  // before any opening
  data->setPensionDatabase(databaseSetting(kind(), db));
  data->ReleaseObjects();
  data->ReleaseObjects();
  EXPECT_EQ(raisedBy([&] { data->CheckGrade("Deputy"); }).number, 91);
  EXPECT_EQ(data->ModelParm(), nullptr);
  data->setPensionDatabase(databaseSetting(kind(), db));
  EXPECT_TRUE(data->CheckGrade("Deputy"));
}

TEST_P(Opening, PropertiesReadBackWhatWasWritten) {
  auto data = makeComponent(kind());
  EXPECT_EQ(data->User(), "");
  EXPECT_EQ(data->Password(), "");
  EXPECT_EQ(data->PensionDatabase(), "");
  data->setUser("clerk");
  data->setPassword("pw");
  EXPECT_EQ(data->User(), "clerk");
  EXPECT_EQ(data->Password(), "pw");
}

// Run in a folder of their own: a file driver told to open nothing creates
// a file named after what it was given in the current folder.
class OdbcOpening : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(here_.path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }
  std::vector<std::string> filesHere() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(here_.path()))
      names.push_back(entry.path().filename().string());
    return names;
  }

  FixedToday today_;
  pc::testing::TempFolder here_;
  std::filesystem::path previous_;
};

TEST_F(OdbcOpening, AConnectionStringThatNamesNoExistingFileIsRefusedAndCreatesNone) {
  const auto missing = (here_.path() / "MISSING.MDB").string();
  std::ofstream(here_.path() / "odbc.ini") << "[pcMissing]\nDriver=SQLite3\nDatabase=" << missing
                                            << "\n[pcBlank]\nDriver=SQLite3\nDatabase=\n";
  const pc::testing::ScopedEnv userIni("ODBCINI", (here_.path() / "odbc.ini").string());
  const struct {
    std::string setting;
    std::string shows;
  } cases[] = {
      {"Driver=SQLite3", "names no database file: Driver=SQLite3"},
      {"Driver=SQLite3;Database=", "names no database file"},
      {"Driver=SQLite3;Database= ", "names no database file"},
      {"Driver=SQLite3;Database={}", "names no database file"},
      {"Driver=SQLite3;Database={ }", "names no database file"},
      {"DSN=pcBlank", "names no database file: DSN=pcBlank"},
      {"DSN=pcMissing", "Could not find file '" + missing + "'"},
      {"Driver=SQLite3;Database=" + missing + ";NoCreat=0", "Could not find file '" + missing + "'"},
      // The SQLite3 driver under another name (OdbcRegistry.cpp), which
      // reads no braces.
      {"Driver=Pensions;Database=" + missing, "Could not find file '" + missing + "'"},
      {"Driver=Pensions;Database={MISSING.MDB}", "Could not find file 'MISSING.MDB'"},
      {"Driver=Pensions", "names no database file: Driver=Pensions"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    OdbcPCData data;
    const Raised e = raisedBy([&] { data.setPensionDatabase(c.setting); });
    EXPECT_EQ(e.number, 3024);
    EXPECT_NE(e.description.find(c.shows), std::string::npos) << e.description;
    EXPECT_EQ(filesHere(), std::vector<std::string>{"odbc.ini"});
  }
  // A data source nobody defined leads to no driver: the driver manager's
  // refusal.
  OdbcPCData data;
  const Raised e = raisedBy([&] { data.setPensionDatabase("DSN=pcNoSuchSource"); });
  EXPECT_EQ(e.number, 3146);
  EXPECT_NE(e.description.find("Data source name not found"), std::string::npos) << e.description;
  EXPECT_EQ(filesHere(), std::vector<std::string>{"odbc.ini"});
}

TEST_F(OdbcOpening, ADataSourceNamingTheDatabaseOpensIt) {
  FixtureDatabase db({"lookups.sql"});
  std::ofstream(here_.path() / "odbc.ini") << "[pcSample]\nDriver=SQLite3\nDatabase=" << db.path()
                                            << "\n";
  const pc::testing::ScopedEnv userIni("ODBCINI", (here_.path() / "odbc.ini").string());
  OdbcPCData data;
  data.setPensionDatabase("DSN=pcSample");
  EXPECT_TRUE(data.CheckGrade("Deputy"));
}

INSTANTIATE_TEST_SUITE_P(BothComponents, Opening, ::testing::Values(Kind::Sqlite, Kind::Odbc),
                         [](const auto& info) { return kindName(info.param); });

// ---- The password never reaches a message, a log or a step text ----

constexpr const char* kSecret = "Wh1sper-9f3e";

TEST(Password, SqliteStepTextShowsTheUserButNeverThePassword) {
  FixedToday today;
  FixtureDatabase db;
  const auto missing = (db.folder() / "NOPE.MDB").string();
  SqlitePCData data;
  data.setUser("clerk");
  data.setPassword(kSecret);
  const Raised e = raisedBy([&] { data.setPensionDatabase(missing); });
  EXPECT_TRUE(e.description.ends_with(" - Opening the data database " + missing +
                                      " with options: ;UID=clerk"))
      << e.description;
  EXPECT_EQ(e.description.find(kSecret), std::string::npos);
  EXPECT_EQ(logOf(data).find(kSecret), std::string::npos);
}

TEST(Password, SqliteStepTextWithoutUserShowsNoOptions) {
  FixedToday today;
  FixtureDatabase db;
  const auto missing = (db.folder() / "NOPE.MDB").string();
  SqlitePCData data;
  data.setPassword(kSecret);
  const Raised e = raisedBy([&] { data.setPensionDatabase(missing); });
  EXPECT_TRUE(e.description.ends_with(" with options: ")) << e.description;
}

TEST(Password, OdbcConnectionStringsAreMaskedInMessagesAndLogs) {
  FixedToday today;
  FixtureDatabase db;
  const auto missing = (db.folder() / "NOPE.MDB").string();
  const std::string secret = "PWD=" + std::string(kSecret) + "x";
  // A missing file is refused before any driver sees it; a driver that
  // fails shows the connection string with its password masked.
  const struct {
    std::string setting;
    int number;
    bool showsConnection;
  } cases[] = {
      {"Driver=SQLite3;Database=" + missing + ";" + secret, 3024, false},
      {"Driver=NoSuchDriver;Database=" + db.path() + ";" + secret, 3146, true},
  };
  for (const auto& c : cases) {
    OdbcPCData data;
    data.setPassword(kSecret);
    const Raised e = raisedBy([&] { data.setPensionDatabase(c.setting); });
    EXPECT_EQ(e.number, c.number) << c.setting;
    if (c.showsConnection) {
      EXPECT_NE(e.description.find("PWD=***"), std::string::npos) << e.description;
    }
    EXPECT_EQ(e.description.find(kSecret), std::string::npos) << e.description;
    EXPECT_EQ(e.source.find(kSecret), std::string::npos);
    EXPECT_EQ(logOf(data).find(kSecret), std::string::npos);
    // The setting itself reads back as written.
    EXPECT_EQ(data.PensionDatabase(), c.setting);
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// Hidden where it stands as a whole, in a path or a connection string, and
// nowhere else: a one-letter password leaves every other letter alone.
TEST(Password, APasswordIsHiddenAsAWholeAndTheRestStaysReadable) {
  FixedToday today;
  FixtureDatabase db;
  const auto inPath = db.folder() / "hunter2";
  std::filesystem::create_directory(inPath);
  std::ofstream(inPath / "PENDATA.MDB") << "";
  const std::string folder = db.folder().string();
  const struct {
    Kind kind;
    std::string password;
    std::string setting;
    std::string shows;  // part of the description, exactly
  } cases[] = {
      {Kind::Sqlite, "e", folder + "/NOPE.MDB",
       "Could not find file '" + folder + "/NOPE.MDB'. - Opening the data database " + folder +
           "/NOPE.MDB with options: "},
      {Kind::Sqlite, "hunter2", folder + "/hunter2/NOPE.MDB",
       "Could not find file '" + folder + "/***/NOPE.MDB'. - Opening the data database " + folder +
           "/***/NOPE.MDB"},
      {Kind::Odbc, "hunter2", "Driver=NoSuchDriver;Database=" + folder + "/hunter2/PENDATA.MDB",
       "(connecting with Driver=NoSuchDriver;Database=" + folder + "/***/PENDATA.MDB;PWD=***;)"},
      {Kind::Odbc, "e", "Driver=NoSuchDriver;Database=" + db.path(),
       "(connecting with Driver=NoSuchDriver;Database=" + db.path() + ";PWD=***;)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    auto data = makeComponent(c.kind);
    data->setPassword(c.password);
    const Raised e = raisedBy([&] { data->setPensionDatabase(c.setting); });
    ASSERT_TRUE(e.raised);
    EXPECT_NE(e.description.find(c.shows), std::string::npos) << e.description;
    if (c.password.size() > 1) {
      EXPECT_EQ(e.description.find(c.password), std::string::npos) << e.description;
      EXPECT_EQ(logOf(*data).find(c.password), std::string::npos);
    }
  }
}

TEST(Password, OdbcPasswordGoesToTheDriverAndTheDatabaseOpens) {
  FixedToday today;
  FixtureDatabase db({"lookups.sql"});
  OdbcPCData data;
  data.setUser("clerk");
  data.setPassword("p w=d!");
  data.setPensionDatabase(db.connectionString());
  EXPECT_TRUE(data.CheckGrade("Deputy"));
}

// The SQLite3 driver reads a value up to the next ";" and knows no braces:
// such a password could not reach it as one value, and would add items of
// its own. Refused, without showing it.
TEST(Password, OneTheSqliteDriverCannotReadWholeIsRefused) {
  FixedToday today;
  FixtureDatabase db({"lookups.sql"});
  for (const char* password : {"p;w", "p{w", "p}w", "{pw}"}) {
    SCOPED_TRACE(password);
    OdbcPCData data;
    data.setPassword(password);
    const Raised e = raisedBy([&] { data.setPensionDatabase(db.connectionString()); });
    EXPECT_EQ(e.number, 3146);
    EXPECT_NE(e.description.find("The value of PWD holds ';', '{' or '}'"), std::string::npos)
        << e.description;
    EXPECT_EQ(e.description.find(password), std::string::npos) << e.description;
  }
}

}  // namespace
}  // namespace pc::pensiondata::testing
