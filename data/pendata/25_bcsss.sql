-- BCSSS increases, bonus increase factors, extra increases of deferred
-- pensions and the service enhancement on redundancy. Illustrative.

-- Yearly increases, 1900-2035: the percentage increase (NPIx, a fraction)
-- follows the price inflation of the year before from 1948, the scheme's
-- first year of payments; from 1975 the increase is at least a cash amount
-- (MCIx, pounds a year: a tenth of the reference grade's weekly pay), half
-- that for a spouse (MSIx).
INSERT INTO BCSSSIncrease (Year, NPIx, MCIx, MSIx)
SELECT r.Year,
       CASE WHEN r.Year >= 1948 THEN max(0.0, p.Pct) / 100 ELSE 0.0 END,
       CASE WHEN r.Year >= 1975 THEN round(r.WeeklyPay * 0.10, 2) ELSE 0.0 END,
       CASE WHEN r.Year >= 1975 THEN round(r.WeeklyPay * 0.05, 2) ELSE 0.0 END
FROM ReferencePay AS r
LEFT JOIN PriceInflation AS p ON p.Year = r.Year - 1;

-- Bonus increase factors by year of leaving, 1900-2035: PIF5 is paid in the
-- year of BCSSSBONUS1DATE (1995), PIF6 in the year of BCSSSBONUS2DATE (2001);
-- earlier leavers get more, and nobody leaving after the bonus date gets it.
WITH RECURSIVE y (Year) AS (SELECT 1900 UNION ALL SELECT Year + 1 FROM y WHERE Year < 2035)
INSERT INTO BCSSSBonus (Year, PIF5, PIF6)
SELECT Year,
       CASE WHEN Year <= 1985 THEN 0.02 WHEN Year <= 1990 THEN 0.015 WHEN Year <= 1995 THEN 0.01 ELSE 0.0 END,
       CASE WHEN Year <= 1990 THEN 0.03 WHEN Year <= 1995 THEN 0.02 WHEN Year <= 2001 THEN 0.01 ELSE 0.0 END
FROM y;

-- Extra increases of deferred pensions, per cent, one at most in a year.
INSERT INTO BCSSSExtraIncrease (IndexDate, IndexYear, FullAmount) VALUES
  ('1996-10-01', 1996, 2.0),
  ('1999-10-01', 1999, 1.5),
  ('2003-10-01', 2003, 1.0),
  ('2007-10-01', 2007, 1.0);

-- Added years of service for leaving by redundancy, by age at leaving (whole
-- years, 0-110) and date of leaving: the enhanced terms of the closure
-- programme from April 1983 to the end of British Coal, plainer terms before
-- and after.
INSERT INTO BCSSSRedundancyEnhancement (FromDate, ToDate, AgeFrom, AgeTo, Enhance) VALUES
  ('1900-01-01', '1983-03-31',   0,  39, 0.0),
  ('1900-01-01', '1983-03-31',  40,  49, 1.0),
  ('1900-01-01', '1983-03-31',  50,  54, 3.0),
  ('1900-01-01', '1983-03-31',  55,  59, 5.0),
  ('1900-01-01', '1983-03-31',  60, 110, 0.0),
  ('1983-04-01', '1994-12-31',   0,  29, 0.0),
  ('1983-04-01', '1994-12-31',  30,  39, 1.0),
  ('1983-04-01', '1994-12-31',  40,  49, 3.0),
  ('1983-04-01', '1994-12-31',  50,  59, 5.0),
  ('1983-04-01', '1994-12-31',  60, 110, 0.0),
  ('1995-01-01', '9999-12-31',   0,  49, 0.0),
  ('1995-01-01', '9999-12-31',  50,  54, 2.0),
  ('1995-01-01', '9999-12-31',  55,  59, 3.0),
  ('1995-01-01', '9999-12-31',  60, 110, 0.0);
