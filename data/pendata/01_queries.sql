-- The stored queries: the only way the program reads this database.
--
-- Parameters declares the parameters in order, like a Jet PARAMETERS clause
-- (types SHORT, LONG, DOUBLE, DATETIME, TEXT(n)); SqlText has one ? per
-- parameter, in that order, because the SQLite ODBC driver takes only ?.
-- Where a query needs a parameter twice, or normalised, the parameters are
-- read once in a common table (p) that comes first in the text, and read from
-- it by scalar subqueries: the table of the lookup is then the only one the
-- query walks, so its primary key gives the rows in order with no sort.
-- Date parameters go through date(), so that an ISO date with a time part
-- (as an ODBC driver may bind a timestamp) still compares as a date.

-- Standing queries ----------------------------------------------------------------

INSERT INTO StoredQuery (Name, Parameters, SqlText) VALUES
('qCHECKGRADE', 'WhatGrade TEXT(20)',
 'SELECT Grade AS Grade FROM Grade WHERE Grade = ?'),

('qEXPECTEDLEAVINGDATE', 'WhatBirthDate DATETIME',
 'SELECT e.Birthday AS BIRTHDAY, e.FixedDate AS FIXEDDATE
  FROM (SELECT date(?) AS born) AS p
  JOIN ExpectedLeaving AS e ON p.born BETWEEN e.BornFrom AND e.BornTo'),

('qNORMALRETIREMENTDATE', 'WhatBirthDate DATETIME, BCSSS SHORT',
 'SELECT n.Birthday AS BIRTHDAY, n.FixedDate AS FIXEDDATE
  FROM (SELECT date(?) AS born, CASE WHEN CAST(? AS INTEGER) <> 0 THEN 2 ELSE 1 END AS scheme) AS p
  JOIN NormalRetirement AS n ON n.Scheme = p.scheme AND p.born BETWEEN n.BornFrom AND n.BornTo'),

-- The row of the whole age at or below WhatAge first, then the next age, so
-- that a fractional age can be interpolated.
('qLIFEEXPECT', 'WhatAge DOUBLE, OgdenVersion TEXT(4)',
 'WITH p(edition, whole) AS (
    SELECT edition, CAST(age AS INTEGER) - (age < CAST(age AS INTEGER))
    FROM (SELECT CAST(? AS REAL) AS age, CAST(? AS TEXT) AS edition))
  SELECT t.Age AS AGE, t.Male AS Male, t.Female AS Female
  FROM LifeExpectancy AS t
  WHERE t.Edition = (SELECT edition FROM p)
    AND t.Age BETWEEN (SELECT whole FROM p) AND (SELECT whole FROM p) + 1
  ORDER BY t.Age'),

('qGETEARNINGS', 'WhatDate DATETIME, WhatGrade TEXT(20)',
 'SELECT e.WeeklyPay AS WEEKLYPAY
  FROM Earnings AS e
  WHERE e.EffectiveDate <= date(?) AND e.Grade = ?
  ORDER BY e.EffectiveDate DESC LIMIT 1'),

('qDEFERINCREASE', 'WhatYear SHORT',
 'SELECT Year AS IndexYear, StandardPct AS STANDARDDATA, Section148Pct AS SECTION148DATA
  FROM DeferIncrease WHERE Year <= CAST(? AS INTEGER)
  ORDER BY Year DESC'),

-- Increases known at the calculation date, newest first; the oldest row (the
-- base of the index) is always returned, so the result is never empty.
('qMPSPAYMENTINCREASE', 'CalcDate DATETIME',
 'SELECT i.IndexDate AS IndexDate, i.IncreasePct AS IndexData
  FROM MPSPaymentIncrease AS i
  WHERE i.IndexDate <= date(?) OR i.IndexDate = (SELECT min(IndexDate) FROM MPSPaymentIncrease)
  ORDER BY i.IndexDate DESC'),

('qMPSADDITIONALINCREASE', 'CalcDate DATETIME',
 'SELECT a.IndexDate AS IndexDate, a.FullAmount AS FullAmount,
         a.AIPPIndexDate AS AIPPIndexDate, a.Mode AS Mode
  FROM MPSAdditionalIncrease AS a
  WHERE a.IndexDate <= date(?) OR a.IndexDate = (SELECT min(IndexDate) FROM MPSAdditionalIncrease)
  ORDER BY a.IndexDate DESC'),

('qMPSEXTRADEFERINCREASE', 'CalcDate DATETIME',
 'SELECT x.IndexDate AS IndexDate, x.Factor AS IndexData
  FROM MPSExtraDeferIncrease AS x WHERE x.IndexDate <= date(?)
  ORDER BY x.IndexDate'),

('qMPSACCRUALRATE', 'WhatDate DATETIME',
 'SELECT r.PensionNumerator AS PENSIONNUMERATOR, r.PensionDenominator AS PENSIONDENOMINATOR,
         r.LumpNumerator AS LUMPNUMERATOR, r.LumpDenominator AS LUMPDENOMINATOR
  FROM MPSAccrualRate AS r WHERE r.FromDate <= date(?)
  ORDER BY r.FromDate DESC LIMIT 1'),

-- Ages outside the table take the rates of its nearest age.
('qSERPSACCRUAL', 'WhatAge SHORT',
 'SELECT SAR1 AS SAR1, SAR2 AS SAR2 FROM SERPSAccrual
  WHERE Age = max((SELECT min(Age) FROM SERPSAccrual),
                  min((SELECT max(Age) FROM SERPSAccrual), CAST(? AS INTEGER)))'),

-- The weekly limit in yearly terms.
('qSERPSLEL', 'WhatDate DATETIME',
 'SELECT round(l.WeeklyLEL * 52, 2) AS LEL
  FROM SERPSLowerEarningsLimit AS l WHERE l.FromDate <= date(?)
  ORDER BY l.FromDate DESC LIMIT 1'),

('qSERPSRF', 'WhatTaxYear SHORT',
 'SELECT TaxYear AS TaxYear, StartDate AS StartDate, SRFData AS SRFData
  FROM SERPSRevaluation WHERE TaxYear <= CAST(? AS INTEGER)
  ORDER BY TaxYear DESC'),

-- The weekly rate in yearly terms.
('qSTATEPENSION', 'WhatDate DATETIME',
 'SELECT round(s.WeeklyRate * 52, 2) AS AMOUNT
  FROM StatePension AS s WHERE s.FromDate <= date(?)
  ORDER BY s.FromDate DESC LIMIT 1'),

('qBCSSSACCRUAL', 'WhatDate DATETIME',
 'SELECT r.PensionRatePct AS PARB, r.LumpSumRatePct AS LSARB
  FROM BCSSSAccrualRate AS r WHERE r.FromDate <= date(?)
  ORDER BY r.FromDate DESC LIMIT 1'),

('qBCSSSREDUNDENHANCE', 'WhatAge SHORT, WhatDate DATETIME',
 'SELECT r.Enhance AS ENHANCE
  FROM (SELECT CAST(? AS INTEGER) AS age, date(?) AS d) AS p
  JOIN BCSSSRedundancyEnhancement AS r
    ON p.age BETWEEN r.AgeFrom AND r.AgeTo AND p.d BETWEEN r.FromDate AND r.ToDate'),

('qBCSSSINCREASES', 'WhatYear SHORT',
 'SELECT NPIx AS NPIx, MCIx AS MCIx, MSIx AS MSIx FROM BCSSSIncrease WHERE Year = CAST(? AS INTEGER)'),

('qBCSSSINCREASELIST', 'WhatYear SHORT',
 'SELECT Year AS IndexYear, NPIx AS NPIx
  FROM BCSSSIncrease WHERE Year <= CAST(? AS INTEGER)
  ORDER BY Year DESC'),

('qBCSSSEXTRAPIF', 'CalcDate DATETIME',
 'SELECT x.IndexDate AS IndexDate, x.IndexYear AS IndexYear, x.FullAmount AS FullAmount
  FROM BCSSSExtraIncrease AS x WHERE x.IndexDate <= date(?)
  ORDER BY x.IndexDate'),

('qBCSSSPIF5', 'WhatYear SHORT',
 'SELECT PIF5 AS PIF5 FROM BCSSSBonus WHERE Year = CAST(? AS INTEGER)'),

('qBCSSSPIF6', 'WhatYear SHORT',
 'SELECT PIF6 AS PIF6 FROM BCSSSBonus WHERE Year = CAST(? AS INTEGER)'),

-- One row for each rate that applies within the period, oldest first, with
-- the part of the period it covers and its number of days (both ends
-- counted). A start after the end is taken as the end.
('qCOURTINTEREST', 'WhatJurisdiction SHORT, WhatStartDate DATETIME, WhatEndDate DATETIME',
 'WITH p(j, s, e) AS (
    SELECT j, min(s, e), e
    FROM (SELECT CAST(? AS INTEGER) AS j, date(?) AS s, date(?) AS e))
  SELECT r.Rate AS Rate,
         CAST(julianday(min(r.ToDate, (SELECT e FROM p)))
              - julianday(max(r.FromDate, (SELECT s FROM p))) + 1 AS INTEGER) AS DAYS,
         max(r.FromDate, (SELECT s FROM p)) AS ADJSTART,
         min(r.ToDate, (SELECT e FROM p)) AS ADJEND
  FROM CourtInterestRate AS r
  WHERE r.Jurisdiction = (SELECT j FROM p) AND r.FromDate <= (SELECT e FROM p)
    AND r.ToDate >= (SELECT s FROM p)
  ORDER BY r.FromDate');

-- Queries run on demand ---------------------------------------------------------------

INSERT INTO StoredQuery (Name, Parameters, SqlText) VALUES
('qLISTPARMS', '',
 'SELECT ParmName AS ParmName, ParmValue AS PARMVALUE FROM ModelParameter ORDER BY Seq'),
('qGRADELIST', '',
 'SELECT Grade AS Grade FROM Grade ORDER BY SortOrder'),
('qOUTPUTFONTSIZE', '',
 'SELECT ID AS ID, PointSize AS PointSize FROM OutputFontSize ORDER BY ID'),
('qOUTPUTFONT', '',
 'SELECT FontName AS FontName, RTFDefinition AS RTFDefinition FROM OutputFont ORDER BY FontNumber'),
('qOUTPUTSTYLE', '',
 'SELECT Font AS Font, Bold AS Bold, FontSize AS FontSize, Italic AS Italic, StyleName AS StyleName
  FROM OutputStyle ORDER BY Seq');

-- Output definitions: WhatDetail is the detail flag (-1 detailed, 0 summary).

INSERT INTO StoredQuery (Name, Parameters, SqlText)
SELECT 'qOutput' || s.Name, 'WhatDetail SHORT',
       'SELECT o.Label AS Label, o.Flags AS Flags, o."Repeat" AS "Repeat", o."Columns" AS "Columns",
         o.Style AS Style, o.Heading AS Heading, o.InlineChange AS InlineChange
  FROM OutputLine AS o
  WHERE o.Scheme = ' || s.Scheme || '
    AND (CASE WHEN CAST(? AS INTEGER) <> 0 THEN o.InDetailed ELSE o.InSummary END) <> 0
  ORDER BY o.LineNo'
FROM (SELECT 'MPS' AS Name, 1 AS Scheme
      UNION ALL SELECT 'BCSSS', 2
      UNION ALL SELECT 'CMCPS', 4) AS s;
