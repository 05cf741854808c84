// The schemes' Actual and Expected figures, read from the calculators held
// since binding.
#include "engine/member/MemberScheme.h"
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

PC_OUTPUT_SCHEME_VALUES(PC_OUTPUT_VALUE_DEFINITION)

}  // namespace pc::engine
