// PCalc: the seven index tables of a calculation date, taken each time the
// date is set, so that a calculation asks the database for none of its many
// increases; loaded from the data source unless the same data gave them for
// the same date before. The loaders have no trap of their own:
// an error reaches the DoC write, which clears them all.
#include <utility>

#include "common/core/Checked.h"
#include "common/core/Rounding.h"
#include "common/core/Services.h"
#include "engine/core/CaseDate.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

void PCalc::loadIndexTables() {
  dataLinkRef();  // no link fails as the first loader would
  auto source = IndexTableSource::of(dataLink_, DoC(), clock().today());
  if (const IndexTableSet* kept = indexTableCache_.find(source)) {
    DeferIncreaseTable_ = kept->deferIncrease;
    DeferIncreaseOffset_ = kept->deferIncreaseOffset;
    MPSPaymentIncreaseTable_ = kept->mpsPaymentIncrease;
    CMCPSPaymentIncreaseTable_ = kept->cmcpsPaymentIncrease;
    MPSAdditionalIncreaseTable_ = kept->mpsAdditionalIncrease;
    SERPSRFTable_ = kept->serpsRF;
    SERPSRFOffset_ = kept->serpsRFOffset;
    BCSSSExtraPIFTable_ = kept->bcsssExtraPIF;
    MPSExtraDeferIncreaseTable_ = kept->mpsExtraDeferIncrease;
    return;
  }
  LoadDeferIncreaseTable();
  LoadMPSPaymentIncreaseTable();
  LoadCMCPSPaymentIncreaseTable();
  LoadMPSAdditionalIncreaseTable();
  LoadSERPSRFTable();
  LoadBCSSSExtraPIFTable();
  LoadMPSExtraDeferIncreaseTable();
  // An empty year-indexed table leaves its offset as it was, a value of
  // the case before: only tables that set both offsets are kept.
  if (DeferIncreaseTable_.empty() || SERPSRFTable_.empty() || !source.keepable()) return;
  indexTableCache_.keep(std::move(source),
                        IndexTableSet{DeferIncreaseTable_, DeferIncreaseOffset_,
                                      MPSPaymentIncreaseTable_, CMCPSPaymentIncreaseTable_,
                                      MPSAdditionalIncreaseTable_, SERPSRFTable_, SERPSRFOffset_,
                                      BCSSSExtraPIFTable_, MPSExtraDeferIncreaseTable_});
}

void PCalc::LoadDeferIncreaseTable() {
  DeferIncreaseTable_ = dataLinkRef().LoadDeferIncrease(YoDoC(), DeferIncreaseOffset_);
}

void PCalc::LoadMPSPaymentIncreaseTable() {
  MPSPaymentIncreaseTable_ = dataLinkRef().LoadMPSPaymentIncrease(DoC());
}

void PCalc::LoadCMCPSPaymentIncreaseTable() {
  CMCPSPaymentIncreaseTable_ = dataLinkRef().LoadCMCPSPaymentIncrease(DoC());
}

// Each additional increase as a factor. Mode 0 gives a percentage; any
// other mode the full amount, measured against the MPS payment index in
// force the day after its AIPPIndexDate (so the MPS payment table must be
// loaded first). No payment increase before that day is a division by zero.
void PCalc::LoadMPSAdditionalIncreaseTable() {
  auto table = dataLinkRef().LoadMPSAdditionalIncrease(DoC());
  const clsPenUtil& util = checkedRef(penUtil_.get());
  for (MPSAdditionalIncreaseType& row : table) {
    double factor;
    if (row.Mode == 0) {
      factor = row.IndexData / 100 + 1;
    } else {
      const double paymentIndex = GetIncreaseInPayment(util.DayAfter(row.AIPPIndexDate));
      factor = checkedDivide(row.IndexData / 100, paymentIndex / 100) + 1;
    }
    row.IndexValue = roundTo(factor, 4);
  }
  MPSAdditionalIncreaseTable_ = std::move(table);
}

void PCalc::LoadSERPSRFTable() {
  const int16_t taxYear = checkedRef(penUtil_.get()).TaxYear(DoC());
  SERPSRFTable_ = dataLinkRef().LoadSERPSRF(taxYear, SERPSRFOffset_);
}

void PCalc::LoadBCSSSExtraPIFTable() {
  BCSSSExtraPIFTable_ = dataLinkRef().LoadBCSSSExtraPIF(DoC());
}

void PCalc::LoadMPSExtraDeferIncreaseTable() {
  MPSExtraDeferIncreaseTable_ = dataLinkRef().LoadMPSExtraDeferIncrease(DoC());
}

void PCalc::clearCalculationDate() {
  DoCSet_ = false;
  storeDoC(kNoDate);
  storeYoDoC(0);
  storeYDoCP(0.0);
  RateBasis_.clear();
  DeferIncreaseTable_.clear();
  DeferIncreaseOffset_ = 0;
  MPSPaymentIncreaseTable_.clear();
  CMCPSPaymentIncreaseTable_.clear();
  MPSAdditionalIncreaseTable_.clear();
  SERPSRFTable_.clear();
  SERPSRFOffset_ = 0;
  BCSSSExtraPIFTable_.clear();
  MPSExtraDeferIncreaseTable_.clear();
}

}  // namespace pc::engine
