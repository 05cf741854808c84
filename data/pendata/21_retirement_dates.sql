-- Normal retirement dates and expected dates of leaving the coal industry,
-- by date of birth. The bands cover every birth date from 1 January 1800 on,
-- without gaps or overlaps (checked at the end of the build). Illustrative.

-- MPS (scheme 1): normal retirement age 65, lowered to 60 on 6 April 1988;
-- members then aged 60 to 64 retire on that date.
-- BCSSS (scheme 2): 65 for births before 1920, 60 after.
INSERT INTO NormalRetirement (Scheme, BornFrom, BornTo, Birthday, FixedDate) VALUES
  (1, '1800-01-01', '1923-04-05', 65,   NULL),
  (1, '1923-04-06', '1928-04-05', NULL, '1988-04-06'),
  (1, '1928-04-06', '9999-12-31', 60,   NULL),
  (2, '1800-01-01', '1919-12-31', 65,   NULL),
  (2, '1920-01-01', '9999-12-31', 60,   NULL);

-- Without COPD a miner would have stayed until 65 (births before 1940) or
-- until 60, but not beyond the closure of the last deep mine on
-- 18 December 2015.
INSERT INTO ExpectedLeaving (BornFrom, BornTo, Birthday, FixedDate) VALUES
  ('1800-01-01', '1939-12-31', 65, NULL),
  ('1940-01-01', '9999-12-31', 60, '2015-12-18');
