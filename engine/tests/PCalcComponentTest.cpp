// The engine as hosts meet it: the component "QVRPCalc25.PCalc" created by
// ProgID and bound to the real data components over the sample pension data.
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/core/ComponentRegistry.h"
#include "common/tests/support/TempFolder.h"
#include "engine/api/PCalcInterface.h"
#include "engine/pcalc/ReleaseMapFile.h"
#include "engine/tests/PCalcTestSupport.h"

// The tests get the engine and its data links from the component registry by ProgID and drive them
// through their interfaces. One sample database in the program folder feeds the bound tests. A
// test that needs bad data alters a temporary copy with the sqlite3 command, so the shared file
// stays as built. A link gets its password and database before the engine receives it, because
// binding already reads the data and raises the errors checked here.
extern char** environ;

namespace pc::engine {
namespace {

// Where the build puts the components and the sample data.
std::filesystem::path programFolder() {
  const char* home = std::getenv("PCALC_HOME");
  // An empty PCALC_HOME counts as unset, so both cases fall back to the folder compiled in.
  return home && *home ? std::filesystem::path(home) : std::filesystem::path(PC_PROGRAM_DIR);
}

const ComponentRegistry& registry() {
  // The lambda runs once, on the first call, so the search path is set before any component is
  // created here. A later change of PCALC_HOME would move sampleData() but not this path.
  static ComponentRegistry& registry = [] () -> ComponentRegistry& {
    ComponentRegistry::instance().setSearchPath({programFolder()});
    return ComponentRegistry::instance();
  }();
  return registry;
}

std::unique_ptr<PCalcInterface> createEngine() {
  return registry().createAs<PCalcInterface>("QVRPCalc25.PCalc");
}

std::filesystem::path sampleData() { return programFolder() / "PENDATA.MDB"; }

// A copy of the sample data, changed by one SQL statement.
class ChangedSampleData {
 public:
  explicit ChangedSampleData(const std::string& sql) {
    std::filesystem::copy_file(sampleData(), file(),
                               std::filesystem::copy_options::overwrite_existing);
    const std::string path = file().string();
    // No shell is involved: the SQL reaches sqlite3 as one argument, with its quotes and spaces
    // intact. The pointers borrow from path and sql, which must outlive the spawn.
    const char* argv[] = {"sqlite3", path.c_str(), sql.c_str(), nullptr};
    pid_t pid = 0;
    // Starts non-zero so that a spawn that fails, leaving status untouched, is not taken for
    // success.
    int status = -1;
    if (posix_spawnp(&pid, "sqlite3", nullptr, nullptr, const_cast<char**>(argv), environ) == 0)
      waitpid(pid, &status, 0);
    // Zero means a normal exit with code 0. It tells that the statement ran, not that it matched a
    // row.
    changed_ = status == 0;
  }
  std::filesystem::path file() const { return folder_ / "PENDATA.MDB"; }
  bool changed() const { return changed_; }

 private:
  pc::testing::TempFolder folder_;
  bool changed_ = false;
};

// The database is a plain file path for QVRPData2 but an ODBC connection string for QVRPADO2.
std::shared_ptr<PCData> openData(const std::string& progId, const std::string& database) {
  std::shared_ptr<PCData> link = registry().createAs<PCData>(progId);
  link->setPassword("");
  link->setPensionDatabase(database);
  return link;
}

std::string odbcConnection(const std::filesystem::path& file) {
  // NoCreat stops the driver from creating an empty database when the file is missing.
  return "Driver=SQLite3;Database=" + file.string() + ";NoCreat=1";
}

class PCalcComponent : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running.
    ASSERT_TRUE(std::filesystem::exists(sampleData())) << sampleData() << " is built with the tests";
  }
};

// Stays outside the fixture, so it needs no sample data.
TEST(PCalcComponentUnbound, TheEngineCreatedByProgIdStartsUnbound) {
  const auto engine = createEngine();
  EXPECT_EQ(engine->EngineVersion(), "2.2.0");
  EXPECT_EQ(engine->MinimumPensionDataVersion(), 51);
  EXPECT_EQ(engine->getProperty("MinimumPensionDataVersion"), Variant(int16_t{51}));
  EXPECT_EQ(raisedBy([&] { engine->GetNewDataInput(); }).number, err::ObjectNotSet);
}

