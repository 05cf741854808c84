/*
 * Answers one-off data questions by re-running queries that were prepared when the database was
 * opened, and turns the result into a plain value. Each body runs inside trapped, so an exception
 * reaches the error handler with the member's name instead of coming back as a result. The queries
 * come from standing(), which needs an open database: setPensionDatabase must have succeeded
 * first. They are kept between calls, so a lookup sets each of its parameters again before
 * running. GradeList is the exception, preparing its own query and reading the whole result.
 */
#include "common/core/Checked.h"
#include "pensiondata/component/FieldText.h"
#include "pensiondata/component/PCDataComponent.h"

namespace pc::pensiondata {

// Each lookup sets its standing query's parameters, re-runs it and reads
// the first row only; no row gives the neutral result.

bool PCDataComponent::CheckGrade(const std::string& vsGrade) {
  return trapped("CheckGrade", [&] {
    StoredQuery& q = standing(QueryId::Grade);
    q.setParameter("WhatGrade", Variant(vsGrade));
    // Only the presence of a row counts; no column is read, so an unknown grade gives false and
    // not an error.
    return !q.run().empty();
  });
}

double PCDataComponent::GetMPSAccrualRate(Date vdtDate, bool vbLumpSum) {
  return trapped("GetMPSAccrualRate", [&] {
    StoredQuery& q = standing(QueryId::MPSAccrualRate);
    q.setParameter("WhatDate", Variant(vdtDate));
    const Snapshot& rs = q.run();
    if (rs.empty()) return 0.0;
    // The rate is stored as a fraction in two columns, and both names must follow the same flag. A
    // row holding 1 and 80 gives 1 / 80 = 0.0125.
    const char* numerator = vbLumpSum ? "LUMPNUMERATOR" : "PENSIONNUMERATOR";
    const char* denominator = vbLumpSum ? "LUMPDENOMINATOR" : "PENSIONDENOMINATOR";
    return checkedDivide(rs.field(0, numerator).toDouble(), rs.field(0, denominator).toDouble());
  });
}

double PCDataComponent::GetBCSSSAccrualRate(Date vdtDate, bool vbLumpSum) {
  return trapped("GetBCSSSAccrualRate", [&] {
    StoredQuery& q = standing(QueryId::BCSSSAccrual);
    q.setParameter("WhatDate", Variant(vdtDate));
    const Snapshot& rs = q.run();
    if (rs.empty()) return 0.0;
    // Unlike the MPS rate, this one is stored ready to use, so the flag picks a single column and
    // nothing is divided.
    return rs.field(0, vbLumpSum ? "LSARB" : "PARB").toDouble();
  });
}

// Returns true with or without a row for the year, so the result cannot tell a missing year from
// stored zeros; a failure leaves as an exception.
bool PCDataComponent::GetBCSSSIncreases(int16_t viYear, double& NPIx, double& MCIx,
                                        double& MSIx) {
  return trapped("GetBCSSSIncreases", [&] {
    StoredQuery& q = standing(QueryId::BCSSSIncreases);
    q.setParameter("WhatYear", Variant(viYear));
    const Snapshot& rs = q.run();
    if (rs.empty()) {
      // All three outputs are cleared, so the caller's earlier values never pass for this year's.
      NPIx = MCIx = MSIx = 0.0;
      return true;
    }
    // One at a time: an output read before a failing column keeps its value.
    NPIx = rs.field(0, "NPIx").toDouble();
    MCIx = rs.field(0, "MCIx").toDouble();
    MSIx = rs.field(0, "MSIx").toDouble();
    return true;
  });
}

double PCDataComponent::GetBCSSSIncreasePIF5(int16_t viYear) {
  return trapped("GetBCSSSIncreasePIF5", [&] {
    StoredQuery& q = standing(QueryId::BCSSSPIF5);
    q.setParameter("WhatYear", Variant(viYear));
    const Snapshot& rs = q.run();
    return rs.empty() ? 0.0 : rs.field(0, "PIF5").toDouble();
  });
}

double PCDataComponent::GetBCSSSIncreasePIF6(int16_t viYear) {
  return trapped("GetBCSSSIncreasePIF6", [&] {
    StoredQuery& q = standing(QueryId::BCSSSPIF6);
    q.setParameter("WhatYear", Variant(viYear));
    const Snapshot& rs = q.run();
    return rs.empty() ? 0.0 : rs.field(0, "PIF6").toDouble();
  });
}

double PCDataComponent::GetBCSSSRedundEnhance(int16_t viAge, Date LeaveDate) {
  return trapped("GetBCSSSRedundEnhance", [&] {
    StoredQuery& q = standing(QueryId::BCSSSRedundEnhance);
    q.setParameter("WhatAge", Variant(viAge));
    q.setParameter("WhatDate", Variant(LeaveDate));
    const Snapshot& rs = q.run();
    return rs.empty() ? 0.0 : rs.field(0, "ENHANCE").toDouble();
  });
}

double PCDataComponent::GetEarnings(Date AtDate, const std::string& ForGrade) {
  return trapped("GetEarnings", [&] {
    StoredQuery& q = standing(QueryId::GetEarnings);
    q.setParameter("WhatDate", Variant(AtDate));
    q.setParameter("WhatGrade", Variant(ForGrade));
    const Snapshot& rs = q.run();
    return rs.empty() ? 0.0 : rs.field(0, "WEEKLYPAY").toDouble();
  });
}

Currency PCDataComponent::GetSERPSLEL(Date AtDate) {
  return trapped("GetSERPSLEL", [&] {
    StoredQuery& q = standing(QueryId::SERPSLEL);
    q.setParameter("WhatDate", Variant(AtDate));
    const Snapshot& rs = q.run();
    // A missing row gives a default Currency, and the value stays in Currency throughout without
    // passing through double.
    return rs.empty() ? Currency() : rs.field(0, "LEL").toCurrency();
  });
}

bool PCDataComponent::GetSERPSAccrual(int16_t ForAge, double& SAR1, double& SAR2) {
  return trapped("GetSERPSAccrual", [&] {
    StoredQuery& q = standing(QueryId::SERPSAccrual);
    q.setParameter("WhatAge", Variant(ForAge));
    const Snapshot& rs = q.run();
    if (rs.empty()) {
      SAR1 = SAR2 = 0.0;
      return true;
    }
    // SAR1 is assigned before the SAR2 column is read, so a failure on the second leaves the
    // outputs from different calls.
    SAR1 = rs.field(0, "SAR1").toDouble();
    SAR2 = rs.field(0, "SAR2").toDouble();
    return true;
  });
}

Currency PCDataComponent::GetStatePension(Date AtDate) {
  return trapped("GetStatePension", [&] {
    StoredQuery& q = standing(QueryId::StatePension);
    q.setParameter("WhatDate", Variant(AtDate));
    const Snapshot& rs = q.run();
    return rs.empty() ? Currency() : rs.field(0, "AMOUNT").toCurrency();
  });
}

// Each grade followed by one NUL: terminated, not separated.
std::string PCDataComponent::GradeList() {
  return trapped("GradeList", [&] {
    const auto query = database().query("qGRADELIST");
    const Snapshot& rs = query->run();
    std::string list;
    for (size_t r = 0; r < rs.rowCount(); ++r) {
      list += textOf(rs.field(r, "Grade"));
      // Grades "A" and "B" give four characters, A NUL B NUL. The caller must go by the string's
      // size, since reading it as a C string stops after the first grade. No rows give an empty
      // string.
      list.push_back('\0');
    }
    return list;
  });
}

}  // namespace pc::pensiondata
