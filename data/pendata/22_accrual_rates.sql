-- Accrual rates by the date of leaving the scheme. Each row holds from its
-- date until the next row; the first row opens the range in 1900, so that
-- every date the program can ask for has a rate. Illustrative.

-- MPS (post-1975 service): a pension of 1/80 and a lump sum of 3/80 of
-- pensionable pay for each year of service.
INSERT INTO MPSAccrualRate (FromDate, PensionNumerator, PensionDenominator, LumpNumerator, LumpDenominator) VALUES
  ('1900-01-01', 1, 80, 3, 80);

-- BCSSS, in per cent of pensionable pay a year: a pension of 1/60 and a lump
-- sum of 3/80.
INSERT INTO BCSSSAccrualRate (FromDate, PensionRatePct, LumpSumRatePct) VALUES
  ('1900-01-01', 100.0 / 60, 300.0 / 80);