TEST_F(PCalcComponent, BindsToTheSampleDataThroughEitherComponent) {
  struct LinkCase {
    const char* progId;
    std::string database;
    const char* engineVersion;
  };
  const LinkCase cases[] = {
      {"QVRPData2.PCData", sampleData().string(), "2.2.0 - DAO 2.0.7"},
      {"QVRPADO2.PCData", odbcConnection(sampleData()), "2.2.0 - ADO 2.0.7"},
  };
  for (const auto& c : cases) {
    const auto engine = createEngine();
    // Set before binding; it is the third part of the release key expected below.
    engine->setDataEntryVersion("5.0.0");
    engine->setPCDataLink(openData(c.progId, c.database));
    EXPECT_EQ(engine->EngineVersion(), c.engineVersion) << c.progId;
    EXPECT_EQ(engine->MinimumPensionDataVersion(), 51);
    const std::string dataVersion = engine->PensionDataVersion();
    EXPECT_FALSE(dataVersion.empty());
    // A front-end version the shipped map does not list makes the
    // combination a mixed one.
    EXPECT_EQ(engine->Release(), "Mixed " + releaseKey(c.engineVersion, dataVersion, "5.0.0"));
    EXPECT_NE(engine->GetNewDataInput(), nullptr);
    EXPECT_EQ(engine->Object("Expected")->getProperty("CalcType"), Variant(int32_t{0}));
    const std::string grades = engine->GradeListForUser();
    EXPECT_EQ(grades.back(), '\0');
    // The s suffix keeps the NUL, giving 8 characters, so only an entry that ends in "Outside"
    // matches, not one that merely contains it.
    EXPECT_EQ(grades.find("Outside\0"s), std::string::npos);
    engine->ReleaseObjects();
    // A second release must be harmless.
    engine->ReleaseObjects();
  }
}

TEST_F(PCalcComponent, SampleDataOlderThanTheMinimumAreRefused) {
  // 50.9 lies just under the minimum of 51; a check that rounded it to a whole number would let it
  // through.
  const ChangedSampleData old("UPDATE ModelParameter SET ParmValue = '50.9' WHERE ParmName = 'VERSION'");
  if (!old.changed()) GTEST_SKIP() << "sqlite3 could not change the copy";
  const auto engine = createEngine();
  const Raised e = raisedBy([&] {
    engine->setPCDataLink(openData("QVRPADO2.PCData", odbcConnection(old.file())));
  });
  EXPECT_EQ(e.number, 930);
  EXPECT_TRUE(e.description.ends_with(
      " - Checking pension data version (which is 50.9) exceeds minimum - In initialise routine"))
      << e.description;
  // The refused link must not stay bound, so calculating fails as on an unbound engine.
  EXPECT_EQ(raisedBy([&] { engine->Calculate(); }).number, err::ObjectNotSet);
}

TEST_F(PCalcComponent, SampleDataWithoutMAXAGEFailTheBindingWith601) {
  const ChangedSampleData noMaxAge("DELETE FROM ModelParameter WHERE ParmName = 'MAXAGE'");
  if (!noMaxAge.changed()) GTEST_SKIP() << "sqlite3 could not change the copy";
  // Created outside the lambda because the same engine is bound again after the failure.
  const auto engine = createEngine();
  const Raised e = raisedBy(
      [&] { engine->setPCDataLink(openData("QVRPData2.PCData", noMaxAge.file().string())); });
  EXPECT_EQ(e.number, 601);
  EXPECT_TRUE(e.description.ends_with(" - Setting old DataInput to Nothing - In initialise routine"))
      << e.description;
  // Bound again to complete data, the same engine works.
  engine->setPCDataLink(openData("QVRPData2.PCData", sampleData().string()));
  EXPECT_NE(engine->GetNewDataInput(), nullptr);
}

}  // namespace
}  // namespace pc::engine
