-- Checks of the finished tables. A failing check stops the build with
-- "CHECK constraint failed" and the line of the check below; the coverage
-- test (data/tests) then checks every stored query over its whole domain.

CREATE TEMP TABLE BuildCheck (What TEXT NOT NULL, Failures INTEGER NOT NULL CHECK (Failures = 0));

INSERT INTO BuildCheck SELECT 'thirty stored queries', abs(30 - count(*)) FROM StoredQuery;
INSERT INTO BuildCheck SELECT 'ninety-five model parameters', abs(95 - count(*)) FROM ModelParameter;
INSERT INTO BuildCheck SELECT 'foreign keys', count(*) FROM pragma_foreign_key_check;

-- Year series run from 1900 to 2035 without a gap.
INSERT INTO BuildCheck
SELECT 'year series ' || t.Name, abs(136 - t.Rows) + abs(1900 - t.First) + abs(2035 - t.Last)
FROM (SELECT 'ReferencePay' AS Name, count(*) AS Rows, min(Year) AS First, max(Year) AS Last FROM ReferencePay
      UNION ALL SELECT 'PriceInflation', count(*), min(Year), max(Year) FROM PriceInflation
      UNION ALL SELECT 'DeferIncrease', count(*), min(Year), max(Year) FROM DeferIncrease
      UNION ALL SELECT 'BCSSSIncrease', count(*), min(Year), max(Year) FROM BCSSSIncrease
      UNION ALL SELECT 'BCSSSBonus', count(*), min(Year), max(Year) FROM BCSSSBonus
      UNION ALL SELECT 'SERPSRevaluation', count(*), min(TaxYear), max(TaxYear) FROM SERPSRevaluation) AS t;

-- Every grade has weekly pay for every year.
INSERT INTO BuildCheck
SELECT 'earnings of every grade', count(*)
FROM Grade AS g WHERE (SELECT count(*) FROM Earnings AS e WHERE e.Grade = g.Grade) <> 136;

-- Bands of birth dates cover 1 January 1800 to 31 December 9999, each band
-- starting the day after the one before.
INSERT INTO BuildCheck
SELECT 'normal retirement bands', count(*)
FROM NormalRetirement AS n
WHERE NOT EXISTS (SELECT 1 FROM NormalRetirement AS m
                  WHERE m.Scheme = n.Scheme AND m.BornFrom = date(n.BornTo, '+1 day'))
  AND n.BornTo <> '9999-12-31';
INSERT INTO BuildCheck
SELECT 'normal retirement ranges', count(*)
FROM (SELECT Scheme, min(BornFrom) AS First, max(BornTo) AS Last, count(*) AS Bands FROM NormalRetirement GROUP BY Scheme)
WHERE First <> '1800-01-01' OR Last <> '9999-12-31';
INSERT INTO BuildCheck SELECT 'both schemes have retirement bands', abs(2 - count(DISTINCT Scheme)) FROM NormalRetirement;
INSERT INTO BuildCheck
SELECT 'expected leaving bands', count(*)
FROM ExpectedLeaving AS n
WHERE NOT EXISTS (SELECT 1 FROM ExpectedLeaving AS m WHERE m.BornFrom = date(n.BornTo, '+1 day'))
  AND n.BornTo <> '9999-12-31';
INSERT INTO BuildCheck
SELECT 'expected leaving range', (min(BornFrom) <> '1800-01-01') + (max(BornTo) <> '9999-12-31') FROM ExpectedLeaving;

-- Redundancy enhancement: within each period the age bands run from 0 to 110
-- without a gap, and the periods follow one another from 1900.
INSERT INTO BuildCheck
SELECT 'redundancy age bands', count(*)
FROM BCSSSRedundancyEnhancement AS r
WHERE r.AgeTo <> 110
  AND NOT EXISTS (SELECT 1 FROM BCSSSRedundancyEnhancement AS s
                  WHERE s.FromDate = r.FromDate AND s.ToDate = r.ToDate AND s.AgeFrom = r.AgeTo + 1);
