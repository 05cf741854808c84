// The built pcprobe run as a shell runs it: its output, exit codes and
// error lines are what scripts and integration tests read.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/tests/support/FileText.h"
#include "common/tests/support/TempFolder.h"
#include "tools/pcprobe/ProgramFolder.h"
#include "tools/tests/ProbeTestSupport.h"

namespace {

namespace fs = std::filesystem;

using pc::probe::Outcome;

// Wraps the text in single quotes so that the shell passes it on unchanged as one word. A quote
// inside closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
// Empty text gives '', which still counts as an argument.
std::string quoted(const std::string& text) {
  std::string q = "'";
  for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Each probe() call builds one shell command, reads its standard output through a pipe and its
// standard error from a file in the scratch folder. The calls share that file, so they must run
// one after another.
class PcprobeBinary : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(scratch_ / "emptyhome"); }

  // Runs the probe with `env` (NAME=VALUE ...) in front of it.
  Outcome probe(const std::vector<std::string>& args,
                const std::vector<std::string>& env = {}) const {
    const fs::path errFile = scratch_ / "stderr.txt";
    std::string command;
    // Added unquoted, because the shell sees an assignment only when the name and the equals sign
    // are bare. A value with spaces or other special characters must arrive already quoted, as
    // emptyHome() does.
    for (const auto& e : env) command += e + ' ';
    command += quoted(PC_PROBE_BINARY);
    for (const auto& a : args) command += ' ' + quoted(a);
    command += " 2>" + quoted(errFile.string());

    // No process exits with -1, so a pipe that cannot be opened, or a shell ended by a signal,
    // fails the exit code checks.
    Outcome o{-1, {}, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return o;
    char buf[4096];
    // Reads to the end before pclose, so the probe is not left writing to a closed pipe. Appending
    // by count keeps zero bytes. pclose then waits for the command, so the error file is complete
    // when it is read.
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) o.out.append(buf, n);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) o.exitCode = WEXITSTATUS(status);
    o.err = pc::testing::fileText(errFile);
    return o;
  }

  // A program folder without any component in it.
  std::string emptyHome() const { return "PCALC_HOME=" + quoted((scratch_ / "emptyhome").string()); }

  pc::testing::TempFolder scratch_;
};

TEST_F(PcprobeBinary, UtilPrintsTheHelpersFigures) {
  // 0.125 lies halfway and goes to the even digit, 0.12. On 30 June, 181 of the 365 days of 2001
  // are gone: 0.4959. Periods that do not meet give 0, with both overlap dates at the later start.
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"util", "DecimalAgeAtDate", "1950-06-15", "2010-06-14", "3"}, "DecimalAgeAtDate=59.997\n"},
      {{"util", "PeriodBetween", "2000-01-01", "2000-12-31", "3"}, "PeriodBetween=1\n"},
      {{"util", "PeriodGoneProportion", "2001-06-30"}, "PeriodGoneProportion=0.4959\n"},
      {{"util", "RoundTo", "0.125", "2"}, "RoundTo=0.12\n"},
      {{"--today", "2024-01-31", "util", "TaxYearEndBefore", "2001-04-06"},
       "TaxYearEndBefore=2001-04-05\n"},
      {{"util", "PeriodOverlap", "2000-01-01", "2000-12-31", "2001-01-01", "2002-01-01"},
       "PeriodOverlap=0\nOverlapStart=2001-01-01\nOverlapEnd=2001-01-01\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = probe(c.args);
    EXPECT_EQ(o.exitCode, 0) << c.out << o.err;
    EXPECT_EQ(o.out, c.out);
    EXPECT_EQ(o.err, "");
  }
}

TEST_F(PcprobeBinary, ABadDateIsANumberedErrorOnStandardError) {
  const Outcome o = probe({"util", "DecimalYears", "2000-01-01", "2000-13-01"});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err,
            "error 13: Type mismatch: ToDate \"2000-13-01\" is not a date (yyyy-mm-dd) [pcprobe]\n");
}

TEST_F(PcprobeBinary, BadUsageExitsTwo) {
  // The first element names its type because the loop deduces the list's element type from it;
  // bare braces would give nothing to deduce. The last row is one date short.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"nonsense"}, {"--colour", "util"},
        {"util", "DecimalYears", "2000-01-01"}}) {
    const Outcome o = probe(args);
    EXPECT_EQ(o.exitCode, 2) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("usage: pcprobe"), std::string::npos) << o.err;
  }
}

// Without the components, the commands that need them say so with the
// registry's error, never with output of their own.
TEST_F(PcprobeBinary, ComponentCommandsFailWithTheRegistrysErrorWhenComponentsAreAbsent) {
  const struct {
    std::vector<std::string> args;
    std::string progId;
  } cases[] = {
      {{"version"}, "QVRPCalc25.PCalc"},
      {{"case", "claimant.case", "--calculate", "--get", "Expected.DoL"}, "QVRPCalc25.PCalc"},
      {{"params"}, "QVRPData2.PCData"},
      {{"--link", "QVRPADO2.PCData", "data", "LifeExpectancy", "55.25", "-1", "4"},
       "QVRPADO2.PCData"},
  };
  for (const auto& c : cases) {
    const Outcome o = probe(c.args, {emptyHome()});
    EXPECT_EQ(o.exitCode, 1) << c.progId << ": " << o.err;
    EXPECT_EQ(o.out, "") << c.progId;
    // rfind from position 0 tests for a prefix, so the registry's own wording after the ProgID can
    // vary.
    EXPECT_EQ(o.err.rfind("error 429: Component can't create object - " + c.progId + ": ", 0), 0u)
        << o.err;
    EXPECT_NE(o.err.find(" [ComponentRegistry]\n"), std::string::npos) << o.err;
  }
}

TEST_F(PcprobeBinary, ThePasswordFromTheEnvironmentIsNeverPrinted) {
  // The password doubles as part of the component name, which error 429 quotes, so an unmasked
  // message would show it.
  const Outcome o =
      probe({"--link", "hunter2.PCData", "params"}, {"PCPROBE_PASSWORD=hunter2", emptyHome()});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.err.find("hunter2"), std::string::npos) << o.err;
}

// The ODBC component through the driver as a shell runs it: in the
// sanitizer build a leak at exit would change the exit code.
TEST_F(PcprobeBinary, TheOdbcComponentOpensOrRefusesAndExitsCleanly) {
  // The probe's own program folder, whether or not $PCALC_HOME is set.
  const std::string sample = (pc::probe::programFolder() / "PENDATA.MDB").string();
  // The connection string holds a semicolon, which would end the shell command if probe() did not
  // quote each argument. The leading newline in the expected text puts Version at the start of a
  // later line.
  const Outcome opened =
      probe({"--link", "QVRPADO2.PCData", "--data", "Driver=SQLite3;Database=" + sample, "version"});
  EXPECT_EQ(opened.exitCode, 0) << opened.err;
  EXPECT_NE(opened.out.find("\nVersion=ADO "), std::string::npos) << opened.out;

  const Outcome refused = probe({"--link", "QVRPADO2.PCData", "--data", "Driver=SQLite3", "version"});
  EXPECT_EQ(refused.exitCode, 1) << refused.err;
  EXPECT_EQ(refused.err.rfind("error 3024: ", 0), 0u) << refused.err;
  EXPECT_EQ(refused.out, "");
}

}  // namespace
