-- Court interest rates, per cent a year, from each date until the next.
-- England and Wales (1): the Court Funds Office special account rate.
-- Scotland (2): the judicial rate of interest.
-- The full rate is held: the program carries each year's loss from the middle
-- of the year, which stands in for the half rate used on continuing losses.
-- Sources and bases are listed in data/README.md; rates before 1993 are only
-- of the right size.

INSERT INTO CourtInterestRate (Jurisdiction, FromDate, Rate, Basis) VALUES
  (1, '1900-01-01',  4.0,   'illustrative'),
  (1, '1965-01-01',  5.0,   'illustrative'),
  (1, '1970-03-01',  7.0,   'illustrative'),
  (1, '1973-03-01',  9.0,   'illustrative'),
  (1, '1974-10-01', 10.0,   'illustrative'),
  (1, '1977-02-01', 12.5,   'illustrative'),
  (1, '1980-01-01', 15.0,   'illustrative'),
  (1, '1981-01-01', 12.5,   'illustrative'),
  (1, '1983-04-01', 12.0,   'illustrative'),
  (1, '1987-04-01', 12.25,  'illustrative'),
  (1, '1987-11-01', 11.5,   'illustrative'),
  (1, '1988-08-01', 12.25,  'illustrative'),
  (1, '1989-11-01', 14.25,  'illustrative'),
  (1, '1991-04-01', 12.0,   'illustrative'),
  (1, '1991-10-01', 10.25,  'illustrative'),
  (1, '1993-02-01',  8.0,   'unverified'),
  (1, '1999-08-01',  7.0,   'unverified'),
  (1, '2002-02-01',  6.0,   'unverified'),
  (1, '2009-02-01',  3.0,   'unverified'),
  (1, '2009-06-01',  1.5,   'unverified'),
  (1, '2009-07-01',  0.5,   'unverified'),
  (1, '2020-06-01',  0.1,   'published'),
  (1, '2022-04-29',  0.645, 'published'),
  (1, '2022-07-01',  1.25,  'unverified'),
  (1, '2022-09-02',  1.75,  'published'),
  (1, '2023-04-01',  4.25,  'unverified'),
  (1, '2023-06-13',  4.50,  'published'),
  (1, '2023-08-23',  6.00,  'published'),
  (1, '2024-09-01',  5.00,  'unverified'),
  (1, '2024-12-06',  4.75,  'published'),
  (1, '2025-06-01',  4.00,  'unverified'),
  (1, '2026-01-09',  3.75,  'published'),
  (2, '1900-01-01',  4.0,   'illustrative'),
  (2, '1965-01-01',  5.0,   'illustrative'),
  (2, '1970-01-01',  7.0,   'illustrative'),
  (2, '1975-01-01', 11.0,   'illustrative'),
  (2, '1983-01-05', 15.0,   'illustrative'),
  (2, '1985-08-16', 12.0,   'illustrative'),
  (2, '1993-04-01',  8.0,   'unverified');

-- Each rate runs to the day before the next rate of its jurisdiction; the
-- last one stays open.
UPDATE CourtInterestRate
SET ToDate = coalesce(
  (SELECT date(min(n.FromDate), '-1 day') FROM CourtInterestRate AS n
   WHERE n.Jurisdiction = CourtInterestRate.Jurisdiction AND n.FromDate > CourtInterestRate.FromDate),
  '9999-12-31');
