#pragma once
#include <string_view>

namespace pc::claimantdb {

// A stored query of the claimant database: its name, its parameters
// written like a PARAMETERS clause, and its SQL with ?N for the N-th one.
struct QueryText {
  std::string_view name;
  std::string_view parameters;
  std::string_view sql;
};

// One claimant's pension inputs.
inline constexpr QueryText kQdPension = {
    "qdPension", "WHATCLAIMANTID LONG",
    "SELECT PENSIONDATA.* FROM PENSIONDATA WHERE PENSIONDATA.CLAIMANTID = ?1"};

// The first claimant search: a Null column passes, any other must match its
// pattern. Kept for files that have it; the program reads the next one.
inline constexpr QueryText kQdClaimantPension = {
    "qdClaimantPension", "WHATNAME TEXT(255), WHATREF TEXT(255), WHATVORNA TEXT(255)",
    "SELECT CLAIMANT.*, PENSIONDATA.* FROM CLAIMANT LEFT JOIN PENSIONDATA ON CLAIMANT.ID = PENSIONDATA.CLAIMANTID"
    " WHERE (JETLIKE(CLAIMANT.SURNAME, ?1) OR CLAIMANT.SURNAME IS NULL)"
    " AND (JETLIKE(CLAIMANT.REF, ?2) OR CLAIMANT.REF IS NULL)"
    " AND (JETLIKE(CLAIMANT.VORNAREF, ?3) OR CLAIMANT.VORNAREF IS NULL)"
    " ORDER BY CLAIMANT.ID, PENSIONDATA.ID"};

// The claimant records of the main window and its search: every claimant
// with its pension inputs beside it (Nulls when it has none). An empty (or
// Null) parameter lets every row pass on its column; any other is a Like
// pattern for the column's text, a Null column being the empty text.
inline constexpr QueryText kQdClaimantPension2 = {
    "qdClaimantPension2", "WHATNAME TEXT(255), WHATREF TEXT(255), WHATVORNA TEXT(255), WHATID TEXT(255)",
    "SELECT CLAIMANT.*, PENSIONDATA.* FROM CLAIMANT LEFT JOIN PENSIONDATA ON CLAIMANT.ID = PENSIONDATA.CLAIMANTID"
    " WHERE (ifnull(?2, '') = '' OR JETLIKE(ifnull(CLAIMANT.REF, ''), ?2))"
    " AND (ifnull(?1, '') = '' OR JETLIKE(ifnull(CLAIMANT.SURNAME, ''), ?1))"
    " AND (ifnull(?3, '') = '' OR JETLIKE(ifnull(CLAIMANT.VORNAREF, ''), ?3))"
    " AND (ifnull(?4, '') = '' OR JETLIKE(CAST(CLAIMANT.ID AS TEXT), ?4))"
    " ORDER BY CLAIMANT.ID, PENSIONDATA.ID"};

inline constexpr std::string_view kResultParameters =
    "WhatClaimantID LONG, WhatRelease TEXT(100), WhatRunDate DATETIME, WhatTotalLoss CURRENCY, "
    "WhatPastLoss CURRENCY, WhatPastLossSpouse CURRENCY, WhatFutureLoss CURRENCY, WhatTotalLossA CURRENCY";

// The loss totals of a claimant and release: added once...
inline constexpr QueryText kQAppendPensionResults = {
    "qAppendPensionResults", kResultParameters,
    "INSERT INTO PENSIONRESULTS (CLAIMANTID, RELEASE, RUNDATE, TOTALLOSS, PASTLOSS, PASTLOSSSPOUSE, FUTURELOSS, "
    "TOTALLOSSA) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"};

// ... and updated at every later calculation.
inline constexpr QueryText kQUpdatePensionResults = {
    "qUpdatePensionResults", kResultParameters,
    "UPDATE PENSIONRESULTS SET RUNDATE = ?3, TOTALLOSS = ?4, PASTLOSS = ?5, PASTLOSSSPOUSE = ?6, "
    "FUTURELOSS = ?7, TOTALLOSSA = ?8 WHERE CLAIMANTID = ?1 AND RELEASE = ?2"};

}  // namespace pc::claimantdb
