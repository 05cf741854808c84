// The schemes' Actual and Expected figures, read from the calculators held
// since binding.
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

PC_OUTPUT_SCHEME_VALUES(PC_OUTPUT_VALUE_DEFINITION)

}  // namespace pc::engine
