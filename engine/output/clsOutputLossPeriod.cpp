// The dates, years and proportions of the loss period.
#include "engine/member/MemberScheme.h"
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"

namespace pc::engine {

PC_OUTPUT_LOSS_PERIOD_VALUES(PC_OUTPUT_VALUE_DEFINITION)

}  // namespace pc::engine
