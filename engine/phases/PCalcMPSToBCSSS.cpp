// PCalc: the MPS service a BCSSS member brought with him, turned into a
// BCSSS service credit. A transfer before the key date is scaled by the
// scheme's multiplier and divisor and by the ratio of the two grades'
// whole-pound weekly earnings when he left MPS; a later one counts year
// for year.
#include "common/core/Checked.h"
#include "engine/core/Trap.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/mps/clsPension.h"
#include "engine/pcalc/PCalc.h"
#include "pensiondata/api/PCData.h"

namespace pc::engine {

void PCalc::CalcMPSToBCSSS() {
  try {
    if (!MMPS()) {
      setTMSA(0);
      setPre90T(false);
      setPPTM(0);
      setPPTB(0);
      setBCSM(0);
      return;
    }
    const clsPension& mps = checkedRef(Actual_.get());
    const clsModelParms& parm = modelParmRef();
    PCData& data = dataLinkRef();
    setTMSA(mps.S6() + mps.S4() + mps.S8());
    setPre90T(DoEB() < parm.BCSSSPRE90TDATE());
    setPPTM(data.GetEarnings(DoLMA(), parm.BCSSSTRANGRADE()));
    setPPTB(data.GetEarnings(DoLMA(), parm.BCSSSGRADE()));
    if (!Pre90T()) {
      setBCSM(TMSA());
      return;
    }
    const double scaled = checkedDivide(parm.BCSSSTRANMULT() * TMSA(), parm.BCSSSTRANDIV());
    setBCSM(checkedDivide(scaled * PPTM(), PPTB()));
  } catch (...) {
    passOn(source("CalcMPSToBCSSS"));
  }
}

}  // namespace pc::engine
