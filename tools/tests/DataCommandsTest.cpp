// `pcprobe params` and `pcprobe data` over the sample pension data in the
// program folder, through either data component.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/tests/support/FileText.h"
#include "engine/modelparms/clsModelParms.h"
#include "tools/pcprobe/ProgramFolder.h"
#include "tools/tests/ProbeTestSupport.h"

namespace pc::probe {
namespace {

// Runs the probe's data commands and checks their printed form, their errors and where failures
// are logged. onBoth() sends one command through two data components reading the same database
// file, so that the tests can demand identical output, and lines() splits that output for checks
// by position. The fixture stops a test early when the sample database is absent. Expected values
// are mostly not spelled out: the tests rely on agreement between components and on the shape of
// the lines.
std::string sampleData() { return (programFolder() / "PENDATA.MDB").string(); }

// The same command through the SQLite and the ODBC component.
std::pair<Outcome, Outcome> onBoth(const std::vector<std::string>& command) {
  // No --link or --data here: this side uses the probe's defaults, while the other names its
  // component and database.
  std::vector<std::string> sqlite = {"--today", "2010-06-15"};
  std::vector<std::string> odbc = {"--today", "2010-06-15", "--link", "QVRPADO2.PCData", "--data",
                                   "Driver=SQLite3;Database=" + sampleData() + ";NoCreat=1"};
  // The options stay in front of the command word, whose own arguments run to the end of the line.
  sqlite.insert(sqlite.end(), command.begin(), command.end());
  odbc.insert(odbc.end(), command.begin(), command.end());
  return {probe(sqlite), probe(odbc)};
}

// The last newline adds no empty entry: "a\nb\n" gives two lines, and empty text gives none, so
// size() counts printed lines.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

class DataCommands : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so a missing database shows as this
  // one message.
  void SetUp() override { ASSERT_TRUE(std::filesystem::exists(sampleData())) << sampleData(); }
};

TEST_F(DataCommands, ParamsPrintsEveryParameterInDeclarationOrder) {
  const auto [sqlite, odbc] = onBoth({"params"});
  ASSERT_EQ(sqlite.exitCode, 0) << sqlite.err;
  EXPECT_EQ(sqlite.out, odbc.out);
  const auto printed = lines(sqlite.out);
  // The expected names and their order come from the engine's own property table, so a parameter
  // added there is expected here without a change to the test.
  const auto& entries = engine::clsModelParms::properties().entries();
  // Has to be fatal: the loop below indexes printed by the size of entries.
  ASSERT_EQ(printed.size(), entries.size());
  for (size_t i = 0; i < entries.size(); ++i)
    EXPECT_TRUE(printed[i].starts_with(std::string(entries[i].name) + "=")) << printed[i];
  EXPECT_NE(sqlite.out.find("\nCMCPSDI1DATE=1985-12-31\n"), std::string::npos);
  EXPECT_EQ(sqlite.out.find("\nVERSION=<unset>\n"), std::string::npos);
}

TEST_F(DataCommands, EveryMemberAnswersAlikeOnBothComponents) {
  const std::vector<std::vector<std::string>> commands = {
      {"data", "CheckGrade", "Deputy"},
      {"data", "GradeList"},
      {"data", "GetMPSAccrualRate", "1990-01-01", "True"},
      {"data", "GetBCSSSAccrualRate", "1995-01-01"},
      {"data", "GetBCSSSIncreases", "2005"},
      {"data", "GetBCSSSIncreasePIF5", "2000"},
      {"data", "GetBCSSSIncreasePIF6", "2000"},
      {"data", "GetBCSSSRedundEnhance", "50", "1990-01-01"},
      {"data", "GetCourtInterestRate", "2005-01-01", "2009-12-31", "2"},
      {"data", "GetEarnings", "2008-06-01", "Face Worker"},
      {"data", "GetExpectedDateOfLeaving", "1950-06-15"},
      {"data", "GetSERPSLEL", "2005-06-01"},
      {"data", "GetNormalRetirementDate", "1940-02-29", "2"},
      {"data", "GetSERPSAccrual", "40"},
      {"data", "GetStatePension", "2005-06-01"},
      {"data", "LifeExpectancy", "55.25", "-1", "4"},
      {"data", "OutputDefinition", "True", "4"},
      {"data", "SetupOutputObject"},
      {"data", "LoadDeferIncrease", "2009"},
      {"data", "LoadMPSPaymentIncrease", "2009-06-01"},
      {"data", "LoadMPSAdditionalIncrease", "2009-06-01"},
      {"data", "LoadSERPSRF", "2009"},
      {"data", "LoadBCSSSExtraPIF", "2009-06-01"},
      {"data", "LoadMPSExtraDeferIncrease", "2009-06-01"},
      {"data", "LoadCMCPSPaymentIncrease", "2009-06-01"},
  };
  // EXPECT rather than ASSERT lets the remaining commands run after one differs; command[1], the
  // member's name, tells which.
  for (const auto& command : commands) {
    const auto [sqlite, odbc] = onBoth(command);
    // The exit codes need only agree, not be 0.
    EXPECT_EQ(sqlite.exitCode, odbc.exitCode) << command[1];
    EXPECT_EQ(sqlite.out, odbc.out) << command[1];
    // Without this, two components failing alike with nothing printed would count as agreement.
    EXPECT_FALSE(sqlite.out.empty()) << command[1] << ": " << sqlite.err;
  }
}

TEST_F(DataCommands, OutputParametersFollowTheResult) {
  const Outcome o = probe({"data", "GetBCSSSIncreases", "2005"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  const auto printed = lines(o.out);
  // One line for the result and three for the output parameters; fatal because the lines are then
  // read by index.
  ASSERT_EQ(printed.size(), 4u);
  EXPECT_TRUE(printed[0].starts_with("GetBCSSSIncreases=True"));
  EXPECT_TRUE(printed[1].starts_with("NPIx="));
  EXPECT_TRUE(printed[2].starts_with("MCIx="));
  EXPECT_TRUE(printed[3].starts_with("MSIx="));

  const auto interest = lines(probe({"data", "GetCourtInterestRate", "2005-01-01", "2006-01-01"}).out);
  ASSERT_EQ(interest.size(), 2u);
  EXPECT_TRUE(interest[1].starts_with("PeriodText=")) << interest[1];
}

TEST_F(DataCommands, ArraysPrintOneRowALine) {
  const auto printed = lines(probe({"data", "LoadSERPSRF", "2009"}).out);
  ASSERT_GE(printed.size(), 2u);
  // The last line is IndexOffset, not a row, so the loop stops one short. Writing i + 1 on the
  // left avoids subtracting from an unsigned size.
  for (size_t i = 0; i + 1 < printed.size(); ++i) {
    const std::string prefix = "[" + std::to_string(i) + "]=";
    ASSERT_TRUE(printed[i].starts_with(prefix)) << printed[i];
    // Three bars mean four fields in a row.
    EXPECT_EQ(std::count(printed[i].begin(), printed[i].end(), '|'), 3) << printed[i];
  }
  EXPECT_TRUE(printed.back().starts_with("IndexOffset=")) << printed.back();

  const auto definition = lines(probe({"data", "OutputDefinition", "False", "1"}).out);
  ASSERT_FALSE(definition.empty());
  EXPECT_TRUE(definition[0].starts_with("[0]="));
  EXPECT_TRUE(definition[0].ends_with("|False")) << definition[0];
}

TEST_F(DataCommands, GradeListShowsItsNulCharacters) {
  const Outcome o = probe({"data", "GradeList"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_TRUE(o.out.starts_with("GradeList=")) << o.out;
  // The text ends in a backslash and the digit 0, not in a NUL byte.
  EXPECT_TRUE(o.out.ends_with("\\0\n")) << o.out;
}

TEST_F(DataCommands, BadUsageAndFailures) {
  // No member, an unknown member, too few arguments and one too many: each is a usage error, exit
  // code 2. The first list spells out its type because the compiler cannot deduce it from the bare
  // braces.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"data"}, {"data", "NoSuchMember"}, {"data", "GetEarnings", "2008-01-01"},
        {"data", "LifeExpectancy", "55", "-1", "4", "extra"}}) {
    const Outcome o = probe(args);
    EXPECT_EQ(o.exitCode, 2) << args.back();
    EXPECT_EQ(o.out, "");
  }
  // The argument count is right, so this gets past the usage check and fails on the value instead,
  // with exit code 1.
  const Outcome badDate = probe({"data", "GetEarnings", "someday", "Deputy"});
  EXPECT_EQ(badDate.exitCode, 1);
  EXPECT_TRUE(badDate.err.starts_with("error 13: ")) << badDate.err;

  const auto missing = (programFolder() / "NO-SUCH-PENDATA.MDB").string();
  const Outcome noFile = probe({"--data", missing, "--password", "pr0be-secret", "params"});
  EXPECT_EQ(noFile.exitCode, 1);
  EXPECT_EQ(noFile.out, "");
  EXPECT_TRUE(noFile.err.starts_with("error 3024: ")) << noFile.err;
  // The password given on the command line must not be repeated in the error text.
  EXPECT_EQ(noFile.err.find("pr0be-secret"), std::string::npos);
  // A failed open must not leave a new, empty database behind under the missing name.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// A component logs beside its own file, and a test run must leave the
// program folder as the build made it: under test the log goes to the
// run's own folder.
TEST_F(DataCommands, AFailureUnderTestIsLoggedOutsideTheProgramFolder) {
  const auto programLog = programFolder() / "QVRPData2_Error.log";
  std::error_code ec;
  // With an error code, file_size does not throw for a missing file but returns the largest
  // uintmax_t. A log absent both before and after therefore compares equal, while one newly
  // created or grown does not.
  const auto sizeBefore = std::filesystem::file_size(programLog, ec);
  const auto missing = (programFolder() / "NO-SUCH-PENDATA.MDB").string();
  ASSERT_EQ(probe({"--data", missing, "params"}).exitCode, 1);

  const char* runLogs = std::getenv("PCALC_LOG_DIR");
  // Fatal because building a path from a null pointer below would be undefined behaviour; the test
  // needs PCALC_LOG_DIR set in its environment.
  ASSERT_NE(runLogs, nullptr);
  const std::string logged =
      pc::testing::fileText(std::filesystem::path(runLogs) / "QVRPData2_Error.log");
  // The missing file's name shows that this kind of failure reached the log in the run's folder;
  // the size check after it shows that the program folder's log was left alone.
  EXPECT_NE(logged.find("NO-SUCH-PENDATA.MDB"), std::string::npos) << logged;
  EXPECT_EQ(std::filesystem::file_size(programLog, ec), sizeBefore);
}

}  // namespace
}  // namespace pc::probe
