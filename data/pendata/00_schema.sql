-- Schema of the sample pension data database (PENDATA.MDB).
--
-- Conventions of every table:
--   * dates are ISO text yyyy-mm-dd (declared DATE; the CHECKs refuse anything
--     that date() would not give back unchanged), open-ended periods end on
--     9999-12-31;
--   * Yes/No values are -1 (yes) and 0 (no), declared BOOLEAN;
--   * money and rates are REAL;
--   * the program never names these tables: it reads them only through the
--     stored queries of the StoredQuery table (01_queries.sql).

CREATE TABLE StoredQuery (
  Name       TEXT PRIMARY KEY COLLATE NOCASE,
  Parameters TEXT NOT NULL DEFAULT '',
  SqlText    TEXT NOT NULL
);

-- Model parameters, one row each, read by name (qLISTPARMS). ParmValue has no
-- declared type so that every value keeps its own storage class: dates as
-- ISO text, Yes/No as -1/0, numbers as numbers, texts as text.
CREATE TABLE ModelParameter (
  Seq         INTEGER PRIMARY KEY,
  ParmName    TEXT NOT NULL UNIQUE COLLATE NOCASE,
  ParmValue   NOT NULL,
  Description TEXT NOT NULL
);

-- Pay grades and weekly earnings --------------------------------------------

CREATE TABLE Grade (
  Grade       TEXT PRIMARY KEY COLLATE NOCASE CHECK (length(Grade) BETWEEN 1 AND 20),
  SortOrder   INTEGER NOT NULL UNIQUE,
  Relativity  REAL NOT NULL CHECK (Relativity > 0),
  Description TEXT NOT NULL
);

-- Weekly pay of the reference grade (Face Worker) from 1 January of each year.
CREATE TABLE ReferencePay (
  Year      INTEGER PRIMARY KEY,
  WeeklyPay REAL NOT NULL CHECK (WeeklyPay > 0)
);

CREATE TABLE Earnings (
  Grade         TEXT NOT NULL COLLATE NOCASE REFERENCES Grade (Grade),
  EffectiveDate DATE NOT NULL CHECK (EffectiveDate = date(EffectiveDate)),
  WeeklyPay     REAL NOT NULL CHECK (WeeklyPay > 0),
  PRIMARY KEY (Grade, EffectiveDate)
);

-- Yearly price inflation in per cent, the base of the increase series.
CREATE TABLE PriceInflation (
  Year INTEGER PRIMARY KEY,
  Pct  REAL NOT NULL
);

-- Retirement and leaving dates by date of birth -------------------------------

-- Scheme 1 is MPS, 2 is BCSSS. A row gives an age (Birthday) or a fixed date.
CREATE TABLE NormalRetirement (
  Scheme    INTEGER NOT NULL CHECK (Scheme IN (1, 2)),
  BornFrom  DATE NOT NULL CHECK (BornFrom = date(BornFrom)),
  BornTo    DATE NOT NULL CHECK (BornTo = date(BornTo)),
  Birthday  INTEGER CHECK (Birthday BETWEEN 50 AND 70),
  FixedDate DATE CHECK (FixedDate = date(FixedDate)),
  CHECK (BornFrom <= BornTo),
  CHECK (Birthday IS NOT NULL OR FixedDate IS NOT NULL),
  PRIMARY KEY (Scheme, BornFrom)
);

-- Expected date of leaving the coal industry: the earlier of the birthday and
-- the fixed date when both are given.
CREATE TABLE ExpectedLeaving (
  BornFrom  DATE PRIMARY KEY CHECK (BornFrom = date(BornFrom)),
  BornTo    DATE NOT NULL CHECK (BornTo = date(BornTo)),
  Birthday  INTEGER CHECK (Birthday BETWEEN 50 AND 70),
  FixedDate DATE CHECK (FixedDate = date(FixedDate)),
  CHECK (BornFrom <= BornTo),
  CHECK (Birthday IS NOT NULL OR FixedDate IS NOT NULL)
);

-- Accrual rates ------------------------------------------------------------------

CREATE TABLE MPSAccrualRate (
  FromDate           DATE PRIMARY KEY CHECK (FromDate = date(FromDate)),
  PensionNumerator   REAL NOT NULL CHECK (PensionNumerator > 0),
  PensionDenominator REAL NOT NULL CHECK (PensionDenominator > 0),
  LumpNumerator      REAL NOT NULL CHECK (LumpNumerator >= 0),
  LumpDenominator    REAL NOT NULL CHECK (LumpDenominator > 0)
);

