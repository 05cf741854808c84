// PCalc: the factors and the loss tables of a calculated case.
#include <algorithm>

#include "common/core/Checked.h"
#include "engine/api/EngineErrors.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
double PCalc::factor(Factor which, char letter) const {
  const auto i = static_cast<size_t>(which);
  if (!factorSet_[i])
    errorHandler().Raise(errors::OutOfOrder, {},
                         std::string("Factor ") + letter + " has not been set");
  return factors_[i];
}

// Factors are held unrounded.
void PCalc::setFactor(Factor which, double value) {
  const auto i = static_cast<size_t>(which);
  factors_[i] = checkFinite(value);
  factorSet_[i] = true;
}

// A period that has not begun counts no years; it is still set.
void PCalc::setFactorYears(Factor which, Date from, Date to) {
  setFactor(which, std::max(0.0, checkedRef(penUtil_.get()).DecimalYears(from, to)));
}

#define PC_PCALC_FACTOR_GETTER(X, letter, ...) \
  double PCalc::Factor##letter() const { return factor(Factor::letter, (#letter)[0]); }
PC_PCALC_FACTORS(PC_PCALC_FACTOR_GETTER, _)
#undef PC_PCALC_FACTOR_GETTER

// The SERPS tables are kept by their calculators; their errors reach the
// caller unchanged.
int16_t PCalc::SERPSArraySize() const { return checkedRef(SERPSLost_.get()).SERPSArraySize(); }
int16_t PCalc::SERPSArrayStartYear() const {
  return checkedRef(SERPSLost_.get()).SERPSArrayStartYear();
}
int16_t PCalc::SERPSArrayEndYear() const {
  return checkedRef(SERPSLost_.get()).SERPSArrayEndYear();
}
int16_t PCalc::CISERPSArraySize() const { return checkedRef(CISERPSLost_.get()).SERPSArraySize(); }
int16_t PCalc::CISERPSArrayStartYear() const {
  return checkedRef(CISERPSLost_.get()).SERPSArrayStartYear();
}
int16_t PCalc::CISERPSArrayEndYear() const {
  return checkedRef(CISERPSLost_.get()).SERPSArrayEndYear();
}

// Rows by value: a caller can never change a table through a row it read.
LossArray PCalc::aMPS(int16_t index) const { return checkedAt(aMPS_, index); }
LossArray PCalc::aBCSSS(int16_t index) const { return checkedAt(aBCSSS_, index); }
LossArray PCalc::aCMCPS(int16_t index) const { return checkedAt(aCMCPS_, index); }
LossArray PCalc::ASERPS(int16_t index) const { return checkedRef(SERPSLost_.get()).ASERPS(index); }
LossArray PCalc::ACISERPS(int16_t index) const {
  return checkedRef(CISERPSLost_.get()).ASERPS(index);
}

}  // namespace pc::engine
