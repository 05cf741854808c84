// A spreadsheet model over a recording fake program and the engine's real
// case input: which cells get which values, how result cells are read, and
// the model settings.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/excel/ExcelInterface.h"
#include "app/excel/ExcelSettings.h"
#include "app/excel/tests/FakeSpreadsheet.h"
#include "app/excel/tests/ModelCase.h"
#include "common/core/clsINI2.h"
#include "common/tests/support/FileText.h"
#include "common/tests/support/RaisedError.h"

namespace pc::app {
namespace {

using testing::SpreadsheetLog;

// Drives a real ExcelInterface against a recording fake. The case input, program state and
// temporary folder come from ModelCase.
class ExcelModel : public ::testing::Test, protected testing::ModelCase {
 protected:
  // SDoD and DoEL are left unset here, because several tests depend on how a missing date is
  // written.
  ExcelModel() {
    input->setProperty("SolicitorRef", Variant("S/1042"));
    input->setProperty("DoEM", Variant(Date::fromYmd(1966, 4, 1)));
    input->setProperty("DoLMA", Variant(Date::fromYmd(1993, 10, 15)));
    input->setProperty("DoLBA", Variant(Date::fromYmd(1995, 2, 28)));
    input->setProperty("SpDoB", Variant(Date::fromYmd(1952, 7, 19)));
    // Dropping the five letters of "Range" gives addresses such as "Input!LW". All 24 cells get
    // one, even those of the other model, so a cell that is not written was skipped by the model
    // and not for want of an address.
    for (size_t i = 0; i < kModelCellCount; ++i)
      model_.setRange(static_cast<ModelCell>(i), "Input!" + std::string(kModelCellKeys[i]).substr(5));
    model_.setExcelModel("/models/mps.xls");
  }

  // The value written to a cell of the sheet Input; "" when none was.
  std::string written(const std::string& cell) const {
    // The "=" ends the name, so a search for DoE does not match the entry of DoEL. The first match
    // wins, which is why tests that drive twice clear the writes in between.
    const std::string prefix = "Input!" + cell + "=";
    for (const auto& w : log_.writes)
      if (w.starts_with(prefix)) return w.substr(prefix.size());
    return "";
  }
  // A cell blanked with empty text is logged as "text:", so it still counts as written.
  bool wasWritten(const std::string& cell) const { return !written(cell).empty(); }

  // Test mode keeps the workbook in use after the drive, which the tests that read results or
  // close the workbook need.
  void drive(bool bcsss) {
    model_.setBCSSS(bcsss);
    model_.DriveExcel(*input, true);
  }

