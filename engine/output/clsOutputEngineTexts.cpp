// The validation outcome and the engine's reference texts.
#include <string>

#include "engine/member/MemberScheme.h"
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"

namespace pc::engine {

PC_OUTPUT_ENGINE_TEXT_VALUES(PC_OUTPUT_VALUE_DEFINITION)

std::string clsOutput::validationWord(int32_t result) {
  switch (result) {
    case PC_ValidationUnchecked: return "Unchecked";
    case PC_ValidationOkay: return "Okay";
    case PC_ValidationWarnings: return "Warnings";
    case PC_ValidationErrors: return "Errors";
    // A result code outside the four cases above is shown in words and raises nothing, so a new
    // code reads as "Unknown value" in the statement until it gets a case of its own here.
    default: return "Unknown value";
  }
}

}  // namespace pc::engine
