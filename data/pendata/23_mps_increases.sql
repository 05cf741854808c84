-- MPS increases: pensions in payment (also read for CMCPS, which caps each
-- increase at 5 per cent), additional (bonus) increases and extra increases
-- of deferred pensions. Illustrative.

-- Increases of pensions in payment on 1 April each year from 1953, by the
-- price inflation of the year before (none when prices fell). The row of
-- 1 January 1900 is the base of the index: no increase, and always returned
-- by the query, so the index is never empty.
INSERT INTO MPSPaymentIncrease (IndexDate, IncreasePct) VALUES ('1900-01-01', 0.0);
INSERT INTO MPSPaymentIncrease (IndexDate, IncreasePct)
SELECT printf('%04d-04-01', Year + 1), max(0.0, Pct)
FROM PriceInflation WHERE Year + 1 BETWEEN 1953 AND 2035;

-- Bonus increases granted out of the scheme's surplus after 1994, in per cent
-- (mode 0), on the date of that year's increase in payment. The base row
-- again keeps the query from ever being empty; it adds nothing.
INSERT INTO MPSAdditionalIncrease (IndexDate, FullAmount, AIPPIndexDate, Mode) VALUES
  ('1900-01-01', 0.0, '1900-01-01', 0),
  ('1995-04-01', 2.0, '1995-04-01', 0),
  ('1996-04-01', 2.5, '1996-04-01', 0),
  ('1997-04-01', 3.0, '1997-04-01', 0),
  ('1998-04-01', 2.0, '1998-04-01', 0),
  ('1999-04-01', 1.5, '1999-04-01', 0),
  ('2000-04-01', 1.5, '2000-04-01', 0),
  ('2001-04-01', 1.0, '2001-04-01', 0),
  ('2002-04-01', 1.0, '2002-04-01', 0),
  ('2003-04-01', 0.5, '2003-04-01', 0),
  ('2005-04-01', 1.0, '2005-04-01', 0),
  ('2006-04-01', 1.0, '2006-04-01', 0),
  ('2007-04-01', 1.5, '2007-04-01', 0),
  ('2008-04-01', 1.5, '2008-04-01', 0),
  ('2010-04-01', 1.0, '2010-04-01', 0),
  ('2012-04-01', 0.5, '2012-04-01', 0),
  ('2014-04-01', 0.5, '2014-04-01', 0);

-- Extra increases of deferred MPS pensions, as factors.
INSERT INTO MPSExtraDeferIncrease (IndexDate, Factor) VALUES
  ('1996-04-01', 1.020),
  ('1999-04-01', 1.015),
  ('2002-04-01', 1.010),
  ('2008-04-01', 1.010);
