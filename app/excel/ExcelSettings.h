#pragma once
#include <memory>

#include "app/excel/SpreadsheetBackend.h"

namespace pc {
class clsINI2;
}

namespace pc::app {

struct modDataEntry;

// Builds the models of the settings file's sections Excel (the MPS model)
// and ExcelBCSSS into the program state. A model counts as configured when
// its ExcelModel names an existing file and the spreadsheet program can be
// used here; otherwise it is absent (a log line says why the program cannot
// be used). Errors are logged and passed on.
void ReadExcelIniSettings(modDataEntry& state, clsINI2& ini, const std::shared_ptr<SpreadsheetOffice>& office);

}  // namespace pc::app
