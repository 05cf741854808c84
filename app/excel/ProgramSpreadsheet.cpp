#include "app/excel/ProgramSpreadsheet.h"

namespace pc::app {

std::shared_ptr<SpreadsheetOffice> programSpreadsheet() {
  return std::make_shared<SpreadsheetOffice>(nullptr,
                                             [] { return std::string("no spreadsheet program is linked in"); });
}

}  // namespace pc::app
