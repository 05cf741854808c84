#pragma once
#include <array>
#include <memory>
#include <string>

#include "app/excel/ModelCells.h"
#include "app/excel/SpreadsheetBackend.h"

namespace pc {
class InputRecord;
}

namespace pc::app {

struct modDataEntry;

// One outside spreadsheet model: its workbook and the addresses of its
// input cells ("Sheet!B4" or "Sheet!RangeName"). It writes a case into the
// input cells, shows the model, and reads result cells back for test runs.
class ExcelInterface {
 public:
  ExcelInterface(modDataEntry& state, std::shared_ptr<SpreadsheetOffice> office)
      : state_(state), office_(std::move(office)) {}
  ~ExcelInterface() { ReleaseObjects(); }
  ExcelInterface(const ExcelInterface&) = delete;
  ExcelInterface& operator=(const ExcelInterface&) = delete;

  const std::string& ExcelModel() const { return excelModel_; }
  void setExcelModel(std::string path) { excelModel_ = std::move(path); }
  // Marks the BCSSS model, which writes its own cells and falls back to
  // the BCSSS leaving date.
  void setBCSSS(bool value) { bcsss_ = value; }
  const std::string& Range(ModelCell cell) const { return ranges_[static_cast<size_t>(cell)]; }
  void setRange(ModelCell cell, std::string address) { ranges_[static_cast<size_t>(cell)] = std::move(address); }

  // A cell of the open workbook: "Sheet_Cell" (the first underscore parts
  // sheet and cell) or, without one, a cell of the sheet "SUMMARY".
  CellValue GetRangeValue(const std::string& name);
  // Opens the workbook and writes the case into the input cells, then
  // shows it. In test mode the workbook stays open for GetRangeValue until
  // CloseWorkbook; otherwise it is left with the user.
  void DriveExcel(InputRecord& input, bool testMode = false);
  // Lets go of the workbook and the program without closing anything.
  void ReleaseObjects();
  // Closes the open workbook without saving.
  void CloseWorkbook();
  // Lets go of the spreadsheet program that served this run (both models
  // share it): a workbook shown to the user stays with the user.
  void EndRun() { office_->EndRun(); }

 private:
  // Makes the sheet current, fetching it only when its name differs
  // (exactly) from the current sheet's.
  void fetchSheet(const std::string& sheet);
  // Selects the sheet of an address; false when the address names none.
  bool SetRange(const std::string& address);
  // Writes a value into the cell of an address; nothing for an address
  // that names no sheet, so a value never lands in another item's cell.
  void writeCell(ModelCell cell, const Variant& value);

  modDataEntry& state_;
  std::shared_ptr<SpreadsheetOffice> office_;  // the program, shared by both models
  std::string excelModel_;                     // the workbook's path
  bool bcsss_ = false;                         // the BCSSS model
  std::array<std::string, kModelCellCount> ranges_;  // the input cells' addresses
  SpreadsheetBackend* application_ = nullptr;  // the program while a workbook is in use
  std::string currentSheet_;                   // the sheet last fetched, "" for none
  std::string currentCell_;                    // the cell SetRange selected last
};

}  // namespace pc::app