  // Declaration order matters: office_ is built on log_ and model_ on office_, so teardown runs
  // from model_ back to log_.
  SpreadsheetLog log_;
  std::shared_ptr<SpreadsheetOffice> office_ = testing::fakeOffice(log_);
  ExcelInterface model_{state, office_};
};

// Married, and what the spouse cells get.
struct SpouseCase {
  // The expected strings have the form kind, colon, value, as the fake logs them; the name becomes
  // the suffix of the test's name.
  const char* name;
  int married;
  const char* lsc;
  const char* spouseBirth;
  const char* spouseDeath;
};

class SpouseCells : public ExcelModel, public ::testing::WithParamInterface<SpouseCase> {};

// The input holds a spouse's birth date but no date of death. A spouse therefore shows the birth
// date and a blank SDoD, while "No" blanks the birth date although it is given.
TEST_P(SpouseCells, FollowMarried) {
  input->setProperty("Married", Variant(int32_t{GetParam().married}));
  drive(false);
  EXPECT_EQ(written("LSC"), GetParam().lsc);
  EXPECT_EQ(written("SpDoB"), GetParam().spouseBirth);
  EXPECT_EQ(written("SDoD"), GetParam().spouseDeath);
}

// Unknown and NotSet are listed to pin down that only PC_MarriedNo means no spouse.
INSTANTIATE_TEST_SUITE_P(
    Married, SpouseCells,
    ::testing::Values(SpouseCase{"No", PC_MarriedNo, "text:No", "text:", "text:"},
                      SpouseCase{"Unknown", PC_MarriedUnknown, "text:Yes", "date:1952-07-19", "text:"},
                      SpouseCase{"Yes", PC_MarriedYes, "text:Yes", "date:1952-07-19", "text:"},
                      SpouseCase{"NotSet", PC_MarriedNotSet, "text:Yes", "date:1952-07-19", "text:"}),
    [](const auto& info) { return info.param.name; });

struct ReasonCase {
  int reason;
  const char* word;
};

class ReasonForLeaving : public ExcelModel, public ::testing::WithParamInterface<ReasonCase> {};

// Driven as BCSSS, because the other model does not write RfLBA at all.
TEST_P(ReasonForLeaving, IsAWordOrEmpty) {
  input->setProperty("RfLBA", Variant(int32_t{GetParam().reason}));
  drive(true);
  EXPECT_EQ(written("RfLBA"), GetParam().word);
}

// Reasons 4 and 5 have no word of their own and fall to the default, which still writes the cell
// as empty text.
INSTANTIATE_TEST_SUITE_P(Reasons, ReasonForLeaving,
                         ::testing::Values(ReasonCase{1, "text:Voluntary"}, ReasonCase{2, "text:Redundancy"},
                                           ReasonCase{3, "text:Ill-health"}, ReasonCase{4, "text:"},
                                           ReasonCase{5, "text:"}));

// Covers both fallbacks and then a given date, which wins over them: 1993 from DoLMA, 1995 from
// DoLBA, and 2001 from DoEL itself.
TEST_F(ExcelModel, AMissingLeavingDateFallsBackToTheModelsOwnScheme) {
  drive(false);
  EXPECT_EQ(written("DoEL"), "date:1993-10-15");
  // Without clearing, written would find the first drive's DoEL again.
  log_.writes.clear();
  drive(true);
  EXPECT_EQ(written("DoEL"), "date:1995-02-28");
  input->setProperty("DoEL", Variant(Date::fromYmd(2001, 5, 6)));
  log_.writes.clear();
  drive(true);
  EXPECT_EQ(written("DoEL"), "date:2001-05-06");
}

TEST_F(ExcelModel, EachModelWritesOnlyItsOwnCellsInOrder) {
  drive(false);
  EXPECT_TRUE(wasWritten("Grade"));
  EXPECT_FALSE(wasWritten("DoLBA"));
  EXPECT_FALSE(wasWritten("RfLBA"));
  // DoEL is the last row of the write table, after the two BCSSS rows, although the ModelCell
  // order puts it before them.
  EXPECT_TRUE(log_.writes.back().starts_with("Input!DoEL="));
  EXPECT_EQ(written("FileReference"), "text:S/1042");
  EXPECT_EQ(written("LW"), "text:No");
  // LW is false, so the date that belongs to it is blanked and its absence raises no error.
  EXPECT_EQ(written("DoMLW"), "text:");
  EXPECT_EQ(written("DoB"), "date:1950-03-04");
  EXPECT_EQ(written("DoD"), "text:");
  EXPECT_EQ(written("ImpC"), "number:0");
  log_.writes.clear();
  drive(true);
  EXPECT_FALSE(wasWritten("Grade"));
  EXPECT_FALSE(wasWritten("GradeMLW"));
  EXPECT_EQ(written("DoLBA"), "date:1995-02-28");
  // The sheet is fetched once for all its cells; the workbook is shown and stays open.
  EXPECT_EQ(std::count(log_.calls.begin(), log_.calls.end(), "sheet Input"), 2);
  EXPECT_EQ(log_.calls.back(), "show");
  // The second drive reuses the program that the first one started.
  EXPECT_EQ(log_.started, 1);
}

// With LW set, DoMLW becomes a required date, and it is Null in this input. The conversion raises
// while DriveExcel is computing the cell's value, so the error's source names that procedure.
TEST_F(ExcelModel, LighterWorkWithoutItsDateFailsWithTheModelsSource) {
  input->setProperty("LW", Variant(true));
  const auto error = pc::testing::errorRaisedBy([&] { drive(false); });
  ASSERT_TRUE(error);
  EXPECT_NE(error->source().find("ExcelInterface:DriveExcel"), std::string::npos) << error->source();
  EXPECT_EQ(realErrorNumber(error->number()), err::InvalidUseOfNull);
}

// All writes are searched, not just the cell for the name, because the danger is the name landing
// in the cell selected just before it, FileReference.
TEST_F(ExcelModel, AnAddressWithoutSheetWritesNothing) {
  model_.setRange(ModelCell::ClaimantName, "NoSheetHere");
  drive(false);
  for (const auto& w : log_.writes) EXPECT_EQ(w.find("Alan Smith"), std::string::npos) << w;
}

// The fake's cells are keyed "Sheet!Cell". The drive comes first because results can be read only
// while a workbook is in use.
TEST_F(ExcelModel, ResultNamesChooseSheetAndCell) {
  log_.cells["SUMMARY!TOTAL"] = {Variant(1234.5), false};
  log_.cells["Calc!B4"] = {Variant(7.0), false};
  log_.cells["Calc!B5"] = {Variant(), true};
  log_.cells["Calc!B6_x"] = {Variant("two underscores"), false};
  drive(false);
  log_.calls.clear();
  EXPECT_EQ(model_.GetRangeValue("TOTAL").value, Variant(1234.5));
  EXPECT_EQ(model_.GetRangeValue("Calc_B4").value, Variant(7.0));
  EXPECT_TRUE(model_.GetRangeValue("Calc_B5").error);
  // Four reads need only two selections at most: here B4 and B5 share the sheet Calc, so it is
  // selected once.
  EXPECT_EQ(log_.calls, (std::vector<std::string>{"sheet SUMMARY", "sheet Calc"}));
  // With two underscores the sheet is the text before the first, the rest a cell name.
  EXPECT_NE(pc::testing::errorNumberOf([&] { model_.GetRangeValue("Calc_B6_x"); }), 0);
  // A sheet named in other case is another sheet name; one that failed is
  // looked for again, never taken for the sheet before it.
  log_.calls.clear();
  EXPECT_NE(pc::testing::errorNumberOf([&] { model_.GetRangeValue("calc_B4"); }), 0);
  EXPECT_NE(pc::testing::errorNumberOf([&] { model_.GetRangeValue("calc_B4"); }), 0);
  EXPECT_EQ(log_.calls, (std::vector<std::string>{"sheet calc", "sheet calc"}));
}

// The failure occurs while opening, before any cell is written, and is still reported under
// DriveExcel.
TEST_F(ExcelModel, AWorkbookThatWillNotOpenIsReportedWithTheModelsSource) {
  log_.failOpen = "/models/mps.xls";
  const auto error = pc::testing::errorRaisedBy([&] { drive(false); });
  ASSERT_TRUE(error);
  EXPECT_NE(error->source().find("ExcelInterface:DriveExcel"), std::string::npos) << error->source();
}

// The order inside the loop is fixed: ReleaseObjects drops the program pointer, and CloseWorkbook
// raises without one. The program itself stays with the office, so three records cause three
// closes but one start.
TEST_F(ExcelModel, OneProgramServesARunAndEndsWithIt) {
  for (int record = 0; record < 3; ++record) {
    drive(false);
    model_.CloseWorkbook();
    model_.ReleaseObjects();
  }
  model_.EndRun();
  EXPECT_EQ(log_.started, 1);
  EXPECT_EQ(std::count(log_.calls.begin(), log_.calls.end(), "close"), 3);
  EXPECT_EQ(log_.calls.back(), "release");
}

// The settings sections, and when a model counts as configured.
class ModelSettings : public ExcelModel {
 protected:
  // Each call rewrites the settings file and reads it with a new clsINI2, so nothing carries over
  // from an earlier read.
  void read(const std::string& ini) {
    pc::testing::writeFile(folder / "ZORIQPC.INI", ini);
    clsINI2 file;
    file.setIniFileName((folder / "ZORIQPC.INI").string());
    ReadExcelIniSettings(state, file, office_);
  }
};

// One section names a missing file and the other an existing one, which shows that the two models
// are decided independently.
TEST_F(ModelSettings, AModelNeedsAnExistingWorkbook) {
  pc::testing::writeFile(folder / "bcsss.fods", "model");
  read("[Excel]\nExcelModel=" + (folder / "missing.fods").string() + "\n[ExcelBCSSS]\nExcelModel=" +
       (folder / "bcsss.fods").string() + "\nRangeDoLBA=In!C9\nRangeRfLBA=In!C10\nRangeDoB=In!C3\n");
  EXPECT_EQ(state.ExcelModelMPS, nullptr);
  ASSERT_NE(state.ExcelModelBCSSS, nullptr);
  EXPECT_EQ(state.ExcelModelBCSSS->ExcelModel(), (folder / "bcsss.fods").string());
  EXPECT_EQ(state.ExcelModelBCSSS->Range(ModelCell::DoLBA), "In!C9");
  EXPECT_EQ(state.ExcelModelBCSSS->Range(ModelCell::RfLBA), "In!C10");
  EXPECT_EQ(state.ExcelModelBCSSS->Range(ModelCell::DoB), "In!C3");

  read("[Excel]\nExcelModel=\n");
  EXPECT_EQ(state.ExcelModelMPS, nullptr);
  // The path exists but is a folder, which does not count as a workbook.
  read("[Excel]\nExcelModel=" + folder.path().string() + "\n");
  EXPECT_EQ(state.ExcelModelMPS, nullptr);
}

// RangeDoLBA is present in the section yet stays unread: DoEL, at position 21, is the last of the
// 22 common cells.
TEST_F(ModelSettings, TheMPSModelReadsOnlyItsOwnKeys) {
  pc::testing::writeFile(folder / "mps.fods", "model");
  read("[Excel]\nExcelModel=" + (folder / "mps.fods").string() + "\nRangeDoEL=In!B22\nRangeDoLBA=In!B23\n");
  ASSERT_NE(state.ExcelModelMPS, nullptr);
  EXPECT_EQ(state.ExcelModelMPS->Range(ModelCell::DoEL), "In!B22");
  EXPECT_EQ(state.ExcelModelMPS->Range(ModelCell::DoLBA), "");
}

TEST_F(ModelSettings, WithoutASpreadsheetProgramNoModelIsConfigured) {
  pc::testing::writeFile(folder / "mps.fods", "model");
  // The starter can be null because a model that is not configured never asks for the program. The
  // workbook exists, so the check is reached and its reason goes to the log.
  office_ = std::make_shared<SpreadsheetOffice>(nullptr, [] { return std::string("no bridge"); });
  read("[Excel]\nExcelModel=" + (folder / "mps.fods").string() + "\n");
  EXPECT_EQ(state.ExcelModelMPS, nullptr);
  EXPECT_NE(pc::testing::fileText(state.AppErrorHandler->LogFile()).find("no bridge"), std::string::npos);
}

}  // namespace
}  // namespace pc::app
