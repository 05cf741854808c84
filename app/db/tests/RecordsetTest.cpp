/*
 * Tests Recordset over the stored query that joins CLAIMANT with PENSIONDATA: moving, reading,
 * editing, adding, deleting, finding, and meeting changes made by others. The fixture fills the
 * file and opens db_, and claimants() gives most tests their recordset. Other users are played by
 * runSql or a second Database, and scalar reads the outcome from the file, apart from the
 * recordset under test. A write goes through Edit or AddNew, then setField, then Update; setField
 * or Update without a start is refused.
 */
#include <gtest/gtest.h>

#include "app/db/Database.h"
#include "app/db/DbErrors.h"
#include "app/db/QueryDef.h"
#include "app/db/Recordset.h"
#include "app/db/UpgradeSteps.h"
#include "app/db/tests/ClaimantFileTest.h"

namespace pc::claimantdb {
namespace {

using namespace testing;

// A claimant database at the current step: Smith (1) with pension inputs,
// Jones (2) without, Brown (3) with.
class ClaimantRecords : public ClaimantFileTest {
 protected:
  void SetUp() override {
    createFileAtStep(file_, kCurrentSchemaStep);
    // The rows go in before db_ opens. Jones gets no pension row on purpose: his joined row has
    // nulls on the pension side, which the editing and FindFirst tests rely on.
    runSql(file_,
           "INSERT INTO CLAIMANT (ID, SURNAME, REF) VALUES (1, 'Smith', 'R1'), (2, 'Jones', 'R2'), (3, 'Brown', 'R3');"
           "INSERT INTO PENSIONDATA (CLAIMANTID, GRADE, MARRIED) VALUES (1, 'Face Worker', 1), (3, 'Deputy', 2);");
    // Shared, because runSql, scalar and a second Database use the same file while this connection
    // is open.
    db_ = Database::open(file_.string(), Database::Mode::Shared);
  }

  // The query is a local and is gone when this returns, so the recordset has to work without it,
  // its plain Requery included.
  std::unique_ptr<Recordset> claimants(RecordsetType type = RecordsetType::Dynaset) {
    auto query = db_->queryDef("qdClaimantPension2");
    // An empty text leaves that search open: with all four empty the query returns all three
    // claimants.
    for (const char* p : {"WHATNAME", "WHATREF", "WHATVORNA", "WHATID"}) query->setParameter(p, "");
    return query->openRecordset(type);
  }

