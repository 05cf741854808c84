/*
 * Turns two settings sections into spreadsheet models stored in the program state. Each section is
 * read key by key through one shared clsINI2, and both models receive the same office, so they
 * later share one running program.
 */
#include "app/excel/ExcelSettings.h"

#include <filesystem>

#include "app/excel/ExcelInterface.h"
#include "app/shell/WindowTrap.h"
#include "app/shell/modDataEntry.h"
#include "common/core/clsINI2.h"

namespace pc::app {
namespace {

// The ini object keeps its section, key and default between calls, so all three are set before
// each read.
std::string readKey(clsINI2& ini, std::string_view section, std::string_view key) {
  ini.setSection(section);
  ini.setKey(key);
  ini.setDefault("");
  return ini.GetIni();
}

// The model of one section, or none when it is not configured.
std::shared_ptr<ExcelInterface> readModel(modDataEntry& state, clsINI2& ini, std::string_view section,
                                          bool bcsss, const std::shared_ptr<SpreadsheetOffice>& office) {
  const std::string workbook = readKey(ini, section, "ExcelModel");
  std::error_code ec;
  // The error_code overload reports an unreadable path as "not a file" instead of throwing. A
  // folder is refused too.
  if (workbook.empty() || !std::filesystem::is_regular_file(workbook, ec)) return nullptr;
  // Asked only once a workbook is found, because the check may have to start a process.
  if (const std::string why = office->Unavailable(); !why.empty()) {
    try {
      state.AppErrorHandler->WriteToLog("Spreadsheet model " + workbook + " not used: " + why);
    } catch (...) {
      // A log that cannot be written must not stop the start.
    }
    return nullptr;
  }
  auto model = std::make_shared<ExcelInterface>(state, office);
  model->setExcelModel(workbook);
  // DoLBA and RfLBA sit at positions 22 and 23, so a count of 22 leaves their addresses empty.
  const size_t cells = bcsss ? kModelCellCount : kCommonModelCells;
  for (size_t i = 0; i < cells; ++i)
    model->setRange(static_cast<ModelCell>(i), readKey(ini, section, kModelCellKeys[i]));
  model->setBCSSS(bcsss);
  return model;
}

}  // namespace

void ReadExcelIniSettings(modDataEntry& state, clsINI2& ini, const std::shared_ptr<SpreadsheetOffice>& office) {
  trapped(state, {ErrorSource("ReadExcelIniSettings"), {}, show::Raise}, [&] {
    state.ExcelModelMPS = readModel(state, ini, "Excel", false, office);
    state.ExcelModelBCSSS = readModel(state, ini, "ExcelBCSSS", true, office);
  });
}

}  // namespace pc::app
