// The facts of the case and the lines of the miner's pension loss.
#include <string>

#include "engine/member/MemberScheme.h"
#include "engine/output/ReportGuards.h"
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

using report::diedLeavingSpouse;

PC_OUTPUT_CASE_FACT_VALUES(PC_OUTPUT_VALUE_DEFINITION)

}  // namespace pc::engine
