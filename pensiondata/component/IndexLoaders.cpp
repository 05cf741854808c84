/*
 * Turns the rows of standing queries into the index tables the engine works with. The compounding
 * loops walk from the newest row to the oldest and store the running value before applying the
 * row's own figure, so the newest row holds the starting value and older rows hold what has built
 * up since. The deferment and SERPS tables are placed by year less the oldest year, which goes
 * back through IndexOffset; the other returned series keep row order. The payment and additional
 * increase loaders fail on an empty result, while the rest return an empty table.
 */
#include "common/core/Checked.h"
#include "common/core/Rounding.h"
#include "common/core/Services.h"
#include "pensiondata/component/PCDataComponent.h"
#include "pensiondata/query/DbErrors.h"

namespace pc::pensiondata {
namespace {

// The smaller of two values: caps the CMCPS increase at 5 per cent.
double MinValue(double a, double b) { return a <= b ? a : b; }

int16_t yearOf(const Variant& date) { return checkedInt16(date.toDate().year()); }

// Position of a year in a year-indexed table: year less the oldest year.
int64_t yearPosition(const Variant& year, int16_t offset) {
  // Widened before subtracting, so the difference cannot overflow 16 bits. With an oldest year of
  // 1978, 2003 lands at position 25.
  return int64_t{year.toInt16()} - offset;
}

// The next position of a table filled in row order, a 16-bit counter.
int16_t nextPosition(int16_t i) { return checkedInt16(int64_t{i} + 1); }

// Rows of a query the caller needs at least one of: moving to the last row
// of an empty result fails.
const Snapshot& requireRows(const Snapshot& rs) {
  if (rs.empty()) raiseNoCurrentRecord("Recordset");
  return rs;
}

// The running MPS (or capped CMCPS) payment index, from 100 on the newest row.
template <class Increase>
std::vector<IndexType> paymentIncreases(const Snapshot& rs, Increase increase) {
  std::vector<IndexType> result(requireRows(rs).rowCount());
  const SnapshotColumn indexDate(rs, "IndexDate"), indexData(rs, "IndexData");
  double v = 100.0;
  int16_t i = 0;
  for (size_t r = 0; r < rs.rowCount(); ++r) {
    IndexType& item = checkedAt(result, i);
    const Variant& date = indexDate[r];
    item.IndexYear = yearOf(date);
    const Variant& data = indexData[r];
    // A Null figure leaves the running index as it is, so the next older row gets the same
    // IndexValue.
    if (data.isNull()) {
      item.IndexData = 0.0;
      item.IndexDate = date.toDate();
      item.IndexValue = v;
    } else {
      item.IndexData = data.toDouble();
      // The rounded index is what the next row builds on, so rounding must stay inside the loop.
      // Figures of 3 and 2 give 100, 103 and then 103 * 1.02 = 105.06.
      const double next = roundTo(increase(v, item.IndexData), 2);
      item.IndexDate = date.toDate();
      item.IndexValue = v;
      v = next;
    }
    i = nextPosition(i);
  }
  return result;
}

}  // namespace

DeferIncreaseTable PCDataComponent::LoadDeferIncrease(int16_t viDoCYear, int16_t& IndexOffset) {
  return trapped("LoadDeferIncrease", [&] {
    StoredQuery& q = standing(QueryId::DeferIncrease);
    q.setParameter("WhatYear", Variant(viDoCYear));
    const Snapshot& rs = q.run();
    // Returns before IndexOffset is written, so the caller's value stays as it was.
    if (rs.empty()) return DeferIncreaseTable();
    DeferIncreaseTable table(rs.rowCount(), {0.0, 0.0, 0.0});
    const SnapshotColumn year(rs, "IndexYear"), section148(rs, "SECTION148DATA"),
        standardData(rs, "STANDARDDATA");
    // The last row must be the oldest year. The table has one slot per row, so the years must also
    // run without a gap: 2005 and 2003 alone would put 2005 at position 2 of a two-row table.
    IndexOffset = year[rs.rowCount() - 1].toInt16();
    double s = 0.0;  // compounded standard percentage
    double p = 0.0;  // compounded section 148 percentage
    for (size_t r = 0; r < rs.rowCount(); ++r) {
      auto& row = checkedAt(table, yearPosition(year[r], IndexOffset));
      row[2] = p;
      // Percentages compound as factors, to one decimal: 5 already built up and a further 4 give
      // 1.04 * 1.05 * 100 - 100 = 9.2. A Null adds nothing for that year.
      if (const Variant& sec = section148[r]; !sec.isNull())
        p = roundTo((sec.toDouble() + 100) / 100 * (p / 100 + 1) * 100 - 100, 1);
      row[0] = s;
      if (const Variant& standard = standardData[r]; !standard.isNull())
        s = roundTo((standard.toDouble() + 100) / 100 * (s / 100 + 1) * 100 - 100, 1);
      // Uses the stored columns, not s and p, which already include this year's figures. With 10
      // standard and 20 section 148 the blend is 0.4 * 10 + 0.6 * 20 = 16, and 100 / 116 * 100
      // gives 86.21.
      row[1] = roundTo(checkedDivide(100, (0.4 * row[0] + 0.6 * row[2]) + 100) * 100, 2);
    }
    return table;
  });
}

std::vector<IndexType> PCDataComponent::LoadMPSPaymentIncrease(Date vdtCalcDate) {
  return trapped("LoadMPSPaymentIncrease", [&] {
    StoredQuery& q = standing(QueryId::MPSPaymentIncrease);
    q.setParameter("CalcDate", Variant(vdtCalcDate));
    return paymentIncreases(q.runOrKeep(),
                            [](double v, double data) { return v * (1 + data / 100); });
  });
}

std::vector<IndexType> PCDataComponent::LoadCMCPSPaymentIncrease(Date vdtCalcDate) {
  return trapped("LoadCMCPSPaymentIncrease", [&] {
    // The same query with the same date as the MPS table just before: its rows again.
    StoredQuery& q = standing(QueryId::MPSPaymentIncrease);
    q.setParameter("CalcDate", Variant(vdtCalcDate));
    // The cap acts only on the running index: a figure of 7 takes 100 to 105, while IndexData
    // still shows 7.
    return paymentIncreases(
        q.runOrKeep(), [](double v, double data) { return (MinValue(5, data) / 100 + 1) * v; });
  });
}

std::vector<MPSAdditionalIncreaseType> PCDataComponent::LoadMPSAdditionalIncrease(
    Date vdtCalcDate) {
  return trapped("LoadMPSAdditionalIncrease", [&] {
    StoredQuery& q = standing(QueryId::MPSAdditionalIncrease);
    q.setParameter("CalcDate", Variant(vdtCalcDate));
    const Snapshot& rs = requireRows(q.run());
    std::vector<MPSAdditionalIncreaseType> result(rs.rowCount());
    const SnapshotColumn indexDate(rs, "IndexDate"), fullAmount(rs, "FullAmount"),
        aippIndexDate(rs, "AIPPIndexDate"), mode(rs, "Mode");
    int16_t i = 0;
    for (size_t r = 0; r < rs.rowCount(); ++r) {
      MPSAdditionalIncreaseType& item = checkedAt(result, i);
      const Variant& date = indexDate[r];
      item.IndexDate = date.toDate();
      item.IndexYear = yearOf(date);
      item.IndexData = fullAmount[r].toDouble();
      const Variant& aipp = aippIndexDate[r];
      // An increase with no matching date is measured against today's date from the clock, so such
      // a row's result depends on the day it is loaded.
      item.AIPPIndexDate = aipp.isNull() ? clock().today() : aipp.toDate();
      item.Mode = mode[r].toInt16();
      item.IndexValue = 0.0;
      i = nextPosition(i);
    }
    return result;
  });
}

std::vector<IndexType> PCDataComponent::LoadSERPSRF(int16_t viDoCTaxYear, int16_t& IndexOffset) {
  return trapped("LoadSERPSRF", [&] {
    StoredQuery& q = standing(QueryId::SERPSRF);
    q.setParameter("WhatTaxYear", Variant(viDoCTaxYear));
    const Snapshot& rs = q.run();
    if (rs.empty()) return std::vector<IndexType>();
    std::vector<IndexType> result(rs.rowCount());
    const SnapshotColumn taxYears(rs, "TaxYear"), srfData(rs, "SRFData"),
        startDate(rs, "StartDate");
    // As in the deferment table, the last row must hold the oldest tax year, and an empty result
    // leaves IndexOffset untouched.
    IndexOffset = taxYears[rs.rowCount() - 1].toInt16();
    double f = 1.0;
    for (size_t r = 0; r < rs.rowCount(); ++r) {
      const Variant& taxYear = taxYears[r];
      IndexType& item = checkedAt(result, yearPosition(taxYear, IndexOffset));
      item = IndexType();
      const Variant& srf = srfData[r];
      if (srf.isNull()) {
        item.IndexValue = f;
        item.IndexDate = startDate[r].toDate();
        item.IndexYear = taxYear.toInt16();
        item.IndexData = 0.0;
        f = 1.0;  // the chain starts afresh for the older years
      } else {
        // The chain starts at 1 and is rounded to three decimals at each step: figures of 4 and 5
        // give 1, 1.04 and 1.092.
        const double next = roundTo(f * (1 + srf.toDouble() / 100), 3);
        item.IndexValue = f;
        item.IndexDate = startDate[r].toDate();
        item.IndexYear = taxYear.toInt16();
        // Kept as a fraction, so 4 per cent is stored as 0.04, unlike the percentages in the
        // payment tables.
        item.IndexData = srf.toDouble() / 100;
        f = next;
      }
    }
    return result;
  });
}

std::vector<IndexType> PCDataComponent::LoadBCSSSExtraPIF(Date vdtDoC) {
  return trapped("LoadBCSSSExtraPIF", [&] {
    // The cumulative BCSSS increase factor of each year, newest first.
    StoredQuery& list = standing(QueryId::BCSSSIncreaseList);
    list.setParameter("WhatYear", Variant(checkedInt16(vdtDoC.year())));
    const Snapshot& years = list.run();
    std::vector<double> factors;
    int16_t base = 0;
    if (!years.empty()) {
      factors.assign(years.rowCount(), 0.0);
      const SnapshotColumn year(years, "IndexYear"), npix(years, "NPIx");
      base = year[years.rowCount() - 1].toInt16();
      double g = 1.0;
      for (size_t r = 0; r < years.rowCount(); ++r) {
        // NPIx is a fraction here, not a percentage: 0.03 for the newest year gives that year a
        // factor of 1 and the year before it 1.03.
        const double next = roundTo((npix[r].toDouble() + 1) * g, 5);
        checkedAt(factors, yearPosition(year[r], base)) = g;
        g = next;
      }
    }

    StoredQuery& extra = standing(QueryId::BCSSSExtraPIF);
    extra.setParameter("CalcDate", Variant(vdtDoC));
    const Snapshot& rs = extra.run();
    if (rs.empty()) return std::vector<IndexType>();
    std::vector<IndexType> result(rs.rowCount());
    const SnapshotColumn indexDate(rs, "IndexDate"), fullAmount(rs, "FullAmount"),
        indexYear(rs, "IndexYear");
    int16_t i = 0;
    for (size_t r = 0; r < rs.rowCount(); ++r) {
      IndexType& item = checkedAt(result, i);
      const Variant& date = indexDate[r];
      item.IndexDate = date.toDate();
      item.IndexYear = yearOf(date);
      const double amount = fullAmount[r].toDouble();
      item.IndexData = amount;
      // By the row's own IndexYear column, not the year of its date.
      const double factor = checkedAt(factors, yearPosition(indexYear[r], base));
      // Scales the amount down by the increases of the years after its own: 10 in a year whose
      // factor is 1.03 becomes 9.71. IndexData keeps the unscaled 10.
      item.IndexValue = roundTo(checkedDivide(amount, factor), 2);
      i = nextPosition(i);
    }
    return result;
  });
}

std::vector<IndexType> PCDataComponent::LoadMPSExtraDeferIncrease(Date vdtDoC) {
  return trapped("LoadMPSExtraDeferIncrease", [&] {
    StoredQuery& q = standing(QueryId::MPSExtraDeferIncrease);
    q.setParameter("CalcDate", Variant(vdtDoC));
    const Snapshot& rs = q.run();
    if (rs.empty()) return std::vector<IndexType>();
    std::vector<IndexType> result(rs.rowCount());
    const SnapshotColumn indexData(rs, "IndexData"), indexDate(rs, "IndexDate");
    int16_t i = 0;
    for (size_t r = 0; r < rs.rowCount(); ++r) {
      IndexType& item = checkedAt(result, i);
      // The stored figure is the finished value, with no chaining or rounding, and IndexData stays
      // at its default of 0.
      item.IndexValue = indexData[r].toDouble();
      const Variant& date = indexDate[r];
      item.IndexDate = date.toDate();
      item.IndexYear = yearOf(date);
      i = nextPosition(i);
    }
    return result;
  });
}

}  // namespace pc::pensiondata
