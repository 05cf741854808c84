// PCalc: the lookups in the index tables of the calculation date, for the
// scheme calculators and the loss tables. The payment-increase tables come
// newest first; the deferment and SERPS revaluation tables are indexed by
// year (tax year) less their offset.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/core/Checked.h"
#include "engine/core/CMCPSSpecialIncreases.h"
#include "engine/core/Trap.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

// The row of `year` in a table indexed by year less `offset`, held to the
// table's first and last rows; a table that was never loaded has no row (9).
template <class Table>
const auto& rowOfYear(const Table& table, int year, int offset) {
  if (table.empty()) raiseError(err::Subscript);
  const auto last = static_cast<int64_t>(table.size()) - 1;
  return table[static_cast<size_t>(std::clamp<int64_t>(year - offset, 0, last))];
}

// The first row of the year, or none.
template <class Row>
const Row* firstOfYear(const std::vector<Row>& table, int16_t year) {
  const auto it = std::ranges::find(table, year, &Row::IndexYear);
  return it == table.end() ? nullptr : &*it;
}

// The running index of the newest increase dated before `date`: the growth
// from `date` to the calculation date, times 100. None gives 0.
double indexBefore(const std::vector<IndexType>& table, Date date) {
  const auto it = std::ranges::find_if(table, [&](const IndexType& row) {
    return row.IndexDate < date;
  });
  return it == table.end() ? 0.0 : it->IndexValue;
}

}  // namespace

// Column 1 the standard increase, 2 the combined factor, 3 the section 148
// increase; any other column 0.
double PCalc::GetIncreaseInDeferment(int16_t year, int32_t column) const {
  return trapped(source("GetIncreaseInDeferment"), [&] {
    const auto& row = rowOfYear(DeferIncreaseTable_, year, DeferIncreaseOffset_);
    return column >= 1 && column <= 3 ? row[static_cast<size_t>(column - 1)] : 0.0;
  });
}

// An increase dated on `date` itself counts: its row is skipped, and the
// next older row's index includes it.
double PCalc::GetIncreaseInPayment(Date date) const {
  return trapped(source("GetIncreaseInPayment"),
                 [&] { return indexBefore(MPSPaymentIncreaseTable_, date); });
}

double PCalc::GetCMCPSIncreaseInPayment(Date date) const {
  return trapped(source("GetCMCPSIncreaseInPayment"),
                 [&] { return indexBefore(CMCPSPaymentIncreaseTable_, date); });
}

// The product of the additional increases dated on or after `date`.
double PCalc::GetAdditionalIncrease(Date date) const {
  return trapped(source("GetAdditionalIncrease"), [&] {
    double product = 1.0;
    for (const MPSAdditionalIncreaseType& row : MPSAdditionalIncreaseTable_)
      if (row.IndexDate >= date) product = checkFinite(product * row.IndexValue);
    return product;
  });
}

// The product of the extra increases dated after `fromDate`, up to and
// including `toDate`.
double PCalc::GetExtraIncreaseInDeferment(Date fromDate, Date toDate) const {
  double product = 1.0;
  for (const IndexType& row : MPSExtraDeferIncreaseTable_)
    if (row.IndexDate > fromDate && row.IndexDate <= toDate)
      product = checkFinite(product * row.IndexValue);
  return product;
}

// The cumulative SERPS revaluation factor of the tax year of `date`.
Currency PCalc::GetSRF(Date date) const {
  return trapped(source("GetSRF"), [&] {
    const int16_t taxYear = checkedRef(penUtil_.get()).TaxYear(date);
    return Currency::fromDouble(rowOfYear(SERPSRFTable_, taxYear, SERPSRFOffset_).IndexValue);
  });
}

// The revaluation figure of the tax year itself.
Currency PCalc::GetSRFData(int16_t year) const {
  return trapped(source("GetSRFData"), [&] {
    return Currency::fromDouble(rowOfYear(SERPSRFTable_, year, SERPSRFOffset_).IndexData);
  });
}

// The year's MPS increase in payment, as a fraction.
double PCalc::GetMPSPaymentIncrease(int16_t year) const {
  const IndexType* row = firstOfYear(MPSPaymentIncreaseTable_, year);
  return row ? row->IndexData / 100 : 0.0;
}

double PCalc::GetMPSAdditionalIncrease(int16_t year) const {
  const MPSAdditionalIncreaseType* row = firstOfYear(MPSAdditionalIncreaseTable_, year);
  return row ? row->IndexValue - 1 : 0.0;
}

// CMCPS increases in payment are capped at 5 per cent.
double PCalc::GetCMCPSPaymentIncrease(int16_t year) const {
  const IndexType* row = firstOfYear(CMCPSPaymentIncreaseTable_, year);
  return row ? std::min(0.05, row->IndexData / 100) : 0.0;
}

// The three special CMCPS increases are part of the scheme's rules, not of
// the published data.
double PCalc::GetCMCPSSpecialIncrease(int16_t year) const {
  for (const CMCPSSpecialIncrease& increase : kCMCPSSpecialIncreases)
    if (increase.year == year) return increase.rate;
  return 0.0;
}

// Only the year's first extra increase is looked at: it applies when it is
// dated within the period, both ends included.
double PCalc::GetBCSSSExtraPIF(int16_t year, Date fromDate, Date toDate) const {
  const IndexType* row = firstOfYear(BCSSSExtraPIFTable_, year);
  if (!row || row->IndexDate < fromDate || row->IndexDate > toDate) return 0.0;
  return row->IndexValue / 100;
}

}  // namespace pc::engine
