// The facts of the case and the lines of the miner's pension loss.
#include <string>

#include "engine/output/ReportGuards.h"
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

using report::diedLeavingSpouse;

PC_OUTPUT_CASE_FACT_VALUES(PC_OUTPUT_VALUE_DEFINITION)

}  // namespace pc::engine
