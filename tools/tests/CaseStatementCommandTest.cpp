// `pcprobe case FILE ... --statement rtf|rtftabs|html OUTFILE [--detailed]`
// and `--get Output.NAME`: the statement of realistic cases saved through
// the built probe, with the sample pension data's wording, and opened by
// the statement's real readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/tests/support/DocumentReaders.h"
#include "common/tests/support/FileText.h"
#include "common/tests/support/RunProgram.h"
#include "common/tests/support/TempFolder.h"
#include "common/core/Text.h"
#include "engine/output/clsOutput.h"
#include "tools/pcprobe/ProgramFolder.h"
#include "tools/tests/ProbeTestSupport.h"

namespace pc::probe {
namespace {

namespace fs = std::filesystem;

// The sample cases that validate clean.
const std::vector<std::string> kCleanCases = {"mps-live",   "mps-deceased", "bcsss-live",
                                              "cmcps-live", "small-mine",   "contractor"};

// A claimant's name that is markup in every format the statement takes.
constexpr const char* kMarkupName = "<b>O'Brien & \"Co\" | {\\b}";

struct Format {
  const char* name;
  const char* extension;
};
const std::vector<Format> kFormats = {{"rtf", ".rtf"}, {"rtftabs", ".tabs.rtf"}, {"html", ".htm"}};

bool pureAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The claimant's name a case file gives.
std::string claimantOf(const fs::path& caseFile) {
  std::ifstream in(caseFile);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("ClaimantName=")) return line.substr(13);
  return {};
}

// The value of `name` in the probe's NAME=VALUE lines.
std::string printed(const std::string& out, const std::string& name) {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(name + "=")) return line.substr(name.size() + 1);
  return "<not printed: " + name + ">";
}

class CaseStatementCommand : public ::testing::Test {
 protected:
  // A copy of a sample case with its claimant's name changed.
  fs::path renamed(const std::string& caseName, const std::string& claimant) {
    std::ifstream in(engineCases() / (caseName + ".case"));
    std::ostringstream text;
    for (std::string line; std::getline(in, line);)
      text << (line.starts_with("ClaimantName=") ? "ClaimantName=" + claimant : line) << '\n';
    const fs::path file = folder_ / (caseName + "-renamed.case");
    pc::testing::writeFile(file, text.str());
    return file;
  }

  // A copy of the sample pension data without the statement lines whose
  // flags name a value the statement does not have yet (such a line fails
  // the statement): the sample wording as far as it can be written today.
  fs::path sampleDataWithKnownFlags() {
    const fs::path copy = folder_ / "PENDATA.MDB";
    fs::copy_file(programFolder() / "PENDATA.MDB", copy);
    std::set<std::string, text::LessNoCase> known;
    for (const auto& value : engine::clsOutput::valueNames())
      if (value.flag) known.emplace(value.name);
    const auto flags = pc::testing::runProgram(
        {"sqlite3", copy.string(), "SELECT DISTINCT Flags FROM OutputLine WHERE Flags IS NOT NULL"},
        folder_.path());
    EXPECT_EQ(flags.exitCode, 0) << flags.err;
    std::istringstream lines(flags.out);
    for (std::string line; std::getline(lines, line);) {
      bool allKnown = true;
      std::istringstream names(line);
      for (std::string name; std::getline(names, name, '|');)
        allKnown = allKnown && known.contains(std::string(text::trim(name)));
      if (allKnown) continue;
      const auto removed = pc::testing::runProgram(
          {"sqlite3", copy.string(), "DELETE FROM OutputLine WHERE Flags = '" + line + "'"},
          folder_.path());
      EXPECT_EQ(removed.exitCode, 0) << removed.err;
    }
    return copy;
  }

  // The built probe on a case, as a shell runs it (with the sample data, or
  // `data_` once set).
  pc::testing::ProgramRun probeCase(const fs::path& caseFile, std::vector<std::string> args) {
    std::vector<std::string> all = {PC_PROBE_BINARY, "--today", "2024-06-01"};
    if (!data_.empty()) all.insert(all.end(), {"--data", data_.string()});
    all.insert(all.end(), {"case", caseFile.string()});
    all.insert(all.end(), args.begin(), args.end());
    return pc::testing::runProgram(all, folder_.path());
  }

  // One statement of every case, level and format, saved through the probe
  // after `step` (--validate or --calculate); each is checked as it is
  // saved and its RTF files are kept for LibreOffice.
  struct Saved {
    fs::path file;
    fs::path caseFile;
    std::string claimant;
  };
  std::vector<Saved> saveAll(const std::string& step) {
    std::vector<Saved> saved;
    std::vector<fs::path> cases;
    for (const auto& name : kCleanCases) cases.push_back(engineCases() / (name + ".case"));
    cases.push_back(renamed("mps-live", kMarkupName));
    for (const fs::path& caseFile : cases) {
      for (const bool detailed : {false, true}) {
        for (const Format& format : kFormats) {
          const std::string stem = caseFile.stem().string() + (detailed ? "-detailed" : "-summary");
          const fs::path out = folder_ / (stem + format.extension);
          SCOPED_TRACE(out.filename().string());
          std::vector<std::string> args = {step, "--statement", format.name, out.string()};
          if (detailed) args.push_back("--detailed");
          const auto run = probeCase(caseFile, args);
          EXPECT_EQ(run.exitCode, 0) << run.err;
          EXPECT_TRUE(run.out.ends_with("\nSaveOutputToFile=True\n")) << run.out;
          checkStandardError(run.err);
          const std::string bytes = pc::testing::fileText(out);
          if (format.extension == std::string(".htm")) {
            const auto lint = pc::testing::xmllintHtml(out, folder_.path());
            EXPECT_EQ(lint.out + lint.err, "");
          } else {
            EXPECT_TRUE(pureAscii(bytes));
          }
          saved.push_back({out, caseFile, claimantOf(caseFile)});
        }
      }
    }
    return saved;
  }

