#include "common/core/Checked.h"
#include "pensiondata/component/FieldText.h"
#include "pensiondata/component/PCDataComponent.h"

namespace pc::pensiondata {

// One row of qLISTPARMS per parameter, each written by name; later rows
// win. The step text of a failure names the row.
void PCDataComponent::loadParms() {
  std::string step = "Loading recordset";
  try {
    const auto query = database().query("qLISTPARMS");
    const Snapshot& rows = query->run();
    for (size_t r = 0; r < rows.rowCount(); ++r) {
      const Variant& name = rows.field(r, "ParmName");
      const Variant& value = rows.field(r, "PARMVALUE");
      step = "Setting parameter " + textOf(name) + " to " + textOf(value);
      checkedRef(modelParm_.get()).setProperty(name.toString(), value);
      step.clear();
    }
  } catch (...) {
    raiseTrapped("LoadParms", step);
  }
}

}  // namespace pc::pensiondata
