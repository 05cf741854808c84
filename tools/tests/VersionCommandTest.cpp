// `pcprobe version` through a real engine bound to either data component
// over the sample pension data in the program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/Text.h"
#include "tools/pcprobe/ProgramFolder.h"
#include "tools/tests/ProbeTestSupport.h"

namespace pc::probe {
namespace {

std::string sampleData() { return (programFolder() / "PENDATA.MDB").string(); }

TEST(VersionCommand, PrintsTheVersionsOfAnEngineBoundToEitherComponent) {
  ASSERT_TRUE(std::filesystem::exists(sampleData()));
  const struct {
    std::vector<std::string> args;
    std::string component;
  } cases[] = {
      {{"version"}, "DAO 2.0.7"},
      {{"--link", "QVRPADO2.PCData", "--data",
        "Driver=SQLite3;Database=" + sampleData() + ";NoCreat=1", "version"},
       "ADO 2.0.7"},
  };
  for (const auto& c : cases) {
    const Outcome o = probe(c.args);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    std::istringstream lines(o.out);
    std::vector<std::string> names, values;
    for (std::string line; std::getline(lines, line);) {
      const auto eq = line.find('=');
      names.push_back(line.substr(0, eq));
      values.push_back(line.substr(eq + 1));
    }
    ASSERT_EQ(names, (std::vector<std::string>{"EngineVersion", "PensionDataVersion",
                                               "MinimumPensionDataVersion", "Release",
                                               "Version"}));
    EXPECT_EQ(values[0], "2.2.0 - " + c.component);
    EXPECT_FALSE(values[1].empty());
    EXPECT_EQ(values[2], "51");
    // Read alone, without a program's version, the engine and the data make
    // up the shipped release.
    EXPECT_EQ(values[3], "Release 2026.12 (sample data) (" + text::upper(values[0] + "/" + values[1]) + ")");
    EXPECT_EQ(values[4], c.component);
  }
}

TEST(VersionCommand, AMissingDatabaseIsTheComponentsNumberedError) {
  const Outcome o = probe({"--data", "/nonexistent/PENDATA.MDB", "version"});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_TRUE(o.err.starts_with("error ")) << o.err;
}

}  // namespace
}  // namespace pc::probe
