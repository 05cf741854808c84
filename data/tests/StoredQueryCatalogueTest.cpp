/*
 * Holds the stored queries to a fixed table of contracts and checks that they run and how SQLite
 * plans them. The contract table drives the checks of names, parameters and columns, while the
 * type and plan checks go through whatever the catalogue holds. Most access is through the shared
 * sample database, which keeps each query once prepared; the plan check opens a connection of its
 * own because it needs a raw SQLite handle.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "PendataDatabase.h"

// The stored queries the data components rely on: names, parameters with
// their types in order, and the columns they read.
namespace pc::pendata {
namespace {

// What one stored query must offer. The parameters are compared as exact text, while columns names
// only those that must be present; an empty list asks for none.
struct Contract {
  const char* name;
  const char* parameters;
  std::vector<std::string> columns;
};

// The table's length is also the expected size of the catalogue, so a query added to the database
// needs an entry here.
const std::vector<Contract>& contracts() {
  static const std::vector<Contract> all = {
      // Standing queries.
      {"qCHECKGRADE", "WhatGrade TEXT(20)", {}},
      {"qEXPECTEDLEAVINGDATE", "WhatBirthDate DATETIME", {"BIRTHDAY", "FIXEDDATE"}},
      {"qNORMALRETIREMENTDATE", "WhatBirthDate DATETIME, BCSSS SHORT", {"BIRTHDAY", "FIXEDDATE"}},
      {"qLIFEEXPECT", "WhatAge DOUBLE, OgdenVersion TEXT(4)", {"AGE", "Male", "Female"}},
      {"qGETEARNINGS", "WhatDate DATETIME, WhatGrade TEXT(20)", {"WEEKLYPAY"}},
      {"qDEFERINCREASE", "WhatYear SHORT", {"IndexYear", "STANDARDDATA", "SECTION148DATA"}},
      {"qMPSPAYMENTINCREASE", "CalcDate DATETIME", {"IndexDate", "IndexData"}},
      {"qMPSADDITIONALINCREASE", "CalcDate DATETIME", {"IndexDate", "FullAmount", "AIPPIndexDate", "Mode"}},
      {"qMPSEXTRADEFERINCREASE", "CalcDate DATETIME", {"IndexDate", "IndexData"}},
      {"qMPSACCRUALRATE", "WhatDate DATETIME",
       {"PENSIONNUMERATOR", "PENSIONDENOMINATOR", "LUMPNUMERATOR", "LUMPDENOMINATOR"}},
      {"qSERPSACCRUAL", "WhatAge SHORT", {"SAR1", "SAR2"}},
      {"qSERPSLEL", "WhatDate DATETIME", {"LEL"}},
      {"qSERPSRF", "WhatTaxYear SHORT", {"TaxYear", "StartDate", "SRFData"}},
      {"qSTATEPENSION", "WhatDate DATETIME", {"AMOUNT"}},
      {"qBCSSSACCRUAL", "WhatDate DATETIME", {"PARB", "LSARB"}},
      {"qBCSSSREDUNDENHANCE", "WhatAge SHORT, WhatDate DATETIME", {"ENHANCE"}},
      {"qBCSSSINCREASES", "WhatYear SHORT", {"NPIx", "MCIx", "MSIx"}},
      {"qBCSSSINCREASELIST", "WhatYear SHORT", {"IndexYear", "NPIx"}},
      {"qBCSSSEXTRAPIF", "CalcDate DATETIME", {"IndexDate", "IndexYear", "FullAmount"}},
      {"qBCSSSPIF5", "WhatYear SHORT", {"PIF5"}},
      {"qBCSSSPIF6", "WhatYear SHORT", {"PIF6"}},
      {"qCOURTINTEREST", "WhatJurisdiction SHORT, WhatStartDate DATETIME, WhatEndDate DATETIME",
       {"Rate", "DAYS", "ADJSTART", "ADJEND"}},
      // Run on demand.
      {"qLISTPARMS", "", {"ParmName", "PARMVALUE"}},
      {"qGRADELIST", "", {"Grade"}},
      {"qOUTPUTFONTSIZE", "", {"ID", "PointSize"}},
      {"qOUTPUTFONT", "", {"FontName", "RTFDefinition"}},
      {"qOUTPUTSTYLE", "", {"Font", "Bold", "FontSize", "Italic", "StyleName"}},
      // Output definitions.
      {"qOutputMPS", "WhatDetail SHORT", {"Label", "Flags", "Repeat", "Columns", "Style", "Heading", "InlineChange"}},
      {"qOutputBCSSS", "WhatDetail SHORT", {"Label", "Flags", "Repeat", "Columns", "Style", "Heading", "InlineChange"}},
      {"qOutputCMCPS", "WhatDetail SHORT", {"Label", "Flags", "Repeat", "Columns", "Style", "Heading", "InlineChange"}},
  };
  return all;
}

TEST(StoredQueryCatalogue, HoldsExactlyTheThirtyQueries) {
  const auto& catalogue = sampleDatabase().catalogue();
  // Equal sizes together with every contract name being found leave no room for an extra query, as
  // the names in the table are distinct.
  EXPECT_EQ(catalogue.size(), contracts().size());
  for (const auto& contract : contracts()) EXPECT_TRUE(catalogue.contains(contract.name)) << contract.name;
}

TEST(StoredQueryCatalogue, EachQueryDeclaresItsParametersAndReadsItsColumns) {
  for (const auto& contract : contracts()) {
    SCOPED_TRACE(contract.name);
    PreparedQuery& query = sampleDatabase().query(contract.name);
    // Compared character by character, so a change of spacing, case or order in the stored
    // declaration fails even if it would parse to the same parameters.
    EXPECT_EQ(query.query().parameters, contract.parameters);
    EXPECT_EQ(query.placeholders(), static_cast<int>(query.declared().size()))
        << "one ? for each declared parameter";
    const auto columns = query.columns();
    // This search is sensitive to case, unlike Rows::at, so the spelling of a column is fixed here
    // too. Further columns and a different column order are accepted.
    for (const auto& wanted : contract.columns)
      EXPECT_NE(std::find(columns.begin(), columns.end(), wanted), columns.end()) << "column " << wanted;
  }
}

TEST(StoredQueryCatalogue, QueriesAreFoundWhateverTheCaseOfTheirName) {
  // The second data component asks for the output definitions in capitals.
  EXPECT_NO_THROW(sampleDatabase().query("qOUTPUTMPS"));
  // The stored spelling is qOutputBCSSS; the lookup works because the maps of the database order
  // their keys without regard to case.
  EXPECT_NO_THROW(sampleDatabase().query("QOUTPUTBCSSS"));
  EXPECT_NO_THROW(sampleDatabase().query("qoutputcmcps"));
}

TEST(StoredQueryCatalogue, ParameterDeclarationsUseTheKnownTypes) {
  // TEXT carries its length, as in TEXT(20), so it is matched by its beginning, while the other
  // types must match whole.
  for (const auto& [name, stored] : sampleDatabase().catalogue())
    for (const auto& parameter : parseParameters(stored.parameters))
      EXPECT_TRUE(parameter.type == "SHORT" || parameter.type == "LONG" || parameter.type == "DOUBLE" ||
                  parameter.type == "DATETIME" || parameter.type.starts_with("TEXT("))
          << name << ": " << parameter.name << " " << parameter.type;
}

TEST(StoredQueryCatalogue, OpeningValuesOfTheComponentsRunWithoutError) {
  // Both components run every standing query once when they open the
  // database, some with values that match nothing.
  auto& db = sampleDatabase();
  // A known grade must give exactly one row and an unknown one none, which is how the two cases
  // can be told apart.
  EXPECT_EQ(db.run("qCHECKGRADE", {{"WhatGrade", "Deputy"}}).size(), 1u);
  EXPECT_TRUE(db.run("qCHECKGRADE", {{"WhatGrade", "X"}}).empty());
  EXPECT_TRUE(db.run("qGETEARNINGS", {{"WhatDate", "2026-12-17"}, {"WhatGrade", "Z"}}).empty());
  // For the values from here on only the absence of an exception is checked; they may or may not
  // find rows.
  EXPECT_NO_THROW(db.run("qLIFEEXPECT", {{"WhatAge", 0.0}, {"OgdenVersion", "0"}}));
  EXPECT_NO_THROW(db.run("qDEFERINCREASE", {{"WhatYear", int64_t{0}}}));
  // Start and end are the same day, so the query must also cope with a period that has no length.
  EXPECT_NO_THROW(db.run("qCOURTINTEREST",
                         {{"WhatJurisdiction", int64_t{0}}, {"WhatStartDate", "2026-12-17"}, {"WhatEndDate", "2026-12-17"}}));
}

// A calculation makes thousands of lookups: where the table's key already
// gives the rows in the order asked for, the query must not sort them again.
TEST(StoredQueryCatalogue, NoQuerySortsRowsItsKeyAlreadyOrders) {
  // PendataDatabase does not give out its handle, so the plans are read through a second read-only
  // connection to the same file.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(PC_PENDATA_FILE, &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  for (const auto& [name, stored] : sampleDatabase().catalogue()) {
    sqlite3_stmt* plan = nullptr;
    // With this prefix SQLite returns the steps of its plan instead of the query's rows, so the
    // parameters can stay unbound.
    const std::string sql = "EXPLAIN QUERY PLAN " + stored.sql;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &plan, nullptr), SQLITE_OK) << name;
    while (sqlite3_step(plan) == SQLITE_ROW) {
      // Column 3 of a plan row is the readable description of the step. SQLite writes "USE TEMP
      // B-TREE FOR ORDER BY" there when it has to sort, and the same words for a GROUP BY or
      // DISTINCT that no index serves.
      const std::string step = reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
      EXPECT_EQ(step.find("TEMP B-TREE"), std::string::npos) << name << ": " << step;
    }
    // Each plan is finalized before the next is prepared; sqlite3_close refuses to close a
    // connection that still has open statements.
    sqlite3_finalize(plan);
  }
  sqlite3_close(db);
}

}  // namespace
}  // namespace pc::pendata
