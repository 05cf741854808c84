#pragma once
#include "app/shell/ProgramParts.h"

namespace pc::app {

// What the program does for the parts that are not built yet: no office
// programs. The executable uses it until the real part replaces it.
class NoOfficeLinks : public OfficeLinks {
 public:
  void SetupOutlookLink() override {}
  void ReadExcelSections(clsINI2&) override {}
};

}  // namespace pc::app
