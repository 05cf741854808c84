// Actual SERPS and actual CI SERPS values, and the spouse's proportions.
#include "engine/member/MemberScheme.h"
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"

namespace pc::engine {

PC_OUTPUT_ACTUAL_SERPS_VALUES(PC_OUTPUT_VALUE_DEFINITION)

}  // namespace pc::engine
