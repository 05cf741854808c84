#include "engine/serps/clsSERPS.h"

#include "common/core/Checked.h"
#include "engine/api/EngineErrors.h"
#include "engine/errors/ErrorHandler.h"

namespace pc::engine {

PC_DEFINE_MEMBERS(clsSERPS, PC_SERPS_MEMBERS)
// Mode 1 values lost standard SERPS, 2 actual standard SERPS, 3 lost
// coal-industry SERPS, 4 and 5 actual coal-industry SERPS; any other value
// is kept and leaves the derived pair as it was.
void clsSERPS::setMode(SERPSModes value) {
  storeMode(value);
  switch (value) {
    case Mode1:
      storeCalcType(CalcSERPSLost), storeCalcMode(CalcSERPSStd);
      break;
    case Mode2:
      storeCalcType(CalcSERPSActual), storeCalcMode(CalcSERPSStd);
      break;
    case Mode3:
      storeCalcType(CalcSERPSLost), storeCalcMode(CalcSERPSCI);
      break;
    case Mode4:
    case Mode5:
      storeCalcType(CalcSERPSActual), storeCalcMode(CalcSERPSCI);
      break;
    default:
      break;
  }
}

void clsSERPS::setCalcType(SERPSCalcTypes) {
  errorHandler().Raise(errors::Superseded, "CalcType",
                       "CalcType has been superceded - now use just Mode - though values are "
                       "different");
}

void clsSERPS::setCalcMode(SERPSCalcModes) {
  errorHandler().Raise(errors::Superseded, "CalcMode",
                       "CalcMode has been superceded - now use just Mode - though values are "
                       "different");
}

LossArray clsSERPS::ASERPS(int16_t index) const {
  if (index > SERPSArraySize_) raiseError(err::Subscript);
  return checkedAt(lossTable_, index);
}

void clsSERPS::ClearResults() {
  resetMembers();
  lossTable_.clear();
}

}  // namespace pc::engine
