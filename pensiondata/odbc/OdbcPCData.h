#pragma once
#include "pensiondata/component/PCDataComponent.h"

namespace pc::pensiondata {

// "QVRPADO2.PCData": PensionDatabase is an ODBC connection string, handed
// to the driver unchanged, with User and Password as separate items.
class OdbcPCData final : public PCDataComponent {
 public:
  OdbcPCData();
};

}  // namespace pc::pensiondata
