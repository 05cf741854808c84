// PCalc: accessors of the state it keeps for a case, and its by-name table.
#include "common/core/Checked.h"
#include "common/core/Text.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/input/clsInput.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/pcalc/PCalc.h"

namespace pc::engine {

PCData& PCalc::dataLinkRef() const { return checkedRef(dataLink_.get()); }
clsModelParms& PCalc::modelParmRef() const { return checkedRef(modelParm_.get()); }

// No calculation date until one is set.
Date PCalc::DoC() const {
  if (!DoCSet_) raiseError(err::InvalidPropertyValue);
  return DoC_;
}

const PropertyTable<PCalc>& PCalc::properties() {
  using Self = PCalc;
  using Entry = PropertyTable<Self>::Entry;
#define PC_PCALC_FACTOR_ENTRY(L) \
  Entry{"Factor" #L, [](const Self& o) { return Variant(o.Factor##L()); }, nullptr},
  static const PropertyTable<Self> table(std::vector<Entry>{
      PC_PCALC_STATE(PC_MEMBER_ENTRY)
      PC_PCALC_COMPUTED(PC_COMPUTED_ENTRY)
      PC_PCALC_CASE_DERIVED(PC_COMPUTED_ENTRY)
      PC_PCALC_FACTORS(PC_PCALC_FACTOR_ENTRY)
      Entry{"DataEntryVersion", nullptr,
            [](Self& o, const Variant& v) { o.setDataEntryVersion(v.toString()); }},
  });
#undef PC_PCALC_FACTOR_ENTRY
  return table;
}

Variant PCalc::getProperty(std::string_view name) const { return properties().get(*this, name); }

void PCalc::setProperty(std::string_view name, const Variant& value) {
  properties().set(*this, name, value);
}

std::shared_ptr<Dispatchable> PCalc::Object(std::string_view name) {
  const auto held = [](const auto& object) -> std::shared_ptr<Dispatchable> {
    if (!object) raiseError(err::ObjectNotSet);
    return object;
  };
  if (text::equalsNoCase(name, "ModelParm")) return held(modelParm_);
  if (text::equalsNoCase(name, "DataInput")) return DataInput();
  std::shared_ptr<Dispatchable> found;
  bool known = false;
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
