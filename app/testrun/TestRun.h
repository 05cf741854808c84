#pragma once
#include <functional>
#include <string>

#include "app/shell/WindowTrap.h"
#include "app/shell/modDataEntry.h"
#include "engine/api/PCalcInterface.h"

namespace pc::claimantdb {
class Recordset;
}

namespace pc::app {

class TestResultsDatabase;

// A test run: every claimant of the main window's record set calculated
// silently, one after the other, and what the engine computed written,
// property by property, into the test-results database named by
// Data/TestResults; beside it one row per record with the outcome of
// validation and, where a spreadsheet model is configured for the case's
// scheme, the model's own results. A new release is checked against the
// last by comparing these tables.
class TestRun {
 public:
  // The window's parts the run uses.
  struct Parts {
    modDataEntry& state;
    // The window's step in progress, which error messages quote.
    std::string& stepText;
    // The bound engine.
    std::function<PCalcInterface*()> engine;
    // The window's silent calculation of the current record.
    std::function<bool()> calculateSilently;
    // The window's claimant record set, and the refill of the window after
    // the run moved it.
    std::function<claimantdb::Recordset*()> records;
    std::function<void()> repositioned;
    // Shows the first tab of the window.
    std::function<void()> showFirstTab;
  };

  explicit TestRun(Parts parts) : parts_(std::move(parts)) {}

  // "Run tests": asks first, since the run replaces every earlier result.
  void mnuFileRunTests_Click();
  // Every error is shown and cleared: a failing set-up ends the run, a
  // failing record is reported and the run goes on with the next.
  void RunTests();

 private:
  // Set-up, then every record.
  void runRecords(TestResultsDatabase& results);
  void setUp(TestResultsDatabase& results);
  // One claimant, its rows committed when it ends.
  void runClaimant(TestResultsDatabase& results, claimantdb::Recordset& records);
  void runRecord(TestResultsDatabase& results);
  void writeValidation(TestResultsDatabase& results, bool calculated);
  void writeEngineTables(TestResultsDatabase& results);
  void writeModel(TestResultsDatabase& results);
  void step(std::string text) { parts_.stepText = std::move(text); }
  // The error trap of `source` that quotes the run's step in progress.
  Trap stepTrap(const char* source) const;

  Parts parts_;
};

}  // namespace pc::app
