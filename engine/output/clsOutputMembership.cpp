// Scheme membership, heads of loss and the lump sums.
#include "engine/member/MemberScheme.h"
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"

namespace pc::engine {

PC_OUTPUT_MEMBERSHIP_VALUES(PC_OUTPUT_VALUE_DEFINITION)

MemberScheme clsOutput::memberScheme() const {
  return MemberScheme(engine().memberScheme().scheme(),
                      {Actual_.get(), Expected_.get(), BCSSSActual_.get(), BCSSSExpected_.get(),
                       CMCPSActual_.get(), CMCPSExpected_.get()})
      .orMPS();
}

// A CMCPS member also flagged for BCSSS or MPS shows the CMCPS lump sum.
double clsOutput::lumpSum(SchemeSide side) const { return *memberScheme().lumpSum(side); }

}  // namespace pc::engine