INSERT INTO BuildCheck
SELECT 'redundancy periods', count(*)
FROM (SELECT DISTINCT FromDate, ToDate FROM BCSSSRedundancyEnhancement) AS r
WHERE (r.ToDate <> '9999-12-31'
       AND NOT EXISTS (SELECT 1 FROM BCSSSRedundancyEnhancement AS s WHERE s.FromDate = date(r.ToDate, '+1 day')))
   OR NOT EXISTS (SELECT 1 FROM BCSSSRedundancyEnhancement AS s
                  WHERE s.FromDate = r.FromDate AND s.ToDate = r.ToDate AND s.AgeFrom = 0);
INSERT INTO BuildCheck SELECT 'redundancy from 1900', min(FromDate) <> '1900-01-01' FROM BCSSSRedundancyEnhancement;

-- Court interest: both jurisdictions from 1900, every rate with its end.
INSERT INTO BuildCheck
SELECT 'court interest from 1900', abs(2 - count(*))
FROM (SELECT Jurisdiction FROM CourtInterestRate GROUP BY Jurisdiction HAVING min(FromDate) = '1900-01-01');
INSERT INTO BuildCheck SELECT 'court interest ends', count(*) FROM CourtInterestRate WHERE ToDate IS NULL OR ToDate < FromDate;

-- Life expectancy: ages 0-120 for every edition of OGDENLIST, which holds the
-- current edition.
INSERT INTO BuildCheck
SELECT 'life expectancy editions', count(*)
FROM (WITH RECURSIVE e (Edition, Rest) AS (
        SELECT '', (SELECT ParmValue FROM ModelParameter WHERE ParmName = 'OGDENLIST') || ':'
        UNION ALL
        SELECT substr(Rest, 1, instr(Rest, ':') - 1), substr(Rest, instr(Rest, ':') + 1) FROM e WHERE Rest <> '')
      SELECT Edition FROM e WHERE Edition <> '') AS l
WHERE (SELECT count(*) FROM LifeExpectancy AS t WHERE t.Edition = l.Edition AND t.Age BETWEEN 0 AND 120) <> 121;
INSERT INTO BuildCheck
SELECT 'current Ogden edition listed', instr(':' || o.ParmValue || ':', ':' || c.ParmValue || ':') = 0
FROM ModelParameter AS o, ModelParameter AS c
WHERE o.ParmName = 'OGDENLIST' AND c.ParmName = 'CURRENTOGDENVER';

-- SERPS accrual for every age 0-110.
INSERT INTO BuildCheck
SELECT 'SERPS accrual ages', abs(111 - count(*)) + (min(Age) <> 0) + (max(Age) <> 110) FROM SERPSAccrual;

-- The oldest MPS payment increase is the base of the index: no increase.
INSERT INTO BuildCheck
SELECT 'MPS payment index base', IncreasePct <> 0 OR IndexDate > '1900-01-01'
FROM MPSPaymentIncrease ORDER BY IndexDate LIMIT 1;

-- Every statement line names a style of the style table, and each scheme and
-- level of detail has a page header.
INSERT INTO BuildCheck
SELECT 'statement styles', count(*) FROM OutputLine AS o
WHERE o.Style IS NOT NULL AND NOT EXISTS (SELECT 1 FROM OutputStyle AS s WHERE s.StyleName = o.Style);
INSERT INTO BuildCheck
SELECT 'statement headers', abs(6 - count(*))
FROM (SELECT Scheme, Level FROM
        (SELECT Scheme, 'summary' AS Level FROM OutputLine WHERE Style = 'Header' AND InSummary <> 0
         UNION SELECT Scheme, 'detailed' FROM OutputLine WHERE Style = 'Header' AND InDetailed <> 0));

DROP TABLE BuildCheck;
