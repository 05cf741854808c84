// The BCSSS transfer, the BCSSS calculators side by side, the year
// proportions and the schemes' totals.
#include <string>

#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

PC_OUTPUT_BCSSS_VALUES(PC_OUTPUT_VALUE_DEFINITION)

// The statement's column holds 12 characters: "Incapacity R".
std::string clsOutput::asLeaveReason(int32_t code) const {
  return util().FormatLeaveReason(code).substr(0, 12);
}

// The scheme follows membership, not the contractor test of the heading.
double clsOutput::yearShareAtPayment(Side side) const {
  switch (engine().memberScheme()) {
    case PC_SchemeCMCPS: return cmcps(side).YBCP();
    case PC_SchemeBCSSS: return bcsss(side).YBCP();
    default: return mps(side).YBCP();
  }
}

double clsOutput::yearShareAtLeaving(Side side) const {
  switch (engine().memberScheme()) {
    case PC_SchemeCMCPS: return cmcps(side).YMLP();
    case PC_SchemeBCSSS: return bcsss(side).YMLP();
    default: return mps(side).YMLP();
  }
}

}  // namespace pc::engine
