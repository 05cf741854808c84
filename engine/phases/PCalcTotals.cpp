// PCalc: the totals of the statement, the last phase of a calculation. Each
// total is stored in whole pounds and later totals read earlier ones as
// stored, so the figures add up on the statement as printed.
#include "common/core/Rounding.h"
#include "engine/core/Trap.h"
#include "engine/pcalc/PCalc.h"

namespace pc::engine {

void PCalc::storeTotal(StoreDouble store, double value) { (this->*store)(roundTo(value, 0)); }

void PCalc::storeClamped(double total, StoreDouble twin, StoreFlag flag) {
  (this->*twin)(total < 0 ? 0.0 : total);
  (this->*flag)(total < 0);
}

// The co-morbidity share applies to the total before the impairment loss
// joins it; the recoverable quantum to the lot.
double PCalc::afterPercentages(double total, double extra) const {
  const double coMorbidity = CoMorbidPct() / 100;
  const double recoverable = RecoverableQuantum() / 100;
  return (coMorbidity * total + extra) * recoverable;
}

void PCalc::CalcTotalsApplyCoMorbidityAndDust() {
  try {
    // Actual SERPS, which offsets the miner's loss.
    storeTotal(&PCalc::storeASTSF, ASVFSL() + ASVFCSL());
    storeTotal(&PCalc::storeCIASTSF, CIASVFSL() + CIASVFCSL());
    storeTotal(&PCalc::storeASTSP, ASVPSL() + ASVPSPLS());
    storeTotal(&PCalc::storeCIASTSP, CIASVPSL() + CIASVPSPLS());
    storeTotal(&PCalc::storeASTS, ASTSF() + ASTSP());
    storeTotal(&PCalc::storeCIASTS, CIASTSF() + CIASTSP());

    // The miner's past loss.
    storeTotal(&PCalc::storeTPLC, VPPL() + VPLSL() - ASTSP());
    storeClamped(TPLC(), &PCalc::storeTPLCA, &PCalc::storePLADJUSTED);
    storeTotal(&PCalc::storeCITPLC, CIVPSL() - CIASTSP());
    storeClamped(CITPLC(), &PCalc::storeCITPLCA, &PCalc::storeCIPLADJUSTED);
    storeTotal(&PCalc::storeTLPAST, TPLCA() + CITPLCA() + VPSL());

    if (CA()) {
      storeTotal(&PCalc::storeTPL, VPPL() + VPLSL() + VPSPLA());
      storeTotal(&PCalc::storeTFLSc, VFPL() + VFLSL() + VFSPLA());
      storeTotal(&PCalc::storeTFL, TFLSc() - ASTSF());
      storeTotal(&PCalc::storeTLSc, TFLSc() + TPL());
      storeTotal(&PCalc::storeTL, TFL() + TPL());
      storeClamped(TFL(), &PCalc::storeTFLA, &PCalc::storeFLADJUSTED);
      storeTotal(&PCalc::storeCITFLSc, CIVFSL() + CIVFSPLA());
      storeTotal(&PCalc::storeCITFL, CITFLSc() - CIASTSF());
      storeClamped(CITFL(), &PCalc::storeCITFLA, &PCalc::storeCIFLADJUSTED);
      storeTotal(&PCalc::storeCITSPL, CIVPSL() + CIVPSPLA());
      storeTotal(&PCalc::storeTSFL, VFSL() + VFCSL());
      storeTotal(&PCalc::storeTSPL, VPSL() + VPSPLS());
      storeTotal(&PCalc::storeTSL, TSFL() + TSPL());
      storeTotal(&PCalc::storeTLFUTURE, TFLA() + CITFLA() + TSFL());
      storeTotal(&PCalc::storeTLIMPAIR, IML() + CIIMSL() + IMBL() + IMSL());
      // A living miner leaves no spouse's or other claim.
      for (StoreDouble none :
           {&PCalc::storeTLSP, &PCalc::storeTLSPS, &PCalc::storeTPLS, &PCalc::storeTFLS,
            &PCalc::storeTLO, &PCalc::storeTLOB, &PCalc::storeTLOTHER, &PCalc::storeTLSPOUSE,
            &PCalc::storeTLDEPEND, &PCalc::storeTLPRE1983, &PCalc::storePOSTLOSS,
            &PCalc::storeDEPLOSS, &PCalc::storePASTLOSSSPOUSE})
        (this->*none)(0);
      storeTotal(&PCalc::storeFUTURELOSS, afterPercentages(TLFUTURE(), TLIMPAIR()));
    } else {
      // A dead miner has no future loss of his own: it is his spouse's.
      for (StoreDouble none : {&PCalc::storeTFL, &PCalc::storeTPL, &PCalc::storeTL,
                               &PCalc::storeTFLA, &PCalc::storeCITFL, &PCalc::storeCITFLA})
        (this->*none)(0);
      storeFLADJUSTED(false);
      storeCIFLADJUSTED(false);
      storeTotal(&PCalc::storeTSFL, VFSL() + VFCSL());
      storeTotal(&PCalc::storeTSPL, VPSL() + VPSPLS());
      storeTotal(&PCalc::storeTSL, TSFL() + TSPL());
      storeTLFUTURE(0);
      storeTLIMPAIR(0);
      storeTotal(&PCalc::storeTLSP, VPSPLA() + VFSPLA());
      storeTotal(&PCalc::storeCITLSP, CIVPSPLA() + CIVFSPLA());
      storeTotal(&PCalc::storeTLSPS, VPSPLS() + VFCSL());
      storeTotal(&PCalc::storeTPLS, VPSPLA() + VPSPLS() + CIVPSPLA());
      storeTotal(&PCalc::storeTFLS, VFSPLA() + VFCSL() + CIVFSPLA());
      storeTotal(&PCalc::storeTLO, VDCC() + VLYCC());
      storeTotal(&PCalc::storeTLOB, VDCSC() + VLYCSC());
      storeTotal(&PCalc::storeTLOTHER, TLO() + TLOB());
      storeTotal(&PCalc::storeTLSPOUSE, TLSP() + TLSPS() + CITLSP());
      storeTotal(&PCalc::storeTLDEPEND, VDCC() + VDCSC());
      storeTotal(&PCalc::storeTLPRE1983, VLYCC() + VLYCSC());
      // The dependency and pre-1983 claims owe nothing to co-morbidity.
      storeTotal(&PCalc::storePOSTLOSS, RecoverableQuantum() / 100 * TLPRE1983());
      storeTotal(&PCalc::storeDEPLOSS, RecoverableQuantum() / 100 * TLDEPEND());
      storeTotal(&PCalc::storePASTLOSSSPOUSE, afterPercentages(TPLS()));
      storeTotal(&PCalc::storeFUTURELOSS, afterPercentages(TFLS()));
    }

    storeTotal(&PCalc::storePASTLOSS, afterPercentages(TLPAST()));
    storeTotal(&PCalc::storeTOTALLOSS, TLPAST() + TLFUTURE() + TLSPOUSE() + TLIMPAIR() + TLOTHER());
    storeTotal(&PCalc::storeTOTALLOSSA,
               PASTLOSS() + FUTURELOSS() + DEPLOSS() + POSTLOSS() + PASTLOSSSPOUSE());

    if (LumpSumWarning()) CalcTotalsLumpSumAdjusted();
  } catch (...) {
    passOn(source("CalcTotalsApplyCoMorbidityAndDust"));
  }
}

// The miner's totals again with a negative lost lump sum counted as 0. The
// CI SERPS terms are those of the first pass, so that without a negative
// lump sum each adjusted total equals its twin.
void PCalc::CalcTotalsLumpSumAdjusted() {
  try {
    if (!LumpSumWarning()) return;
    storeVPLSLadj(VPLSL() < 0 ? 0.0 : VPLSL());
    storeVFLSLadj(VFLSL() < 0 ? 0.0 : VFLSL());
    storeTotal(&PCalc::storeTPLCadj, VPLSLadj() + VPPL() - ASTSP());
    storeClamped(TPLCadj(), &PCalc::storeTPLCAadj, &PCalc::storePLADJUSTEDadj);
    storeTotal(&PCalc::storeTLPASTadj, TPLCAadj() + CITPLCA() + VPSL());

    if (CA()) {
      storeTotal(&PCalc::storeTPLadj, VPSPLA() + VPPL() + VPLSLadj());
      storeTotal(&PCalc::storeTFLadj, VFLSLadj() + VFPL() + VFSPLA() - ASTSF());
      storeTotal(&PCalc::storeTLadj, TFLadj() + TPLadj());
      storeClamped(TFLadj(), &PCalc::storeTFLAadj, &PCalc::storeFLADJUSTEDadj);
      storeTotal(&PCalc::storeTLFUTUREadj, TFLAadj() + CITFLA() + TSFL());
      storeTotal(&PCalc::storeFUTURELOSSadj, afterPercentages(TLFUTUREadj(), TLIMPAIR()));
    } else {
      storeTFLadj(0);
      storeTFLAadj(0);
      storeFLADJUSTEDadj(false);
      storeTLFUTUREadj(0);
      storeTotal(&PCalc::storeFUTURELOSSadj, afterPercentages(TFLS()));
    }

    storeTotal(&PCalc::storePASTLOSSadj, afterPercentages(TLPASTadj()));
    storeTotal(&PCalc::storeTOTALLOSSadj,
               TLFUTUREadj() + TLPASTadj() + TLSPOUSE() + TLIMPAIR() + TLOTHER());
    storeTotal(&PCalc::storeTOTALLOSSAadj,
               FUTURELOSSadj() + PASTLOSSadj() + DEPLOSS() + POSTLOSS() + PASTLOSSSPOUSE());
  } catch (...) {
    passOn(source("CalcTotalsLumpSumAdjusted"));
  }
}

}  // namespace pc::engine
