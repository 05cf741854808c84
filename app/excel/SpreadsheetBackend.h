#pragma once
#include <functional>
#include <memory>
#include <string>

#include "common/core/Variant.h"

namespace pc::app {

// A cell's value as the spreadsheet gives it; `error` when the cell shows
// one of the spreadsheet's error values (#DIV/0!, #N/A, ...).
struct CellValue {
  Variant value;
  bool error = false;
};

// The spreadsheet program that runs the outside models: one workbook open
// at a time. Every failure raises.
class SpreadsheetBackend {
 public:
  virtual ~SpreadsheetBackend() = default;
  // Opens the workbook read-only, without updating its links; a workbook
  // still open and not shown (a drive that failed) is closed first.
  virtual void openWorkbook(const std::string& path) = 0;
  // Makes a sheet of the open workbook current (names compared exactly).
  virtual void selectSheet(const std::string& sheet) = 0;
  // Sets a cell of the current sheet, by reference ("B4") or range name:
  // to text, a Date, a number, or empty for Empty and Null.
  virtual void setCell(const std::string& cell, const Variant& value) = 0;
  virtual void recalculate() = 0;
  virtual CellValue cell(const std::string& cell) = 0;
  // Shows the workbook to the user.
  virtual void show() = 0;
  // Closes the open workbook without saving.
  virtual void closeWorkbook() = 0;
  // Lets go of the program: a workbook shown to the user stays with the
  // user, anything else is closed and the program ends.
  virtual void release() = 0;
};

// Starts the spreadsheet program, with windows when the user is to see
// the workbook; raises when it cannot.
using SpreadsheetStarter = std::function<std::unique_ptr<SpreadsheetBackend>(bool forUser)>;
// Why the spreadsheet program cannot be used on this machine; "" when it can.
using SpreadsheetCheck = std::function<std::string()>;

// The one spreadsheet program of a run: started by the first model that
// needs it and shared by both models until the run ends, so a test run over
// many records starts it once.
class SpreadsheetOffice {
 public:
  explicit SpreadsheetOffice(SpreadsheetStarter start, SpreadsheetCheck check = {})
      : start_(std::move(start)), check_(std::move(check)) {}
  ~SpreadsheetOffice() { EndRun(); }
  SpreadsheetOffice(const SpreadsheetOffice&) = delete;
  SpreadsheetOffice& operator=(const SpreadsheetOffice&) = delete;

  // Why the program cannot be used here; "" when it can.
  std::string Unavailable() const { return check_ ? check_() : std::string(); }
  // The running program, started when there is none (for the user to see
  // its workbook, or unattended).
  SpreadsheetBackend& application(bool forUser);
  // Lets go of the program (see SpreadsheetBackend::release); the next
  // run starts it again. Never raises.
  void EndRun();

 private:
  SpreadsheetStarter start_;
  SpreadsheetCheck check_;
  std::unique_ptr<SpreadsheetBackend> running_;  // none between runs
};

}  // namespace pc::app
