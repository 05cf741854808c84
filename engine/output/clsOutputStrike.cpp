// The strike as entered, as modelled and as each scheme used it; lighter
// work; the dates the scheme pension losses commenced.
#include <string>

#include "engine/input/clsInput.h"
#include "engine/member/MemberScheme.h"
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"

namespace pc::engine {

PC_OUTPUT_STRIKE_VALUES(PC_OUTPUT_VALUE_DEFINITION)

// The input record keeps a date left empty as Null: the strike then ran
// from the model's default date, whatever the engine later filled in.
std::string clsOutput::asEnteredDate(const Variant& value) const {
  return value.type() == Variant::Type::Date ? asDate(value.toDate()) : std::string("Default");
}

std::string clsOutput::enteredStrikeRangeText() const {
  return EnteredStrikeStart() + " to " + EnteredStrikeEnd();
}

}  // namespace pc::engine
