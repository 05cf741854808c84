// The scheme factors, marriage, spouse, death and the claims on the scheme
// pension.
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

PC_OUTPUT_DEATH_SPOUSE_VALUES(PC_OUTPUT_VALUE_DEFINITION)

}  // namespace pc::engine
