#pragma once
#include <memory>

#include "app/excel/SpreadsheetBackend.h"

namespace pc::app {

// The spreadsheet program the installed program drives its models with.
std::shared_ptr<SpreadsheetOffice> programSpreadsheet();

}  // namespace pc::app
