// Case files loaded into the record by name, as the probe loads them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/core/Error.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "engine/api/CaseFile.h"
#include "engine/input/clsInput.h"
#include "engine/tests/clsInputTestSupport.h"

namespace pc::engine {
namespace {

using namespace testing;
using pc::testing::errorRaisedBy;

// Text made of Property=Value lines is loaded into a clsInput, and the tests check the members it
// sets and the errors it raises. loadError feeds the text to loadCase under the fixed name
// case.txt, which is why that name appears in the expected messages, and hands back the raised
// error or nothing. The file tests go through loadCaseFile instead, with real files in a temporary
// folder. Malformed lines and oversized files leave the record untouched, while a refused property
// stops the load with the earlier lines already written.
std::optional<Error> loadError(const std::string& text, clsInput& record) {
  std::istringstream in(text);
  return errorRaisedBy([&] { loadCase(in, record, "case.txt"); });
}

TEST(clsInputCaseFile, LoadsEveryLineByName) {
  clsInput record = recordWithLists();
  // Line endings are mixed on purpose, and no carriage return may end up in ClaimantName. Names
  // match in any case, and only the first equals sign splits a line, so ClaimantExtra keeps its
  // second one. Slashed dates are read day first: 04/01/2009 is 4 January.
  const std::string text =
      "# a live MPS case\r\n"
      "ClaimantName = Joe Bloggs\r\n"
      "\r\n"
      "   # indented remark\n"
      "claimantextra=12 Pit Lane = Barnsley\n"
      "DoB=1950-06-15\n"
      "DOC=04/01/2009\n"
      "SpDoB=Null\n"
      "DoMLW=null\n"
      "MMPS=True\n"
      "LC=0\n"
      "ImpC=2.5\n"
      "Married=1\n"
      "LEAdj=-1\n"
      "Grade= deputy\n"
      "OgdenVersion=6\n";
  ASSERT_FALSE(loadError(text, record));

  EXPECT_EQ(record.ClaimantName(), "Joe Bloggs");
  EXPECT_EQ(record.ClaimantExtra(), "12 Pit Lane = Barnsley");
  EXPECT_EQ(record.DoB(), date(1950, 6, 15));
  EXPECT_EQ(record.DoC(), date(2009, 1, 4));
  EXPECT_TRUE(record.SpDoB().isNull());
  EXPECT_TRUE(record.DoMLWGiven());
  EXPECT_TRUE(record.MMPS());
  EXPECT_FALSE(record.LC());
  // A 0 in the file is still a given value, so LC reads false yet carries its mark.
  EXPECT_TRUE(record.LCGiven());
  EXPECT_EQ(record.ImpC(), 2.5);
  EXPECT_EQ(record.Married(), PC_MarriedYes);
  EXPECT_EQ(record.LEAdj(), -1);
  EXPECT_EQ(record.Grade(), "deputy");
  EXPECT_EQ(record.OgdenVersion(), "6");
  // What the file does not name stays unset.
  EXPECT_EQ(record.RecoverableQuantum(), -1.0);
  EXPECT_FALSE(record.CSexGiven());
  EXPECT_TRUE(record.DoEM().isNull());
}

// Bad input: the record's own error, named by line and property; the
// rejected value is not kept.
TEST(clsInputCaseFile, BadLinesGiveTheRecordsErrorWithTheirPlace) {
  struct Case {
    std::string line;
    int error;
    std::string place;
    std::string member;
    Variant reads;  // the member afterwards (Empty: not checked)
  };
  // LEAdj shows two stages of refusal: 5 converts but breaks the member's rule (932), whereas
  // 99999 does not fit 16 bits and overflows before the rule runs. Empty text after DoB= is not
  // the word Null, so it is refused as a bad date.
  const Case cases[] = {
      {"Shoesize=9", err::NoSuchMember, " - case.txt line 2: Shoesize", "", {}},
      {"ValidateMsg=none", err::NoSuchMember, " - case.txt line 2: ValidateMsg", "", {}},
      {"DoB=31/02/1950", 910, " - case.txt line 2: DoB", "DoB", Variant::null()},
      {"DoB=", 910, " - case.txt line 2: DoB", "DoB", Variant::null()},
      {"ImpC=2,5.x", err::TypeMismatch, " - case.txt line 2: ImpC", "ImpC", Variant(0.0)},
      {"LastEmp=7", 917, " - case.txt line 2: LastEmp", "LastEmp", Variant(int32_t{0})},
      {"LEAdj=5", 932, " - case.txt line 2: LEAdj", "LEAdj", Variant(int16_t{0})},
      {"LEAdj=99999", err::Overflow, " - case.txt line 2: LEAdj", "LEAdj", Variant(int16_t{0})},
      {"Grade=Nope", 900, " - case.txt line 2: Grade", "Grade", Variant("")},
      {"OgdenVersion=3", 916, " - case.txt line 2: OgdenVersion", "OgdenVersion", Variant("")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The lists are needed here: with empty ones Grade and OgdenVersion would accept Nope and 3.
    clsInput record = recordWithLists();
    const auto raised = loadError("ClaimantName=X\n" + c.line + "\nVORNARef=V1\n", record);
    ASSERT_TRUE(raised);
    EXPECT_EQ(realErrorNumber(raised->number()), c.error);
    EXPECT_TRUE(raised->description().ends_with(c.place)) << raised->description();
    if (!c.member.empty()) {
      EXPECT_EQ(record.getProperty(c.member), c.reads);
    }
    // The load stops at the bad line.
    EXPECT_EQ(record.VORNARef(), "");
  }
}

TEST(clsInputCaseFile, TheEngineErrorKeepsItsFormBeforeThePlace) {
  clsInput record;
  const auto raised = loadError("DoB=1950-02-30\n", record);
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), comErrorNumber(910));
  EXPECT_EQ(raised->description(),
            "0x8004038E(910): An invalid miner's date of birth has been given - case.txt line 1: "
            "DoB");
  EXPECT_EQ(raised->source(), "clsInput:DoB Let->");
}

// A line that is not Property=Value is found before anything is written.
TEST(clsInputCaseFile, AMalformedLineStopsTheLoadBeforeAnyWrite) {
  for (const std::string bad : {"DoB 1950-06-15", "=1950-06-15", "  = x"}) {
    SCOPED_TRACE(bad);
    clsInput record;
    // The blank line counts, so the bad line is the third. ClaimantName stays empty although its
    // line is good, which shows that the form of the lines is checked ahead of the first write.
    const auto raised = loadError("ClaimantName=X\n\n" + bad + "\n", record);
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number(), err::InvalidPropertyValue);
    EXPECT_NE(raised->description().find("case.txt line 3"), std::string::npos);
    EXPECT_EQ(record.ClaimantName(), "");
  }
}

