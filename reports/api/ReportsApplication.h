#pragma once
#include <string>

#include "common/core/ComponentRegistry.h"
#include "common/core/Export.h"

namespace pc::reports {

// The reports component "QVRPenDR.Application": shows reports over the
// pension data database in a window of its own.
class PC_EXPORT ReportsApplication : public Component {
 public:
  // Opens (or opens again) the report window over the database that
  // `DatabaseConnect` names for the data component `DataLinkClass`, with
  // `Password` used only to connect and `Identifier` the data version the
  // reports show. True once the window is shown; every failure is raised.
  virtual bool ShowReports(const std::string& DataLinkClass, const std::string& DatabaseConnect,
                           const std::string& Password, const std::string& Identifier) = 0;
};

}  // namespace pc::reports