-- In per cent of pensionable pay for each year of service.
CREATE TABLE BCSSSAccrualRate (
  FromDate       DATE PRIMARY KEY CHECK (FromDate = date(FromDate)),
  PensionRatePct REAL NOT NULL CHECK (PensionRatePct > 0),
  LumpSumRatePct REAL NOT NULL CHECK (LumpSumRatePct >= 0)
);

-- MPS and CMCPS increases ---------------------------------------------------------

-- Increases of pensions in payment, in per cent (CMCPS takes the same figures,
-- capped at 5 per cent by the program).
CREATE TABLE MPSPaymentIncrease (
  IndexDate   DATE PRIMARY KEY CHECK (IndexDate = date(IndexDate)),
  IncreasePct REAL NOT NULL CHECK (IncreasePct >= 0)
);

-- Additional (bonus) increases. Mode 0: FullAmount is a percentage;
-- any other mode: FullAmount is measured against the payment increase index
-- on AIPPIndexDate.
CREATE TABLE MPSAdditionalIncrease (
  IndexDate     DATE PRIMARY KEY CHECK (IndexDate = date(IndexDate)),
  FullAmount    REAL NOT NULL CHECK (FullAmount >= 0),
  AIPPIndexDate DATE NOT NULL CHECK (AIPPIndexDate = date(AIPPIndexDate)),
  Mode          INTEGER NOT NULL CHECK (Mode IN (0, 1))
);

-- Extra increases of deferred pensions, as factors.
CREATE TABLE MPSExtraDeferIncrease (
  IndexDate DATE PRIMARY KEY CHECK (IndexDate = date(IndexDate)),
  Factor    REAL NOT NULL CHECK (Factor > 0)
);

-- Increases in deferment by calendar year, in per cent.
CREATE TABLE DeferIncrease (
  Year          INTEGER PRIMARY KEY,
  StandardPct   REAL NOT NULL CHECK (StandardPct >= 0),
  Section148Pct REAL NOT NULL CHECK (Section148Pct >= 0)
);

-- BCSSS increases -------------------------------------------------------------------

-- NPIx: percentage increase as a fraction; MCIx: cash minimum increase in
-- pounds a year; MSIx: the spouse's cash minimum, shown only.
CREATE TABLE BCSSSIncrease (
  Year INTEGER PRIMARY KEY,
  NPIx REAL NOT NULL CHECK (NPIx >= 0),
  MCIx REAL NOT NULL CHECK (MCIx >= 0),
  MSIx REAL NOT NULL CHECK (MSIx >= 0)
);

-- Bonus increase factors by year of leaving.
CREATE TABLE BCSSSBonus (
  Year INTEGER PRIMARY KEY,
  PIF5 REAL NOT NULL CHECK (PIF5 >= 0),
  PIF6 REAL NOT NULL CHECK (PIF6 >= 0)
);

-- Extra increases of deferred pensions; FullAmount in per cent.
CREATE TABLE BCSSSExtraIncrease (
  IndexDate  DATE PRIMARY KEY CHECK (IndexDate = date(IndexDate)),
  IndexYear  INTEGER NOT NULL CHECK (IndexYear = CAST(strftime('%Y', IndexDate) AS INTEGER)),
  FullAmount REAL NOT NULL CHECK (FullAmount > 0)
);

-- Added years of service on redundancy, by age at leaving and date of leaving.
CREATE TABLE BCSSSRedundancyEnhancement (
  FromDate DATE NOT NULL CHECK (FromDate = date(FromDate)),
  ToDate   DATE NOT NULL CHECK (ToDate = date(ToDate)),
  AgeFrom  INTEGER NOT NULL,
  AgeTo    INTEGER NOT NULL,
  Enhance  REAL NOT NULL CHECK (Enhance >= 0),
  CHECK (FromDate <= ToDate AND AgeFrom <= AgeTo),
  PRIMARY KEY (FromDate, AgeFrom)
);

-- State pensions --------------------------------------------------------------------

-- Basis: 'published' (figure and source in the README), 'unverified' (a
-- published figure not checked against its primary source) or 'illustrative'.
CREATE TABLE SERPSLowerEarningsLimit (
  FromDate  DATE PRIMARY KEY CHECK (FromDate = date(FromDate)),
  WeeklyLEL REAL NOT NULL CHECK (WeeklyLEL >= 0),
  Basis     TEXT NOT NULL CHECK (Basis IN ('published', 'unverified', 'illustrative'))
);

-- Accrual rates in per cent by age on 6 April 1978.
CREATE TABLE SERPSAccrual (
  Age  INTEGER PRIMARY KEY,
  SAR1 REAL NOT NULL CHECK (SAR1 > 0),
  SAR2 REAL NOT NULL CHECK (SAR2 > 0)
);

