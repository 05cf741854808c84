/*
 * Runs the calculation for each claimant in the window's record set and stores the outcome in the
 * test-results database. RunTests opens the database, runRecords empties and opens its tables and
 * walks the records, and runClaimant wraps one record in a transaction. Within it runRecord
 * calculates first, because the validation, engine and spreadsheet rows are all read from the
 * state that calculation leaves in the engine. Nested error traps decide how far a failure
 * reaches, and the shared step text, set before each piece of work, tells their messages what was
 * being done.
 */
#include "app/testrun/TestRun.h"

#include "app/db/Recordset.h"
#include "app/excel/ExcelInterface.h"
#include "app/shell/WindowTrap.h"
#include "app/testrun/TestResultsDatabase.h"
#include "common/core/Checked.h"
#include "common/core/ScopeExit.h"
#include "common/core/Services.h"
#include "common/qt/clsMousePointer.h"
#include "engine/api/InputNames.h"

namespace pc::app {
namespace {

constexpr std::string_view kTitle = "Run tests";
// Compared exactly where the row writers skip the key, though setField finds it in any case.
constexpr std::string_view kKeyColumn = "CLAIMANTID";
// The engine object a table is read from.
const Dispatchable& sourceOf(PCalcInterface& engine, std::string_view source,
                             std::shared_ptr<Dispatchable>& holder) {
  // The engine itself needs no holder; any other object is kept alive by the caller's `holder` for
  // as long as the returned reference is used.
  if (source.empty()) return engine;
  holder = engine.Object(source);
  return checkedRef(holder.get());
}

}  // namespace

Trap TestRun::stepTrap(const char* source) const { return {source, StepText::kept(parts_.stepText)}; }

void TestRun::mnuFileRunTests_Click() {
  trapped(parts_.state, {"Running tests"}, [&] {
    const std::string question = "Running tests will replace all previous test results in " +
                                 parts_.state.Settings.TestResults + "\nAre you sure you want to continue?";
    // The second button, No, is the default, so pressing Enter by habit does not erase the earlier
    // results.
    if (messageBox().show(question, mb::YesNo | mb::Question | mb::DefaultButton2, kTitle, {}, 0) != mb::AnswerYes)
      return;
    parts_.showFirstTab();
    RunTests();
    messageBox().show("Test run complete", mb::OkOnly | mb::Information, kTitle, {}, 0);
  });
}

void TestRun::RunTests() {
  clsMousePointer busy;
  // One spreadsheet program serves the whole run and ends with it.
  const ScopeExit endModels([this] {
    // Runs on every way out of RunTests, also when the database did not open. A model that is not
    // configured is null and is passed over.
    for (auto* model : {parts_.state.ExcelModelMPS.get(), parts_.state.ExcelModelBCSSS.get()})
      if (model) model->EndRun();
  });
  // Declared after endModels and so destroyed before it runs: the database is closed first, then
  // the spreadsheet program ends.
  std::unique_ptr<TestResultsDatabase> results;
  const bool opened = trapped(parts_.state, stepTrap("Test run routine"), [&] {
    step("Opening test results database");
    results = std::make_unique<TestResultsDatabase>(parts_.state.Settings.TestResults);
  });
  if (!opened) return;
  runRecords(*results);
}

void TestRun::runRecords(TestResultsDatabase& results) {
  // Set inside the trap but needed after it; it is used only once `started` shows that the set-up
  // went through.
  claimantdb::Recordset* records = nullptr;
  const bool started = trapped(parts_.state, stepTrap("Test run routine"), [&] {
    setUp(results);
    step("Movingto first test record");
    records = &checkedRef(parts_.records());
    records->MoveFirst();
  });
  if (!started) return;
  while (!records->isEOF()) {
    runClaimant(results, *records);
    // A failed move ends the loop, since going on could calculate the same record again without
    // end.
    const bool moved = trapped(parts_.state, stepTrap("Error in test loop"), [&] {
      step("Moving to next record");
      records->MoveNext();
    });
    if (!moved) break;
  }
  // Also runs after a loop that broke off. The run has moved the window's own record set, so it
  // goes back to the first record and the window is refilled to match.
  trapped(parts_.state, stepTrap("Test run routine"), [&] {
    // Both ends at once mean an empty set, which has no first record to move to.
    if (!(records->isBOF() && records->isEOF())) records->MoveFirst();
    parts_.repositioned();
  });
}

void TestRun::setUp(TestResultsDatabase& results) {
  // Every table is emptied before the first one is opened for new rows, so a failure to clear
  // stops the run before anything is written.
  results.clearAll(
      [this](size_t i) { step("Clearing old test results from table " + std::string(kResultTables[i].table)); });
  for (size_t i = 0; i < kResultTables.size(); ++i) {
    step("Opening recordset on table " + std::string(kResultTables[i].table));
    results.open(i);
  }
}

void TestRun::runClaimant(TestResultsDatabase& results, claimantdb::Recordset& records) {
  trapped(parts_.state, stepTrap("Error in test loop"), [&] {
    // The claimant's rows are committed before the next claimant starts, so a
    // run that stops keeps every claimant it finished; the rows a failing
    // claimant stored before its error are kept too.
    claimantdb::Database::Transaction rows(results.database());
    const std::string position = std::to_string(records.AbsolutePosition());
    // The inner trap ends an error of the record here, so that control still reaches the commit
    // below. The outer trap is left with failures of the transaction itself, and either way
    // runRecords goes on to the next record.
    trapped(parts_.state, stepTrap("Error in test loop"), [&] {
      // The window must show this record before runRecord, whose silent calculation works on the
      // window's current record.
      parts_.repositioned();
      step("Running tests on record" + position);
      runRecord(results);
    });
    step("Storing test results of record" + position);
    rows.commit();
  });
}

void TestRun::runRecord(TestResultsDatabase& results) {
  // A record that cannot be calculated gets a validation row with the reason and no row in any
  // other table.
  if (!parts_.calculateSilently()) {
    step("Writing validation for failed record");
    writeValidation(results, false);
    return;
  }
  step("Setting new validation row");
  // Stored before the engine and model rows, so a claimant whose later tables fail still has its
  // validation row.
  writeValidation(results, true);
  writeEngineTables(results);
  step("Setting up Excel models");
  writeModel(results);
}

// The engine's own message comes first, and the input's is used only when the engine has none.
void TestRun::writeValidation(TestResultsDatabase& results, bool calculated) {
  PCalcInterface& engine = checkedRef(parts_.engine());
  auto input = engine.DataInput();
  TestResultsTable& table = results.table(kValidationTable);
  table.AddNew();
  table.setField(kKeyColumn, parts_.records()->field(kKeyColumn));
  if (calculated) {
    // Warnings only: a calculated case passed validation.
    std::string warning = engine.ValidateWarning();
    if (warning.empty()) warning = input->ValidateWarning();
    // With no warning the column is not set and keeps its default, whereas a failed record below
    // sets its message even when it is empty.
    if (!warning.empty()) table.setField("ValidateMsg", Variant("Warning: " + warning));
  } else {
    std::string message = engine.ValidateMsg();
    if (message.empty()) message = input->ValidateMsg();
    table.setField("ValidateMsg", Variant(message));
  }
  table.Update();
}

void TestRun::writeEngineTables(TestResultsDatabase& results) {
  PCalcInterface& engine = checkedRef(parts_.engine());
  const Variant claimant = parts_.records()->field(kKeyColumn);
  // Covers indexes 0 to 12 of kResultTables; the spreadsheet and validation tables after them are
  // filled elsewhere. Each table gets one row per claimant.
  for (size_t i = 0; i < kEngineTableCount; ++i) {
    const ResultTableDef& def = kResultTables[i];
    step("Writing back to " + std::string(def.stepName));
    std::shared_ptr<Dispatchable> holder;
    const Dispatchable& source = sourceOf(engine, def.source, holder);
    TestResultsTable& table = results.table(i);
    table.AddNew();
    table.setField(kKeyColumn, claimant);
    const auto& columns = table.columns();
    // The table's own columns choose which properties are read, so each column name must be a
    // property name of the source object.
    for (size_t c = 0; c < columns.size(); ++c) {
      step("Writing field " + columns[c].name + " to table " + std::string(def.stepName));
      // Only the exact key name is the key; any other spelling names a property.
      if (columns[c].name == kKeyColumn) continue;
      // The column rules apply here: a number column given Null or "na" stays unset, while a sized
      // text column given Null raises an error and the row is not stored.
      table.setField(c, source.getProperty(columns[c].name));
    }
    table.Update();
  }
}

void TestRun::writeModel(TestResultsDatabase& results) {
  PCalcInterface& engine = checkedRef(parts_.engine());
  auto input = engine.DataInput();
  // The case's scheme picks both the model and the table, so a claimant gets a row in EXCELBCSSS
  // or in EXCELMPS, not in both.
  const bool bcsss = input->getProperty(pc::input::MBCSSS.text).toBool();
  ExcelInterface* model = bcsss ? parts_.state.ExcelModelBCSSS.get() : parts_.state.ExcelModelMPS.get();
  // Without a configured model for the scheme there is nothing to compare, and no row is added.
  if (!model) return;
  const std::string name = bcsss ? "BCSSS" : "MPS";
  const std::string tableName = "EXCEL" + name;
  step("Driving Excel " + name + " model");
  // The model must be driven with this claimant's input before its ranges are read below.
  model->DriveExcel(*input, true);
  step("Writing back to " + tableName);
  TestResultsTable& table = results.table(bcsss ? kExcelBCSSSTable : kExcelMPSTable);
  table.AddNew();
  table.setField(kKeyColumn, parts_.records()->field(kKeyColumn));
  const auto& columns = table.columns();
  for (size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].name == kKeyColumn) continue;
    step("Writing field " + columns[c].name + " to table " + tableName);
    // The column name doubles as the name of the range to read in the workbook.
    const CellValue cell = model->GetRangeValue(columns[c].name);
    // An error value of the model leaves its column empty.
    if (!cell.error) table.setField(c, cell.value);
  }
  table.Update();
  step("Closing " + name + " Excel model");
  // The workbook is closed after each claimant, once its cells have been read; the spreadsheet
  // program itself is ended by EndRun when the whole run is over.
  model->CloseWorkbook();
  model->ReleaseObjects();
}

}  // namespace pc::app