TEST(clsInputCaseFile, LoadsFromAFile) {
  pc::testing::TempFolder folder;
  const std::string path = (folder.path() / "case.txt").string();
  // The unnamed stream is destroyed at the end of the statement, so the file is flushed and closed
  // before it is loaded.
  std::ofstream(path) << "DoC=2009-01-04\nCSex=0\n";
  clsInput record;
  loadCaseFile(path, record);
  EXPECT_EQ(record.DoC(), date(2009, 1, 4));
  EXPECT_EQ(record.CSex(), PC_SexFemale);

  const auto missing = errorRaisedBy([&] { loadCaseFile(path + ".none", record); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->number(), err::FileNotFound);
  EXPECT_NE(missing->description().find("case.txt.none"), std::string::npos);
}

// A byte-order mark starts the file, not its first line; a file past the
// limit is refused before any write.
TEST(clsInputCaseFile, AFileMayStartWithAByteOrderMarkAndIsHeldToTheLimit) {
  pc::testing::TempFolder folder;
  const std::string path = (folder.path() / "case.txt").string();
  // Binary mode keeps each newline one byte on Windows too, so the file's size equals the text's
  // size.
  const auto writeCase = [&](const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  };

  clsInput record;
  // The literal is split because C is a hex digit and would otherwise be read as part of the last
  // escape.
  writeCase("\xEF\xBB\xBF" "CSex=0\n");
  loadCaseFile(path, record);
  EXPECT_EQ(record.CSex(), PC_SexFemale);

  // The first line takes 15 bytes and the closing newline one, so limit - 16 hash signs fill the
  // file exactly. They form a remark, which writes nothing.
  const std::string atLimit = "ClaimantName=X\n" + std::string(kCaseFileLimit - 16, '#') + "\n";
  ASSERT_EQ(atLimit.size(), kCaseFileLimit);
  const struct {
    std::string text;
    int error;
  } cases[] = {
      {atLimit, 0},
      {atLimit + "#", err::InvalidCall},
      // Past the start the mark is a character like any other.
      {"ClaimantName=X\n\xEF\xBB\xBF" "CSex=0\n", err::NoSuchMember},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.size());
    clsInput fresh;
    writeCase(c.text);
    const auto raised = errorRaisedBy([&] { loadCaseFile(path, fresh); });
    EXPECT_EQ(raised ? raised->number() : 0, c.error);
    EXPECT_EQ(fresh.ClaimantName(), c.error == err::InvalidCall ? "" : "X");
  }
}

}  // namespace
}  // namespace pc::engine
