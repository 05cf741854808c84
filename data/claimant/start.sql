-- The claimant database a new installation starts from: the layout version
-- (PARMS row VERSION) and the claimants' own table. The program's upgrade
-- builds everything else at the first opening, and so does the build, which
-- upgrades this file into ZORIQ.MDB and ZORIQPC.MDB.
--
-- Conventions, as the program declares its columns: texts VARCHAR(n) no
-- longer than n, dates ISO text (DATETIME), numbers DOUBLE, whole numbers
-- INTEGER. The program writes the empty text into the name, reference and
-- address columns of a new claimant, so they accept it.

CREATE TABLE PARMS (
  PARM  VARCHAR(50) NOT NULL PRIMARY KEY CHECK (length(PARM) <= 50),
  Value VARCHAR(255) CHECK (length(Value) <= 255)
);

INSERT INTO PARMS (PARM, Value) VALUES ('VERSION', '3');

CREATE TABLE CLAIMANT (
  "ID"                 INTEGER PRIMARY KEY AUTOINCREMENT,
  "SURNAME"            VARCHAR(50) CHECK (length("SURNAME") <= 50),
  "FIRSTNAME"          VARCHAR(50) CHECK (length("FIRSTNAME") <= 50),
  "MIDDLENAMES"        VARCHAR(50) CHECK (length("MIDDLENAMES") <= 50),
  "TITLE"              VARCHAR(20) CHECK (length("TITLE") <= 20),
  "REF"                VARCHAR(50) CHECK (length("REF") <= 50),
  "VORNAREF"           VARCHAR(50) CHECK (length("VORNAREF") <= 50),
  "ADD1"               VARCHAR(50) CHECK (length("ADD1") <= 50),
  "ADD2"               VARCHAR(50) CHECK (length("ADD2") <= 50),
  "ADD3"               VARCHAR(50) CHECK (length("ADD3") <= 50),
  "ADD4"               VARCHAR(50) CHECK (length("ADD4") <= 50),
  "COUNTY"             VARCHAR(50) CHECK (length("COUNTY") <= 50),
  "POSTCODE"           VARCHAR(10) CHECK (length("POSTCODE") <= 10),
  "ADDRESSEE"          VARCHAR(100) CHECK (length("ADDRESSEE") <= 100),
  "SALUTATION"         VARCHAR(100) CHECK (length("SALUTATION") <= 100),
  "RECOVERABLEQUANTUM" DOUBLE,
  "DUSTDATAVERSION"    VARCHAR(10) CHECK (length("DUSTDATAVERSION") <= 10),
  "ENGINEVERSION"      VARCHAR(10) CHECK (length("ENGINEVERSION") <= 10),
  "CALCDATE"           DATETIME CHECK ("CALCDATE" = date("CALCDATE") OR "CALCDATE" = datetime("CALCDATE"))
);
