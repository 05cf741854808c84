/*
 * Brings a claimant database's tables and stored queries forward in numbered steps. Each step is a
 * function that changes the Database it is given, and the table at the end pairs it with its
 * number. The steps build on one another: later ones rebuild, fill from or drop columns that
 * earlier ones made, so they must run in rising order. They open no transaction themselves, though
 * those that rebuild a table need one around them.
 */
#include "app/db/UpgradeSteps.h"

#include "app/db/ClaimantQueries.h"
#include "app/db/Database.h"
#include "app/db/TableSchema.h"

namespace pc::claimantdb {
namespace {

constexpr std::string_view kPensionData = "PENSIONDATA";
// No step creates this table; it must exist before step 2 adds to it.
constexpr std::string_view kClaimant = "CLAIMANT";
constexpr std::string_view kUserFactor = "USERFACTOR";

// Column declarations as the steps write them. A default is SQL text; the
// empty text means none. Text columns of the steps accept the empty text
// unless a step says otherwise.
ColumnDef autoNumberKey() { return {"ID", ColumnType::Long, 0, true, false, "", true, true}; }
ColumnDef requiredLong(std::string name) { return {std::move(name), ColumnType::Long, 0, true}; }
// Without a default the column is Null in rows already there, which is neither yes nor no.
ColumnDef yesNo(std::string name, std::string defaultSql = "") {
  return {std::move(name), ColumnType::YesNo, 0, false, false, std::move(defaultSql)};
}
ColumnDef date(std::string name) { return {std::move(name), ColumnType::Date}; }
ColumnDef text(std::string name, int size, bool allowEmpty = true, std::string defaultSql = "") {
  return {std::move(name), ColumnType::Text, size, false, allowEmpty, std::move(defaultSql)};
}
ColumnDef integer(std::string name, std::string defaultSql = "") {
  return {std::move(name), ColumnType::Integer, 0, false, false, std::move(defaultSql)};
}
ColumnDef number(ColumnType type, std::string name, std::string defaultSql = "") {
  return {std::move(name), type, 0, false, false, std::move(defaultSql)};
}
ColumnDef dbl(std::string name, std::string defaultSql = "") {
  return number(ColumnType::Double, std::move(name), std::move(defaultSql));
}

// The columns are appended one by one, so their order in the list is their order in the table.
void addColumns(Database& db, std::string_view table, std::initializer_list<ColumnDef> columns) {
  for (const ColumnDef& column : columns) addColumn(db, table, column);
}

void createQuery(Database& db, const QueryText& query) {
  db.createQueryDef(query.name, query.parameters, query.sql);
}

// A Yes/No column becomes an Integer column at the same place, filled from
// the old values by `expression`.
void yesNoToInteger(Database& db, std::string_view column, const std::string& expression) {
  // A rebuild is needed because the old CHECK allows only -1 and 0. The named column gets a fresh
  // Integer declaration, with the 16-bit CHECK and no default; the others are passed on as they
  // stand.
  rebuildTable(
      db, kPensionData,
      [&](std::string_view name, std::string_view declaration) {
        return text::equalsNoCase(name, column) ? columnSql(integer(std::string(column))) : std::string(declaration);
      },
      {{std::string(column), expression}});
}

void step1(Database& db) {
  // The two version columns refuse the empty text but, not being required, accept Null.
  db.execute(createTableSql(
      kPensionData,
      {autoNumberKey(), requiredLong("CLAIMANTID"), text("GRADE", 20), yesNo("LIGHTERWORK", "-1"),
       date("LIGHTERWORKDATE"), yesNo("LEFTDUETOCOPD", "-1"), yesNo("PREVENTEDFROMWORK", "-1"),
       yesNo("OTHERWORKSTANDARD", "-1"), date("OTHERWORKSTARTDATE"), date("OTHERWORKENDDATE"), date("BIRTHDATE"),
       yesNo("DECEASED", "0"), date("DEATHDATE"), yesNo("DEATHDUETOCOPD", "0"), yesNo("MARRIED", "0"),
       date("SPOUSEBIRTHDATE"), date("SPOUSEDEATHDATE"), dbl("IMPAIRCOPD", "0"), dbl("IMPAIROTHER", "0"),
       date("ENTERMPSDATE"), date("LEFTMPSDATE"), yesNo("STRIKE", "-1"), yesNo("DEFAULTSTRIKE", "-1"),
       date("STRIKESTARTDATE"), date("STRIKEENDDATE"), date("CALCBASEDATE"), date("CALCDATE"),
       text("ENGINEVERSION", 10, false), text("PENSIONDATAVERSION", 10, false)}));
  createQuery(db, kQdPension);
  createQuery(db, kQdClaimantPension);
}

void step2(Database& db) {
  addColumns(db, kPensionData, {date("ENTERBCSSSDATE"), date("LEFTBCSSSDATE"), text("LEFTBCSSSREASON", 20)});
  // Claimants already stored read 'Male' from here on, as the default fills existing rows.
  addColumn(db, kClaimant, text("SEX", 6, true, "'Male'"));
}

void step3(Database& db) { addColumn(db, kPensionData, date("EARNINGSLOSSDATE")); }

void step4(Database& db) {
  // Existing rows read 0 in the two numbers and Null in OGDENVER.
  addColumns(db, kPensionData, {dbl("COMORBIDPCT", "0"), dbl("MAPLIFEEXPECT", "0"), text("OGDENVER", 5)});
  addColumn(db, kClaimant, integer("JURISDICTION", "0"));
}

void step5(Database& db) { addColumn(db, kPensionData, text("GRADEMLW", 20)); }

void step6(Database& db) {
  // Existing rows read 30 and yes for the three services, while the two dates stay Null.
  addColumns(db, kPensionData,
             {dbl("STDPERIODPCT", "30"), yesNo("MPSSERVICE", "-1"), yesNo("BCSSSSERVICE", "-1"),
              yesNo("SERPSSERVICE", "-1"), date("SERPSDOE"), date("SERPSDOL")});
}

void step7(Database& db) {
  // The new column has to be wider: 'Incapacity Retirement' has 21 characters and LEFTBCSSSREASON
  // holds 20.
  addColumn(db, kPensionData, text("BCSSSREASON", 50));
  db.execute("UPDATE PENSIONDATA SET BCSSSREASON = LEFTBCSSSREASON");
  // Must follow the plain copy, which would otherwise put 'Ill-health' back. The old column keeps
  // its own text.
  db.execute("UPDATE PENSIONDATA SET BCSSSREASON = 'Incapacity Retirement' WHERE LEFTBCSSSREASON = 'Ill-health'");
}

// No column of PENSIONDATA keeps a default but its key.
void step8(Database& db) {
  // Only the declarations change. Stored values are copied as they are, so a row that took 30 for
  // STDPERIODPCT keeps it, while a row added later without a value gets Null.
  rebuildTable(db, kPensionData, [](std::string_view name, std::string_view declaration) {
    return name == "ID" ? std::string(declaration) : withoutDefault(declaration);
  });
}

void step9(Database& db) { createQuery(db, kQdClaimantPension2); }

// The values are copied unchanged, so yes is still -1 and no still 0; the column merely accepts
// other numbers from now on.
void step10(Database& db) { yesNoToInteger(db, "STRIKE", "\"STRIKE\""); }

void step11(Database& db) { yesNoToInteger(db, "LEFTDUETOCOPD", "\"LEFTDUETOCOPD\""); }

void step12(Database& db) {
  db.execute(createTableSql(
      "PENSIONRESULTS",
      {autoNumberKey(), requiredLong("CLAIMANTID"), text("RELEASE", 100), date("RUNDATE"),
       number(ColumnType::Currency, "TOTALLOSS", "0"), number(ColumnType::Currency, "PASTLOSS", "0"),
       number(ColumnType::Currency, "PASTLOSSSPOUSE", "0"), number(ColumnType::Currency, "FUTURELOSS", "0"),
       number(ColumnType::Currency, "TOTALLOSSA", "0")}));
  // SQLite keeps index names unique across the whole database, not per table, so no other index
  // can take this name.
  db.execute("CREATE INDEX \"CLAIMANTID\" ON \"PENSIONRESULTS\" (\"CLAIMANTID\")");
  // One row for each claimant and release; a second one is refused as a broken constraint. Rows
  // whose RELEASE is Null do not count as equal, so a claimant may have several.
  db.execute("CREATE UNIQUE INDEX \"UNIQUERELEASE\" ON \"PENSIONRESULTS\" (\"CLAIMANTID\", \"RELEASE\")");
  createQuery(db, kQAppendPensionResults);
  createQuery(db, kQUpdatePensionResults);
}

void step14(Database& db) { addColumn(db, kPensionData, date("MAPDATE")); }

// Married: yes (-1) becomes 1, no (0) becomes 2, Null stays Null.
void step15(Database& db) {
  // One sum serves all three cases, since adding to Null gives Null. It must run only once: a
  // second pass would turn 1 into 3.
  yesNoToInteger(db, "MARRIED", "\"MARRIED\" + 2");
  addColumn(db, kPensionData, integer("SPOUSEALIVE"));
  // A recorded death date gives 2, the number MARRIED now uses for no. Other rows stay Null, as a
  // missing date does not show that the spouse is alive.
  db.execute("UPDATE PENSIONDATA SET SPOUSEALIVE = 2 WHERE SPOUSEDEATHDATE IS NOT NULL");
}

// Step 17 drops this column again, and that drop fails if the column is not there, so this step
// cannot be skipped.
void step16(Database& db) { addColumn(db, kPensionData, integer("FORCENOSTRIKE")); }

void step17(Database& db) {
  // The old values are not carried over; EXPECTEDSTRIKE starts as Null in existing rows.
  db.execute("ALTER TABLE PENSIONDATA DROP COLUMN FORCENOSTRIKE");
  addColumn(db, kPensionData, integer("EXPECTEDSTRIKE"));
}

// This default stays, because step 8 has already run by now.
void step18(Database& db) { addColumn(db, kPensionData, integer("LEADJ", "0")); }

void step19(Database& db) {
  // Unlike autoNumberKey(), this key is declared without AUTOINCREMENT, so sqlite_sequence keeps
  // no count for the table.
  const ColumnDef key = {"ID", ColumnType::Long, 0, true, false, "", false, true};
  db.execute(createTableSql(
      kUserFactor,
      {key, text("CODE", 3, false), text("DESCR", 50, false), number(ColumnType::Single, "JOBFACTOR", "0"),
       number(ColumnType::Single, "DUSTYTIMEFACTOR", "0"), number(ColumnType::Single, "RESPFACTOR", "0"),
       integer("STARTYEAR", "0"), integer("ENDYEAR", "0"), number(ColumnType::Single, "STARTYEARVAL", "0"),
       number(ColumnType::Single, "ENDYEARVAL", "0")}));
}

void step20(Database& db) { addColumn(db, kUserFactor, integer("YEARSPASTCLOSURE", "0")); }

void step25(Database& db) {
  addColumns(db, kPensionData, {integer("LASTEMPLOYER"), integer("ERLCI"), date("DOLCIA"), date("InputDOLCIE")});
}

void step26(Database& db) {
  // CMCPSSERVICE has no default, unlike the services of step 6, so existing rows hold Null and not
  // yes.
  addColumns(db, kPensionData,
             {yesNo("CMCPSSERVICE"), date("ENTERCMCPSDATE"), date("LEFTCMCPSDATE"), date("DoECE")});
}

// Numbers 13 and 21 to 24 are not used, so a step is found by its number and not by its position:
// step 14 stands at index 12.
constexpr UpgradeStep kSteps[] = {
    {1, step1},   {2, step2},   {3, step3},   {4, step4},   {5, step5},   {6, step6},   {7, step7},
    {8, step8},   {9, step9},   {10, step10}, {11, step11}, {12, step12}, {14, step14}, {15, step15},
    {16, step16}, {17, step17}, {18, step18}, {19, step19}, {20, step20}, {25, step25}, {26, step26},
};

}  // namespace

// The span points into a constant array that lasts as long as the program, so callers may keep it.
std::span<const UpgradeStep> upgradeSteps() { return kSteps; }

}  // namespace pc::claimantdb