  // What the statements' own errors may leave on standard error: nothing,
  // once every value the wording names is built.
  std::function<void(const std::string&)> checkStandardError = [](const std::string& err) {
    EXPECT_EQ(err, "");
  };

  // LibreOffice's text of every saved RTF file, by file.
  std::map<fs::path, std::string> rtfTexts(const std::vector<Saved>& saved) {
    std::vector<fs::path> rtf;
    for (const Saved& s : saved)
      if (s.file.extension() == ".rtf") rtf.push_back(s.file);
    const auto texts = pc::testing::libreOfficeText(rtf, folder_.path());
    std::map<fs::path, std::string> byFile;
    for (size_t i = 0; i < rtf.size(); ++i) byFile[rtf[i]] = texts[i];
    return byFile;
  }

  pc::testing::TempFolder folder_;
  fs::path data_;
};

TEST_F(CaseStatementCommand, ReadsTheStatementsValuesByName) {
  const Outcome o = probe({"--today", "2024-06-01", "case", (engineCases() / "mps-live.case").string(),
                           "--validate", "--get", "Output.PageHeader", "--get", "Output.Title1"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.out,
            "ValidationResult=1\nValidateMsg=\nValidateWarning=\nWarnings=\n"
            "Output.PageHeader=ZORIQ - Calculation of Pension Loss for MPS Member at 01 May 2024\n"
            "Output.Title1=Name: Arthur Pitt||Reference: SOL/2024/0001\n");
}

TEST_F(CaseStatementCommand, BadStatementArgumentsAreUsageErrors) {
  const std::string file = (engineCases() / "mps-live.case").string();
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"case", file, "--statement", "pdf", "out.pdf"},
           {"case", file, "--statement", "rtf"},
           {"case", file, "--detailed"}}) {
    const Outcome o = probe(args);
    EXPECT_EQ(o.exitCode, 2) << o.err;
    EXPECT_NE(o.err.find("--statement rtf|rtftabs|html OUTFILE [--detailed]"), std::string::npos)
        << o.err;
  }
}

TEST_F(CaseStatementCommand, ASaveThatFailsIsTheEnginesNumberedError) {
  const auto run = probeCase(engineCases() / "mps-live.case",
                             {"--validate", "--statement", "html", folder_.path().string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.starts_with("error 75: ")) << run.err;
  EXPECT_NE(run.err.find("Opening output file"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("[PCalc:SaveOutputToFile"), std::string::npos) << run.err;
}

// Until every value the wording names is built, statements are written
// with the lines that can be, and a tag may give "Unknown tag": the
// messages of those, and only those, reach standard error; the documents open
// cleanly in their readers.
TEST_F(CaseStatementCommand, StatementsOfValidatedCasesOpenInTheirReaders) {
  data_ = sampleDataWithKnownFlags();
  // The box that tells of a tag naming no value: its title line, then the
  // error naming the value.
  checkStandardError = [](const std::string& err) {
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
      const bool unknownTag =
          line.empty() || line == "QVRPCalc Error: An error has occurred:" ||
          line.find("(438): Object doesn't support this property or method - Retrieving property ") !=
              std::string::npos;
      EXPECT_TRUE(unknownTag) << line;
    }
  };
  const auto saved = saveAll("--validate");
  if (!pc::testing::onPath("soffice")) GTEST_SKIP() << pc::testing::kNoLibreOffice;
  const auto texts = rtfTexts(saved);
  for (const Saved& s : saved) {
    if (s.file.extension() != ".rtf") continue;
    SCOPED_TRACE(s.file.filename().string());
    const std::string& text = texts.at(s.file);
    EXPECT_NE(text.find("Statement of Pension Loss"), std::string::npos) << text;
    EXPECT_NE(text.find(s.claimant), std::string::npos) << text;
  }
}

// The calculated statements carry the claimant and the five totals as the
// value object gives them, and nothing reaches standard error.
TEST_F(CaseStatementCommand, CalculatedStatementsCarryTheClaimantAndTheTotals) {
  const auto saved = saveAll("--calculate");
  const std::vector<std::string> totals = {"PASTLOSS", "PASTLOSSSPOUSE", "FUTURELOSS",
                                           "TOTALLOSS", "TOTALLOSSA"};
  if (!pc::testing::onPath("soffice")) GTEST_SKIP() << pc::testing::kNoLibreOffice;
  const auto texts = rtfTexts(saved);
  for (const Saved& s : saved) {
    if (s.file.extension() != ".rtf") continue;
    SCOPED_TRACE(s.file.filename().string());
    std::vector<std::string> gets = {"--calculate"};
    for (const auto& total : totals) {
      gets.push_back("--get");
      gets.push_back("Output." + total);
    }
    const auto values = probeCase(s.caseFile, gets);
    ASSERT_EQ(values.exitCode, 0) << values.err;
    const std::string& text = texts.at(s.file);
    EXPECT_NE(text.find(s.claimant), std::string::npos) << text;
    for (const auto& total : totals)
      EXPECT_NE(text.find(printed(values.out, "Output." + total)), std::string::npos)
          << total << " in\n" << text;
  }
}

}  // namespace
}  // namespace pc::probe