  // The recordsets are locals of the test bodies, so they are destroyed before this connection.
  std::unique_ptr<Database> db_;
};

TEST_F(ClaimantRecords, AJoinedRowNamesSharedColumnsWithTheirTable) {
  const auto records = claimants();
  const auto fields = records->fields();
  ASSERT_FALSE(fields.empty());
  EXPECT_EQ(fields.front().name, "CLAIMANT.ID");
  std::vector<std::string> names;
  for (const FieldInfo& f : fields) names.push_back(f.name);
  for (const char* name : {"PENSIONDATA.ID", "CLAIMANT.ENGINEVERSION", "PENSIONDATA.ENGINEVERSION", "CLAIMANT.CALCDATE",
                           "PENSIONDATA.CALCDATE", "SURNAME", "CLAIMANTID", "DoECE"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  // A column found in both tables appears only with its table's name, so a bare ID must be absent;
  // a column of one table, such as SURNAME, keeps its plain name.
  EXPECT_EQ(std::find(names.begin(), names.end(), "ID"), names.end());
  EXPECT_EQ(fields.back().name, "DoECE");
  EXPECT_EQ(errorNumberOf([&] { records->field("ID"); }), dberr::ItemNotFound);
}

TEST_F(ClaimantRecords, FieldsListTheirKindAndTextSize) {
  const auto records = claimants();
  std::map<std::string, FieldInfo> byName;
  for (const FieldInfo& f : records->fields()) byName[f.name] = f;
  EXPECT_EQ(byName["GRADE"].type, ColumnType::Text);
  EXPECT_EQ(byName["GRADE"].size, 20);
  EXPECT_EQ(byName["MARRIED"].type, ColumnType::Integer);
  EXPECT_EQ(byName["LIGHTERWORK"].type, ColumnType::YesNo);
  EXPECT_EQ(byName["CLAIMANTID"].type, ColumnType::Long);
  EXPECT_EQ(byName["BIRTHDATE"].type, ColumnType::Date);
  EXPECT_EQ(byName["COMORBIDPCT"].type, ColumnType::Double);
  // Values come back as their kinds.
  EXPECT_EQ(records->field("MARRIED"), Variant(int16_t{1}));
  EXPECT_EQ(records->field("CLAIMANT.ID"), Variant(int32_t{1}));
}

TEST_F(ClaimantRecords, MovesAndPositions) {
  const auto records = claimants();
  EXPECT_EQ(records->RecordCount(), 3);
  // Positions count from 0, so the three rows stand at 0, 1 and 2.
  EXPECT_EQ(records->AbsolutePosition(), 0);
  records->MoveLast();
  EXPECT_EQ(records->field("SURNAME").toString(), "Brown");
  EXPECT_EQ(records->AbsolutePosition(), 2);
  // Stepping off the last row is allowed and gives end of file with position -1. Only reading
  // there, or moving on once more, is an error.
  records->MoveNext();
  EXPECT_TRUE(records->isEOF());
  EXPECT_EQ(records->AbsolutePosition(), -1);
  EXPECT_EQ(errorNumberOf([&] { records->field("SURNAME"); }), dberr::NoCurrentRecord);
  EXPECT_EQ(errorNumberOf([&] { records->MoveNext(); }), dberr::NoCurrentRecord);
  // MoveFirst leads back from the end of file; MovePrevious from the first row then lands before
  // it without an error.
  records->MoveFirst();
  records->MovePrevious();
  EXPECT_TRUE(records->isBOF());
}

TEST_F(ClaimantRecords, AnEmptySetIsBothBeforeItsFirstAndAfterItsLastRow) {
  auto query = db_->queryDef("qdClaimantPension2");
  query->setParameter("WHATNAME", "Nobody");
  const auto records = query->openRecordset(RecordsetType::Dynaset);
  EXPECT_TRUE(records->isBOF());
  EXPECT_TRUE(records->isEOF());
  EXPECT_EQ(records->RecordCount(), 0);
  // Even MoveFirst fails on an empty set, so a caller has to test isEOF or RecordCount before
  // moving.
  EXPECT_EQ(errorNumberOf([&] { records->MoveFirst(); }), dberr::NoCurrentRecord);
}

TEST_F(ClaimantRecords, ADynasetSeesChangesMadeElsewhereASnapshotDoesNot) {
  const auto dynaset = claimants(RecordsetType::Dynaset);
  const auto snapshot = claimants(RecordsetType::Snapshot);
  // Both tables are changed, since the dynaset has to pick up both halves of its joined row.
  runSql(file_, "UPDATE CLAIMANT SET SURNAME = 'Smythe' WHERE ID = 1; UPDATE PENSIONDATA SET GRADE = 'Shot Firer' WHERE CLAIMANTID = 1");
  // Leaving the row and coming back makes the dynaset read it again. The snapshot makes the same
  // moves, so the difference comes from the type of recordset alone.
  dynaset->MoveLast();
  dynaset->MoveFirst();
  snapshot->MoveLast();
  snapshot->MoveFirst();
  EXPECT_EQ(dynaset->field("SURNAME").toString(), "Smythe");
  EXPECT_EQ(dynaset->field("GRADE").toString(), "Shot Firer");
  EXPECT_EQ(snapshot->field("SURNAME").toString(), "Smith");
}

TEST_F(ClaimantRecords, ARowDeletedElsewhereIsReportedAsDeleted) {
  const auto records = claimants();
  runSql(file_, "DELETE FROM CLAIMANT WHERE ID = 2");
  // The deleted row keeps its place in the sequence. Moving onto it succeeds, reading it fails,
  // and one more move reaches Brown.
  records->MoveNext();
  EXPECT_EQ(errorNumberOf([&] { records->field("SURNAME"); }), dberr::RecordDeleted);
  records->MoveNext();
  EXPECT_EQ(records->field("SURNAME").toString(), "Brown");
}

TEST_F(ClaimantRecords, ANewJoinedRowIsStoredAsAClaimantWithItsPensionRow) {
  const auto records = claimants();
  records->AddNew();
  records->setField("SURNAME", "Evans");
  records->setField("GRADE", "Collier");
  // One Update stores two rows: SURNAME goes to CLAIMANT and GRADE to PENSIONDATA, tied by the new
  // claimant's ID.
  records->Update();
  // Kept as text, so it can be joined to the next SQL and compared with the field's text below.
  const std::string id = scalar(file_, "SELECT ID FROM CLAIMANT WHERE SURNAME = 'Evans'");
  EXPECT_EQ(scalar(file_, "SELECT GRADE FROM PENSIONDATA WHERE CLAIMANTID = " + id), "Collier");
  // The row just stored is reached through its bookmark.
  records->moveToBookmark(records->LastModified());
  EXPECT_EQ(records->field("SURNAME").toString(), "Evans");
  EXPECT_EQ(records->field("CLAIMANTID").toString(), id);
  EXPECT_EQ(records->RecordCount(), 4);
}

TEST_F(ClaimantRecords, ANewPensionRowHoldsNullsButItsKeysAndTheLifeExpectancyAdjustment) {
  const auto records = claimants();
  records->AddNew();
  records->setField("SURNAME", "Evans");
  // No pension field was set, yet a PENSIONDATA row is stored along with the claimant.
  records->Update();
  records->moveToBookmark(records->LastModified());
  for (const ColumnInfo& column : db_->columnsOf("PENSIONDATA")) {
    // These three names occur in both tables, so the recordset knows them only with the table's
    // name in front; asking for the bare name would raise ItemNotFound.
    const bool shared = column.name == "ID" || column.name == "ENGINEVERSION" || column.name == "CALCDATE";
    const std::string name = shared ? "PENSIONDATA." + column.name : column.name;
    if (column.name == "ID" || column.name == "CLAIMANTID")
      EXPECT_FALSE(records->isNull(name)) << name;
    else if (column.name == "LEADJ")
      EXPECT_EQ(records->field(name), Variant(int16_t{0}));
    else
      EXPECT_TRUE(records->isNull(name)) << name;
  }
}

TEST_F(ClaimantRecords, EditingAClaimantWithoutPensionInputsAddsTheirRow) {
  const auto records = claimants();
  records->MoveNext();  // Jones
  // Without this null there would be a pension row already, and the test would not cover adding
  // one.
  ASSERT_TRUE(records->isNull("PENSIONDATA.ID"));
  records->Edit();
  records->setField("FIRSTNAME", "Dai");
  records->setField("GRADE", "Deputy");
  // A single Update changes Jones's CLAIMANT row and inserts his missing PENSIONDATA row.
  records->Update();
  EXPECT_EQ(scalar(file_, "SELECT FIRSTNAME FROM CLAIMANT WHERE ID = 2"), "Dai");
  EXPECT_EQ(scalar(file_, "SELECT GRADE FROM PENSIONDATA WHERE CLAIMANTID = 2"), "Deputy");
  // The current row shows the new pension values at once, with no move or Requery.
  EXPECT_EQ(records->field("GRADE").toString(), "Deputy");
  EXPECT_FALSE(records->isNull("PENSIONDATA.ID"));
}

TEST_F(ClaimantRecords, AnEditIsRefusedWhenAnotherUserChangedTheRowMeanwhile) {
  const auto mine = claimants();
  auto other = Database::open(file_.string(), Database::Mode::Shared);
  auto theirQuery = other->queryDef("qdClaimantPension2");
  const auto theirs = theirQuery->openRecordset(RecordsetType::Dynaset);

  // Both edits begin before either is stored. Theirs is stored first, so the row no longer matches
  // what it was when this edit began, and this Update is refused instead of overwriting Overman.
  mine->Edit();
  theirs->Edit();
  theirs->setField("GRADE", "Overman");
  theirs->Update();
  mine->setField("GRADE", "Collier");
  EXPECT_EQ(errorNumberOf([&] { mine->Update(); }), dberr::DataChanged);
  EXPECT_EQ(scalar(file_, "SELECT GRADE FROM PENSIONDATA WHERE CLAIMANTID = 1"), "Overman");
  // Edited afresh, the change goes in.
  mine->CancelUpdate();
  // This edit starts from the row as it now stands, with Overman in it, so nothing has changed by
  // the time of its Update.
  mine->Edit();
  mine->setField("GRADE", "Collier");
  mine->Update();
  EXPECT_EQ(scalar(file_, "SELECT GRADE FROM PENSIONDATA WHERE CLAIMANTID = 1"), "Collier");
}

TEST_F(ClaimantRecords, ARowBreakingARuleIsNotStoredAtAll) {
  const auto records = claimants();
  records->AddNew();
  records->setField("SURNAME", "Evans");
  records->setField("PENSIONDATA.ENGINEVERSION", "");  // takes no empty text
  EXPECT_EQ(errorNumberOf([&] { records->Update(); }), dberr::RowNotStored);
  // The claimant's row went with the pension row that was refused.
  EXPECT_EQ(scalar(file_, "SELECT count(*) FROM CLAIMANT WHERE SURNAME = 'Evans'"), "0");
  // A refused Update does not end the add: it stays in progress, as CancelUpdate was not called.
  EXPECT_EQ(records->editMode(), Recordset::EditMode::Adding);
}

struct EmptyTextCase {
  const char* column;
  bool stored;
};

class EmptyTexts : public ClaimantRecords, public ::testing::WithParamInterface<EmptyTextCase> {};

TEST_P(EmptyTexts, OnlyColumnsThatAllowItTakeTheEmptyText) {
  const auto records = claimants();
  records->Edit();
  records->setField(GetParam().column, "");
  // Only Update is inside the lambda: setField takes the empty text for each of these columns, and
  // the rule is applied when the row is stored.
  EXPECT_EQ(errorNumberOf([&] { records->Update(); }), GetParam().stored ? 0 : dberr::RowNotStored);
}

INSTANTIATE_TEST_SUITE_P(Columns, EmptyTexts,
                         ::testing::Values(EmptyTextCase{"PENSIONDATA.ENGINEVERSION", false},
                                           EmptyTextCase{"PENSIONDATAVERSION", false}, EmptyTextCase{"GRADE", true},
                                           EmptyTextCase{"BCSSSREASON", true}, EmptyTextCase{"SURNAME", true}));

TEST_F(ClaimantRecords, ValuesOfTheWrongKindAreRefusedWhereTheyAreSet) {
  const auto records = claimants();
  records->Edit();
  // The value is converted to the column's kind as it is set, so the error comes from setField and
  // not from the later Update.
  EXPECT_EQ(errorNumberOf([&] { records->setField("COMORBIDPCT", "lots"); }), err::TypeMismatch);
  // MARRIED is a 16-bit Integer whose highest value is 32767, so 40000 is a number but does not
  // fit.
  EXPECT_EQ(errorNumberOf([&] { records->setField("MARRIED", 40000); }), err::Overflow);
  EXPECT_EQ(errorNumberOf([&] { records->setField("BIRTHDATE", "yesterday"); }), err::TypeMismatch);
  // One character more than GRADE's size of 20. Length, unlike kind, is not refused here but at
  // Update.
  records->setField("GRADE", std::string(21, 'x'));
  EXPECT_EQ(errorNumberOf([&] { records->Update(); }), dberr::RowNotStored);
}

TEST_F(ClaimantRecords, UpdatingWithoutAnEditAndWritingASnapshotAreRefused) {
  const auto records = claimants();
  EXPECT_EQ(errorNumberOf([&] { records->Update(); }), dberr::NoEditInProgress);
  EXPECT_EQ(errorNumberOf([&] { records->setField("GRADE", "x"); }), dberr::NoEditInProgress);
  const auto snapshot = claimants(RecordsetType::Snapshot);
  // A snapshot is refused as soon as an edit begins, before a value could be set.
  EXPECT_EQ(errorNumberOf([&] { snapshot->Edit(); }), dberr::ReadOnly);
}

TEST_F(ClaimantRecords, DeletingTakesTheRowFromBothTablesAndTheNextMoveGoesOn) {
  const auto records = claimants();
  records->Delete();
  EXPECT_EQ(scalar(file_, "SELECT count(*) FROM CLAIMANT WHERE ID = 1"), "0");
  EXPECT_EQ(scalar(file_, "SELECT count(*) FROM PENSIONDATA WHERE CLAIMANTID = 1"), "0");
  // Delete does not move on: the recordset still stands on the deleted row, and only the next move
  // reaches Jones.
  EXPECT_EQ(errorNumberOf([&] { records->field("SURNAME"); }), dberr::RecordDeleted);
  records->MoveNext();
  EXPECT_EQ(records->field("SURNAME").toString(), "Jones");
  EXPECT_EQ(records->RecordCount(), 2);
}

TEST_F(ClaimantRecords, FindFirstComparesTheValueItIsGiven) {
  const auto records = claimants();
  EXPECT_TRUE(records->FindFirst("CLAIMANTID", 3));
  EXPECT_EQ(records->field("SURNAME").toString(), "Brown");
  // A text that reads as the number matches too; one that does not, never.
  EXPECT_TRUE(records->FindFirst("ClaimantID", "1"));
  EXPECT_EQ(records->field("SURNAME").toString(), "Smith");
  // The value is compared as a whole, so this is neither cut down to 1 nor run as a condition that
  // would match each row.
  EXPECT_FALSE(records->FindFirst("CLAIMANTID", "1 OR 1=1"));
  EXPECT_FALSE(records->FindFirst("CLAIMANTID", 2));  // Jones has no pension row
  // A search that finds nothing leaves the current row alone: Smith is still the row found by "1".
  EXPECT_EQ(records->field("SURNAME").toString(), "Smith");
}

TEST_F(ClaimantRecords, BookmarksAreRowKeys) {
  const auto records = claimants();
  records->MoveLast();
  const Bookmark brown = records->bookmark();
  records->MoveFirst();
  records->moveToBookmark(brown);
  EXPECT_EQ(records->field("SURNAME").toString(), "Brown");
  // Builds the set anew. The bookmark holds on because it names the row by its key and not by its
  // place in the old set.
  records->Requery();
  records->moveToBookmark(brown);
  EXPECT_EQ(records->field("SURNAME").toString(), "Brown");
}

TEST_F(ClaimantRecords, RequeryTakesTheQuerysNewParameters) {
  auto query = db_->queryDef("qdClaimantPension2");
  // No parameter has been set yet; unset ones filter nothing, just like empty ones, hence the
  // three rows.
  const auto records = query->openRecordset(RecordsetType::Dynaset);
  EXPECT_EQ(records->RecordCount(), 3);
  query->setParameter("WHATNAME", "b*");
  // Given the query, Requery takes over its present parameters: "b*" matches Brown alone, whatever
  // the case.
  records->Requery(*query);
  EXPECT_EQ(records->RecordCount(), 1);
  EXPECT_EQ(records->field("SURNAME").toString(), "Brown");
}

TEST_F(ClaimantRecords, ATableOpenedForAddingStartsEmptyAndStoresRows) {
  const auto results = db_->openTableForAdding("PENSIONRESULTS");
  EXPECT_TRUE(results->isEOF());
  results->AddNew();
  results->setField("CLAIMANTID", 1);
  results->setField("RELEASE", "Release 60");
  results->Update();
  // The comparison yields 1 only for a stored 0. A null TOTALLOSS would make the whole joined text
  // null, so this also shows that the field left unset was stored as 0.
  EXPECT_EQ(scalar(file_, "SELECT RELEASE || '/' || (TOTALLOSS = 0) FROM PENSIONRESULTS"), "Release 60/1");
  EXPECT_EQ(errorNumberOf([&] { db_->openTableForAdding("NOSUCHTABLE"); }), dberr::ItemNotFound);
}

}  // namespace
}  // namespace pc::claimantdb
