#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/excel/SpreadsheetBackend.h"
#include "common/core/Error.h"

namespace pc::app::testing {

// What a fake spreadsheet program saw, and the workbook it pretends to hold.
struct SpreadsheetLog {
  std::vector<std::string> calls;                // "open <path>", "sheet <name>", "show", ...
  std::vector<std::string> writes;               // "Sheet!Cell=<value>", in order
  std::map<std::string, CellValue> cells;        // "Sheet!Cell" -> what it reads back
  std::set<std::string> sheets{"Input", "SUMMARY", "Calc"};  // the sheets it has
  int started = 0;                               // programs started
  std::string failOpen;                          // a workbook that will not open
};

// A value as the log writes it: "text:...", "date:yyyy-mm-dd", "number:...", "empty".
inline std::string loggedValue(const Variant& value) {
  if (value.isEmpty() || value.isNull()) return "empty";
  if (const auto* date = value.get<Date>()) return "date:" + date->iso();
  if (const auto* text = value.get<std::string>()) return "text:" + *text;
  return "number:" + value.toString();
}

// A spreadsheet program that records every call.
class FakeSpreadsheet : public SpreadsheetBackend {
 public:
  FakeSpreadsheet(SpreadsheetLog& log, bool forUser) : log_(log) {
    ++log_.started;
    log_.calls.push_back(forUser ? "start for user" : "start unattended");
  }
  void openWorkbook(const std::string& path) override {
    log_.calls.push_back("open " + path);
    if (path == log_.failOpen) raiseError(1004, "FakeSpreadsheet", "cannot open " + path);
  }
  void selectSheet(const std::string& sheet) override {
    log_.calls.push_back("sheet " + sheet);
    if (!log_.sheets.count(sheet)) raiseError(9, "FakeSpreadsheet", "no sheet " + sheet);
    sheet_ = sheet;
  }
  void setCell(const std::string& cell, const Variant& value) override {
    log_.writes.push_back(sheet_ + "!" + cell + "=" + loggedValue(value));
  }
  void recalculate() override { log_.calls.push_back("recalculate"); }
  CellValue cell(const std::string& cell) override {
    const auto found = log_.cells.find(sheet_ + "!" + cell);
    if (found == log_.cells.end()) raiseError(1004, "FakeSpreadsheet", "no cell " + sheet_ + "!" + cell);
    return found->second;
  }
  void show() override { log_.calls.push_back("show"); }
  void closeWorkbook() override { log_.calls.push_back("close"); }
  void release() override { log_.calls.push_back("release"); }

 private:
  SpreadsheetLog& log_;
  std::string sheet_;
};

// One office over the fake, as a run shares it.
inline std::shared_ptr<SpreadsheetOffice> fakeOffice(SpreadsheetLog& log) {
  return std::make_shared<SpreadsheetOffice>(
      [&log](bool forUser) { return std::make_unique<FakeSpreadsheet>(log, forUser); });
}

}  // namespace pc::app::testing
