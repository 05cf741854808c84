// The loss totals, their lump-sum-adjusted twins and the adjustment flags
// and markers.
#include <string>

#include "engine/member/MemberScheme.h"
#include "engine/output/ReportGuards.h"
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

using report::anyFlag;
using EngineFlag = bool (EngineView::*)() const;

// A loss adjusted for negatives: with CI SERPS service its CI SERPS part
// counts too, and both flags are read; without it the CI flag is not read.
bool withCIPart(const EngineView& e, EngineFlag own, EngineFlag ciPart) {
  if (!e.MCIS()) return (e.*own)();
  return anyFlag({(e.*own)(), (e.*ciPart)()});
}

// What stands beside an adjusted total; its leading blank parts it from the figure.
std::string adjustedMarker(bool adjusted) { return adjusted ? " (Adjusted)" : ""; }

}  // namespace

PC_OUTPUT_LOSS_TOTAL_VALUES(PC_OUTPUT_VALUE_DEFINITION)

}  // namespace pc::engine
