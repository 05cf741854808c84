/*
 * Builds the list of queries that OpenedDatabase::open prepares, each with its parameters and the
 * functions that supply their first values. One catalogue serves both components, with a flag
 * choosing where they differ, and each accessor keeps its own finished list. The order of entries
 * is the order of set-up, while lookups go by QueryId.
 */
#include "pensiondata/component/StandingQueries.h"

namespace pc::pensiondata {
namespace {

// These functions share one signature so that each fits ParameterStart::value. Only this one uses
// the date it is given; the others return a fixed value.
Variant today(Date d) { return Variant(d); }
Variant zero(Date) { return Variant(int16_t{0}); }
Variant no(Date) { return Variant(false); }
Variant jan1900(Date) { return Variant(Date::fromYmd(1900, 1, 1)); }
// Text, not a number: it starts OgdenVersion, which LifeExpectancy takes as a string.
Variant textZero(Date) { return Variant("0"); }
Variant gradeZ(Date) { return Variant("Z"); }
Variant gradeX(Date) { return Variant("X"); }
Variant gradeDeputy(Date) { return Variant("Deputy"); }
Variant one(Date) { return Variant(int16_t{1}); }

std::vector<StandingQuerySpec> catalogue(bool sqlite) {
  // These two entries are built ahead of the list because their places swap: payment comes first
  // for SQLite, defer first for ODBC.
  StandingQuerySpec defer{QueryId::DeferIncrease, "qDEFERINCREASE", "DeferIncrease",
                          {{"WhatYear", zero}}};
  StandingQuerySpec payment{QueryId::MPSPaymentIncrease, "qMPSPAYMENTINCREASE",
                            "MPSPaymentIncrease", {{"CalcDate", today}}};
  // Each QueryId must appear here once. OpenedDatabase::standing dereferences its slot without a
  // check, so an id left out would leave a null pointer there. A new query therefore needs an enum
  // value, an entry here and a higher kStandingQueryCount, which now matches the 22 entries.
  std::vector<StandingQuerySpec> list = {
      {QueryId::Grade, "qCHECKGRADE", "Grade", {{"WhatGrade", sqlite ? gradeX : gradeDeputy}}},
      {QueryId::ExpectedLeavingDate, "qEXPECTEDLEAVINGDATE", "ExpectedLeavingDate",
       {{"WhatBirthDate", sqlite ? jan1900 : today}}},
      {QueryId::NormalRetirementDate, "qNORMALRETIREMENTDATE", "NormalRetirementDate",
       {{"WhatBirthDate", jan1900}, {"BCSSS", no}}},
      {QueryId::LifeExpect, "qLIFEEXPECT", "LifeExpect",
       {{"WhatAge", zero}, {"OgdenVersion", textZero}}},
      {QueryId::GetEarnings, "qGETEARNINGS", "GetEarnings",
       {{"WhatDate", today}, {"WhatGrade", gradeZ}}},
      sqlite ? payment : defer,
      sqlite ? defer : payment,
      {QueryId::MPSAdditionalIncrease, "qMPSADDITIONALINCREASE", "MPSAdditionalIncrease",
       {{"CalcDate", today}}},
      {QueryId::MPSExtraDeferIncrease, "qMPSEXTRADEFERINCREASE", "MPSExtraDeferIncrease",
       {{"CalcDate", today}}},
      {QueryId::MPSAccrualRate, "qMPSACCRUALRATE", "MPSAccrualRate", {{"WhatDate", today}}},
      {QueryId::SERPSAccrual, "qSERPSACCRUAL", "SERPSAccrual", {{"WhatAge", zero}}},
      {QueryId::SERPSLEL, "qSERPSLEL", "SERPSLEL", {{"WhatDate", today}}},
      {QueryId::SERPSRF, "qSERPSRF", "SERPSRF", {{"WhatTaxYear", zero}}},
      {QueryId::StatePension, "qSTATEPENSION", "StatePension", {{"WhatDate", today}}},
      {QueryId::BCSSSAccrual, "qBCSSSACCRUAL", "BCSSSAccrual", {{"WhatDate", today}}},
      {QueryId::BCSSSRedundEnhance, "qBCSSSREDUNDENHANCE", "BCSSSRedundEnhance",
       {{"WhatAge", zero}, {"WhatDate", today}}},
      {QueryId::BCSSSIncreases, "qBCSSSINCREASES", "BCSSSINCREASES", {{"WhatYear", zero}}},
      {QueryId::BCSSSIncreaseList, "qBCSSSINCREASELIST", "BCSSSINCREASELIST",
       {{"WhatYear", zero}}},
      {QueryId::BCSSSExtraPIF, "qBCSSSEXTRAPIF", "BCSSSEXTRAPIF", {{"CalcDate", today}}},
      {QueryId::BCSSSPIF5, "qBCSSSPIF5", "BCSSSPIF5", {{"WhatYear", zero}}},
      {QueryId::BCSSSPIF6, "qBCSSSPIF6", "BCSSSPIF6", {{"WhatYear", zero}}},
      {QueryId::CourtInterest, "qCOURTINTEREST", "CourtInterest",
       {{"WhatJurisdiction", sqlite ? one : zero},
        {"WhatStartDate", today},
        {"WhatEndDate", today}}},
  };
  return list;
}

}  // namespace

const std::vector<StandingQuerySpec>& sqliteStandingQueries() {
  // Built on the first call and kept, so the returned reference stays valid for later callers and
  // the list is not rebuilt at each opening.
  static const std::vector<StandingQuerySpec> list = catalogue(true);
  return list;
}

const std::vector<StandingQuerySpec>& odbcStandingQueries() {
  static const std::vector<StandingQuerySpec> list = catalogue(false);
  return list;
}

}  // namespace pc::pensiondata
