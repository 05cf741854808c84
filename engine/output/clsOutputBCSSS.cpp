// The BCSSS transfer, the BCSSS calculators side by side, the year
// proportions and the schemes' totals.
#include <string>

#include "engine/member/MemberScheme.h"
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

PC_OUTPUT_BCSSS_VALUES(PC_OUTPUT_VALUE_DEFINITION)

// The statement's column holds 12 characters: "Incapacity R".
std::string clsOutput::asLeaveReason(int32_t code) const {
  return util().FormatLeaveReason(code).substr(0, 12);
}

// The scheme follows membership, not the contractor test of the heading.
double clsOutput::yearShareAtPayment(SchemeSide side) const {
  return *memberScheme().yearShareAtPayment(side);
}

double clsOutput::yearShareAtLeaving(SchemeSide side) const {
  return *memberScheme().yearShareAtLeaving(side);
}

}  // namespace pc::engine
