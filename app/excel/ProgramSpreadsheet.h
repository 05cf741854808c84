#pragma once
#include <filesystem>
#include <memory>

#include "app/excel/SpreadsheetBackend.h"

namespace pc::app {

// The spreadsheet program the installed program drives its models with:
// LibreOffice Calc through the bridge script in the program folder. An
// unattended run, or one without a display, runs without windows.
std::shared_ptr<SpreadsheetOffice> programSpreadsheet(const std::filesystem::path& programFolder);

}  // namespace pc::app