-- Revaluation of SERPS in payment by tax year (6 April to 5 April), per cent.
CREATE TABLE SERPSRevaluation (
  TaxYear   INTEGER PRIMARY KEY,
  StartDate DATE NOT NULL CHECK (StartDate = printf('%04d-04-06', TaxYear)),
  SRFData   REAL NOT NULL CHECK (SRFData >= 0)
);

CREATE TABLE StatePension (
  FromDate   DATE PRIMARY KEY CHECK (FromDate = date(FromDate)),
  WeeklyRate REAL NOT NULL CHECK (WeeklyRate >= 0),
  Basis      TEXT NOT NULL CHECK (Basis IN ('published', 'unverified', 'illustrative'))
);

-- Life expectancy ---------------------------------------------------------------------

-- Remaining years of life at each whole age (the 0% column of the Ogden
-- tables), by edition of the tables.
CREATE TABLE LifeExpectancy (
  Edition TEXT NOT NULL,
  Age     INTEGER NOT NULL CHECK (Age >= 0),
  Male    REAL NOT NULL CHECK (Male > 0),
  Female  REAL NOT NULL CHECK (Female > 0),
  PRIMARY KEY (Edition, Age)
);

-- Court interest ------------------------------------------------------------------------

-- Jurisdiction 1 is England and Wales, 2 Scotland. ToDate is worked out from
-- the next FromDate when the rates are loaded.
CREATE TABLE CourtInterestRate (
  Jurisdiction INTEGER NOT NULL CHECK (Jurisdiction IN (1, 2)),
  FromDate     DATE NOT NULL CHECK (FromDate = date(FromDate)),
  ToDate       DATE CHECK (ToDate = date(ToDate)),
  Rate         REAL NOT NULL CHECK (Rate >= 0),
  Basis        TEXT NOT NULL CHECK (Basis IN ('published', 'unverified', 'illustrative')),
  PRIMARY KEY (Jurisdiction, FromDate)
);

-- The statement: font sizes, fonts, styles and definition lines ---------------------

-- Slots of the statement writer's font size table, in points.
CREATE TABLE OutputFontSize (
  ID        INTEGER PRIMARY KEY CHECK (ID BETWEEN 0 AND 7),
  PointSize REAL NOT NULL CHECK (PointSize > 0)
);

-- Fonts in the order the writer numbers them (0, 1, ...); the RTF font table
-- entry must carry the same number.
CREATE TABLE OutputFont (
  FontNumber    INTEGER PRIMARY KEY CHECK (FontNumber >= 0),
  FontName      TEXT NOT NULL UNIQUE COLLATE NOCASE,
  RTFDefinition TEXT NOT NULL CHECK (RTFDefinition GLOB '{\f' || FontNumber || '\*')
);

CREATE TABLE OutputStyle (
  Seq       INTEGER PRIMARY KEY,
  StyleName TEXT NOT NULL UNIQUE COLLATE NOCASE,
  Font      INTEGER NOT NULL REFERENCES OutputFont (FontNumber),
  FontSize  INTEGER NOT NULL CHECK (FontSize BETWEEN 0 AND 7),
  Bold      BOOLEAN NOT NULL CHECK (Bold IN (-1, 0)),
  Italic    BOOLEAN NOT NULL CHECK (Italic IN (-1, 0))
);

-- Lines of the statement per scheme (1 MPS, 2 BCSSS, 4 CMCPS), in LineNo order.
-- InSummary and InDetailed say at which levels of detail a line is written.
CREATE TABLE OutputLine (
  Scheme       INTEGER NOT NULL CHECK (Scheme IN (1, 2, 4)),
  LineNo       INTEGER NOT NULL,
  InSummary    BOOLEAN NOT NULL CHECK (InSummary IN (-1, 0)),
  InDetailed   BOOLEAN NOT NULL CHECK (InDetailed IN (-1, 0)),
  Label        TEXT,
  Flags        TEXT,
  "Repeat"     TEXT,
  "Columns"    TEXT,
  Style        TEXT REFERENCES OutputStyle (StyleName),
  Heading      BOOLEAN NOT NULL DEFAULT 0 CHECK (Heading IN (-1, 0)),
  InlineChange BOOLEAN NOT NULL DEFAULT 0 CHECK (InlineChange IN (-1, 0)),
  CHECK (InSummary <> 0 OR InDetailed <> 0),
  PRIMARY KEY (Scheme, LineNo)
);
