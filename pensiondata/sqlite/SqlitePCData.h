#pragma once
#include "pensiondata/component/PCDataComponent.h"

namespace pc::pensiondata {

// "QVRPData2.PCData", the default data component: PensionDatabase is the
// path of the database file, opened read-only through SQLite.
class SqlitePCData final : public PCDataComponent {
 public:
  SqlitePCData();
};

}  // namespace pc::pensiondata
