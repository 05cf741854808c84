/*
 * Borrows the engine's objects as plain pointers when a calculator is bound, and tests each one
 * for null on use, so an object the engine did not lend raises only when an accessor first needs
 * it.
 */
#include "engine/scheme/SchemeCalculator.h"

#include "common/core/Checked.h"
#include "engine/core/Trap.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

void SchemeCalculator::ReleaseObjects() {
  dataLink_ = nullptr;
  penUtil_ = nullptr;
  modelParm_ = nullptr;
  parent_ = nullptr;
}

const EngineView& SchemeCalculator::parent() const { return checkedRef(parent_); }
const clsModelParms& SchemeCalculator::modelParm() const { return checkedRef(modelParm_); }
PCData& SchemeCalculator::dataLink() const { return checkedRef(dataLink_); }
const clsPenUtil& SchemeCalculator::penUtil() const { return checkedRef(penUtil_); }

std::string SchemeCalculator::errorSourceOf(std::string_view procedure) const {
  return errorSource(label_, procedure);
}

// Needs both the utility object and the parent, so it raises once the calculator is released.
double SchemeCalculator::yearLeftFrom(Date date) const {
  return penUtil().PeriodLeftProportion(date, parent().DoC());
}

void SchemeCalculator::CalcObject(const EngineView& engine) {
  trapped(errorSourceOf("CalcObject Set"), [&] {
    parent_ = &engine;
    // A snapshot: if the engine later replaces its parameters, CalcObject must run again.
    modelParm_ = engine.ModelParm().get();
    dataLink_ = engine.DataLink();
    penUtil_ = engine.PenUtil();
  });
}

void SchemeCalculator::setDataLink(PCData* link) {
  // isBound is unaffected, since parent_ stays as it was.
  trapped(errorSourceOf("DataLink Set"), [&] { dataLink_ = link; });
}

}  // namespace pc::engine
