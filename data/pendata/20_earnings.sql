-- Pay grades and their weekly earnings.
--
-- Every grade's weekly pay is the reference grade's (Face Worker) times the
-- grade's relativity, rounded to the penny, from 1 January of each year
-- 1900-2035. "Small Mine", "Contractor" and "Outside" (earnings in work
-- outside the coal industry) are grades like the others; the program keeps
-- them off the lists it offers the user. All figures are illustrative.

INSERT INTO Grade (Grade, SortOrder, Relativity, Description) VALUES
  ('Face Worker',         1, 1.00, 'Coal face worker (the reference grade)'),
  ('Underground Worker',  2, 0.86, 'Underground worker away from the face'),
  ('Surface Worker',      3, 0.72, 'Surface worker'),
  ('Craftsman',           4, 0.95, 'Craftsman (electrician, fitter)'),
  ('Deputy',              5, 1.10, 'Deputy'),
  ('Overman',             6, 1.20, 'Overman'),
  ('Clerical',            7, 0.70, 'Clerical staff (BCSSS)'),
  ('Technical Staff',     8, 1.05, 'Technical staff (BCSSS)'),
  ('Junior Management',   9, 1.30, 'Junior management (BCSSS)'),
  ('Senior Management',  10, 1.70, 'Senior management (BCSSS)'),
  ('Small Mine',         11, 0.80, 'Worker at a small (licensed) mine'),
  ('Contractor',         12, 0.92, 'Worker for a mining contractor'),
  ('Outside',            13, 0.68, 'Work outside the coal industry');

-- Weekly pay of a face worker, pounds, from 1 January of the year:
-- a smooth curve through rounded figures of the right size for each decade,
-- rising 3 per cent a year from 2025.
INSERT INTO ReferencePay (Year, WeeklyPay) VALUES
  (1900, 1.80), (1901, 1.81), (1902, 1.82), (1903, 1.83), (1904, 1.84), (1905, 1.85),
  (1906, 1.86), (1907, 1.87), (1908, 1.88), (1909, 1.90), (1910, 1.91), (1911, 1.92),
  (1912, 1.93), (1913, 1.94), (1914, 1.95), (1915, 2.24), (1916, 2.58), (1917, 2.96),
  (1918, 3.41), (1919, 3.91), (1920, 4.50), (1921, 3.67), (1922, 3.00), (1923, 2.85),
  (1924, 2.71), (1925, 2.58), (1926, 2.45), (1927, 2.42), (1928, 2.40), (1929, 2.37),
  (1930, 2.35), (1931, 2.41), (1932, 2.48), (1933, 2.54), (1934, 2.61), (1935, 2.68),
  (1936, 2.75), (1937, 2.82), (1938, 2.90), (1939, 3.23), (1940, 3.60), (1941, 3.96),
  (1942, 4.36), (1943, 4.79), (1944, 5.27), (1945, 5.80), (1946, 6.37), (1947, 7.00),
  (1948, 7.50), (1949, 8.03), (1950, 8.60), (1951, 9.19), (1952, 9.83), (1953, 10.50),
  (1954, 11.23), (1955, 12.00), (1956, 12.63), (1957, 13.29), (1958, 13.99), (1959, 14.73),
  (1960, 15.50), (1961, 16.14), (1962, 16.82), (1963, 17.51), (1964, 18.24), (1965, 19.00),
  (1966, 20.07), (1967, 21.20), (1968, 22.40), (1969, 23.66), (1970, 25.00), (1971, 28.28),
  (1972, 32.00), (1973, 38.78), (1974, 47.00), (1975, 65.00), (1976, 73.76), (1977, 83.71),
  (1978, 95.00), (1979, 108.97), (1980, 125.00), (1981, 135.72), (1982, 147.36), (1983, 160.00),
  (1984, 169.71), (1985, 180.00), (1986, 194.48), (1987, 210.12), (1988, 227.02), (1989, 245.27),
  (1990, 265.00), (1991, 276.89), (1992, 289.30), (1993, 302.28), (1994, 315.84), (1995, 330.00),
  (1996, 344.64), (1997, 359.93), (1998, 375.90), (1999, 392.58), (2000, 410.00), (2001, 426.60),
  (2002, 443.87), (2003, 461.84), (2004, 480.54), (2005, 500.00), (2006, 515.06), (2007, 530.58),
  (2008, 546.57), (2009, 563.04), (2010, 580.00), (2011, 591.53), (2012, 603.29), (2013, 615.29),
  (2014, 627.52), (2015, 640.00), (2016, 651.57), (2017, 663.36), (2018, 675.35), (2019, 687.57),
  (2020, 700.00), (2021, 729.38), (2022, 760.00), (2023, 798.06), (2024, 838.03), (2025, 880.00),
  (2026, 906.40), (2027, 933.59), (2028, 961.60), (2029, 990.45), (2030, 1020.16), (2031, 1050.77),
  (2032, 1082.29), (2033, 1114.76), (2034, 1148.20), (2035, 1182.65);

INSERT INTO Earnings (Grade, EffectiveDate, WeeklyPay)
SELECT g.Grade, printf('%04d-01-01', r.Year), round(r.WeeklyPay * g.Relativity, 2)
FROM Grade AS g CROSS JOIN ReferencePay AS r;
