// Scheme membership, heads of loss and the lump sums.
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/pcalc/PCalc.h"

namespace pc::engine {

PC_OUTPUT_MEMBERSHIP_VALUES(PC_OUTPUT_VALUE_DEFINITION)

const clsPension& clsOutput::mps(Side side) const {
  return side == Side::Actual ? sourceActual() : sourceExpected();
}
const clsBCSSS& clsOutput::bcsss(Side side) const {
  return side == Side::Actual ? sourceBCSSSActual() : sourceBCSSSExpected();
}
const clsCMCPS& clsOutput::cmcps(Side side) const {
  return side == Side::Actual ? sourceCMCPSActual() : sourceCMCPSExpected();
}

// A CMCPS member also flagged for BCSSS or MPS shows the CMCPS lump sum.
double clsOutput::lumpSum(Side side) const {
  switch (engine().memberScheme()) {
    case PC_SchemeCMCPS: return cmcps(side).LumpSumC();
    case PC_SchemeBCSSS: return bcsss(side).LumpSum();
    default: return mps(side).LumpSum();
  }
}

}  // namespace pc::engine
