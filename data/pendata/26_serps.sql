-- SERPS: the lower earnings limit, the accrual rates by age and the
-- revaluation of SERPS in payment.

-- Weekly lower earnings limit for Class 1 National Insurance, from the start
-- of each tax year (the query gives it in yearly terms, 52 weeks). Sources
-- and bases are listed in data/README.md. 1985/86 changed in the year: the
-- limit fell from 35.50 to 35.00 on 6 October 1985.
INSERT INTO SERPSLowerEarningsLimit (FromDate, WeeklyLEL, Basis) VALUES
  ('1900-01-01',   0.00, 'illustrative'),  -- no limit before April 1975
  ('1975-04-06',  11.00, 'unverified'),
  ('1976-04-06',  13.00, 'unverified'),
  ('1977-04-06',  15.00, 'unverified'),
  ('1978-04-06',  17.50, 'published'),
  ('1979-04-06',  19.50, 'published'),
  ('1980-04-06',  23.00, 'published'),
  ('1981-04-06',  27.00, 'published'),
  ('1982-04-06',  29.50, 'published'),
  ('1983-04-06',  32.50, 'published'),
  ('1984-04-06',  34.00, 'published'),
  ('1985-04-06',  35.50, 'published'),
  ('1985-10-06',  35.00, 'published'),
  ('1986-04-06',  38.00, 'published'),
  ('1987-04-06',  39.00, 'published'),
  ('1988-04-06',  41.00, 'published'),
  ('1989-04-06',  43.00, 'published'),
  ('1990-04-06',  46.00, 'published'),
  ('1991-04-06',  52.00, 'published'),
  ('1992-04-06',  54.00, 'published'),
  ('1993-04-06',  56.00, 'published'),
  ('1994-04-06',  57.00, 'published'),
  ('1995-04-06',  58.00, 'published'),
  ('1996-04-06',  61.00, 'published'),
  ('1997-04-06',  62.00, 'published'),
  ('1998-04-06',  64.00, 'published'),
  ('1999-04-06',  66.00, 'published'),
  ('2000-04-06',  67.00, 'published'),
  ('2001-04-06',  72.00, 'published'),
  ('2002-04-06',  75.00, 'published'),
  ('2003-04-06',  77.00, 'published'),
  ('2004-04-06',  79.00, 'published'),
  ('2005-04-06',  82.00, 'published'),
  ('2006-04-06',  84.00, 'published'),
  ('2007-04-06',  87.00, 'published'),
  ('2008-04-06',  90.00, 'published'),
  ('2009-04-06',  95.00, 'published'),
  ('2010-04-06',  97.00, 'published'),
  ('2011-04-06', 102.00, 'published'),
  ('2012-04-06', 107.00, 'published'),
  ('2013-04-06', 109.00, 'published'),
  ('2014-04-06', 111.00, 'published'),
  ('2015-04-06', 112.00, 'published'),
  ('2016-04-06', 112.00, 'unverified'),
  ('2017-04-06', 113.00, 'unverified'),
  ('2018-04-06', 116.00, 'unverified'),
  ('2019-04-06', 118.00, 'unverified'),
  ('2020-04-06', 120.00, 'unverified'),
  ('2021-04-06', 120.00, 'unverified'),
  ('2022-04-06', 123.00, 'unverified'),
  ('2023-04-06', 123.00, 'unverified'),
  ('2024-04-06', 123.00, 'unverified'),
  ('2025-04-06', 125.00, 'unverified'),
  ('2026-04-06', 129.00, 'unverified'),
  ('2027-04-06', 133.00, 'illustrative'),  -- from here 3 per cent a year
  ('2028-04-06', 137.00, 'illustrative'),
  ('2029-04-06', 141.00, 'illustrative'),
  ('2030-04-06', 145.00, 'illustrative'),
  ('2031-04-06', 149.00, 'illustrative'),
  ('2032-04-06', 153.00, 'illustrative'),
  ('2033-04-06', 158.00, 'illustrative'),
  ('2034-04-06', 163.00, 'illustrative'),
  ('2035-04-06', 168.00, 'illustrative');

-- Accrual rates in per cent of band earnings for each year of service, by age
-- on 6 April 1978 (0-110; older and younger ages take the nearest row).
-- A simplified model of the 1986 Act, illustrative: the target pension is
-- spread over the working life from 1978/79 to 65 (N years, at most 49 and
-- never counted as fewer than the best 20 years); SAR1 (earnings to 1988)
-- aims at 25 per cent, SAR2 (later earnings) at 25 per cent for those
-- reaching 65 by 1998, falling by half a point a year to 20 per cent for
-- those reaching 65 from 2008.
WITH RECURSIVE a (Age) AS (SELECT 0 UNION ALL SELECT Age + 1 FROM a WHERE Age < 110),
n (Age, Years, ReachYear) AS (SELECT Age, max(20, min(49, 65 - Age)), 2043 - Age FROM a)
INSERT INTO SERPSAccrual (Age, SAR1, SAR2)
SELECT Age,
       round(25.0 / Years, 4),
       round((25.0 - 0.5 * min(10, max(0, ReachYear - 1998))) / Years, 4)
FROM n;

-- Revaluation of SERPS in payment by tax year, 1900-2035, per cent: the
-- increase of the tax year follows the price inflation of the calendar year
-- before; none before 1979/80, when the first SERPS pensions were paid.
-- Illustrative.
INSERT INTO SERPSRevaluation (TaxYear, StartDate, SRFData)
SELECT r.Year, printf('%04d-04-06', r.Year),
       CASE WHEN r.Year >= 1979 THEN max(0.0, p.Pct) ELSE 0.0 END
FROM ReferencePay AS r
LEFT JOIN PriceInflation AS p ON p.Year = r.Year - 1;
