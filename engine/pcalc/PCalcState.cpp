// PCalc: accessors of the state it keeps for a case, and its held objects by
// name.
#include "common/core/Checked.h"
#include "common/core/Text.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/input/clsInput.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/output/clsOutput.h"
#include "engine/output/clsQVROutput.h"
#include "engine/pcalc/PCalc.h"

namespace pc::engine {

PC_DEFINE_MEMBERS(PCalc, PC_PCALC_MEMBERS)

PCData& PCalc::dataLinkRef() const { return checkedRef(dataLink_.get()); }
clsModelParms& PCalc::modelParmRef() const { return checkedRef(modelParm_.get()); }

// No calculation date until one is set.
Date PCalc::DoC() const {
  // The flag decides, not the date's value, so a read before a date is set raises an error and
  // cannot return whatever DoC_ happens to hold.
  if (!DoCSet_) raiseError(err::InvalidPropertyValue);
  return DoC_;
}

// Matches the name without regard to case, the four fixed names before the calculators' own. A
// name that is known but whose object is absent raises ObjectNotSet, while an unknown name raises
// NoSuchMember. The pointer returned shares ownership with the engine.
std::shared_ptr<Dispatchable> PCalc::Object(std::string_view name) {
  const auto held = [](const auto& object) -> std::shared_ptr<Dispatchable> {
    if (!object) raiseError(err::ObjectNotSet);
    return object;
  };
  if (text::equalsNoCase(name, "ModelParm")) return held(modelParm_);
  if (text::equalsNoCase(name, "DataInput")) return DataInput();
  if (text::equalsNoCase(name, "OutputUtil")) return held(OutputUtil_);
  if (text::equalsNoCase(name, "Output")) return held(Output_);
  std::shared_ptr<Dispatchable> found;
  bool known = false;
  // The callback returns nothing that could end the walk, so known makes the first match final.
  forEachCalculator([&](std::string_view calculatorName, const auto& calculator) {
    if (!known && text::equalsNoCase(name, calculatorName)) {
      known = true;
      found = held(calculator);
    }
  });
  if (!known) raiseError(err::NoSuchMember, name);
  return found;
}

}  // namespace pc::engine
