#include "app/mainwin/ClaimantEditing.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/db/DbErrors.h"
#include "app/db/setup/ClaimantDatabaseConnection.h"
#include "app/shell/IniSettings.h"
#include "app/mainwin/BoundControl.h"
#include "app/mainwin/EngineBinding.h"
#include "app/mainwin/FieldControls.h"
#include "app/mainwin/FieldChecks.h"
#include "app/mainwin/FieldRules.h"
#include "app/mainwin/frmMAIN.h"
#include "common/core/Checked.h"
#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/core/ShowMode.h"
#include "controls/combo/QCombo.h"
#include "engine/api/PCalcInterface.h"

namespace pc::app {
namespace {

// The errors with which the database layer refuses to store a row.
constexpr int32_t kRowNotStored = claimantdb::dberr::RowNotStored;
constexpr int32_t kRecordTooLarge = 524;

void letEventsRun() { QApplication::processEvents(); }

// The rows that have a default on Add, in the order the defaults are given.
std::vector<const BoundField*> rowsInAddOrder() {
  std::vector<const BoundField*> rows;
  for (const BoundField& row : fieldTable())
    if (row.onAdd.kind != OnAdd::None) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const BoundField* a, const BoundField* b) { return a->onAdd.order < b->onAdd.order; });
  return rows;
}

// A default's value; nothing where the control keeps what the new row shows.
std::optional<Variant> defaultValue(const OnAdd& value, const FieldControls& fields, Field row,
                                    const IniSettings& settings) {
  switch (value.kind) {
    case OnAdd::None:
    case OnAdd::FlagOnly: return std::nullopt;
    case OnAdd::Empty: return Variant::null();
    case OnAdd::Text: return Variant(value.text);
    case OnAdd::Number: return Variant(value.number);
    case OnAdd::Boolean: return Variant(value.number != 0);
    case OnAdd::FirstItem: return Variant(fields.list(row).List(0));
    case OnAdd::LastEmployer: return Variant(settings.LastEmployer);
    case OnAdd::Jurisdiction: return Variant(static_cast<int32_t>(settings.Jurisdiction));
    case OnAdd::Today: return Variant(clock().today());
  }
  return std::nullopt;
}

}  // namespace

ClaimantEditing::ClaimantEditing(frmMAIN& window) : QObject(&window), window_(window) {
  // A click leaves the focus in the field, so Save and Cancel decide about
  // its check themselves; the keyboard still reaches the buttons.
  // (A click passes the focus to the first container that takes it: the strip must not either.)
  for (QWidget* b : std::initializer_list<QWidget*>{window_.cmdAdd_, window_.cmdEdit_, window_.cmdSave_, window_.cmdCancel_, window_.cmdDelete_})
    b->setFocusPolicy(Qt::TabFocus);
  window_.picEditButtons_->setFocusPolicy(Qt::TabFocus);
  connect(window_.cmdAdd_, &QPushButton::clicked, this, &ClaimantEditing::cmdAdd_Click);
  connect(window_.cmdEdit_, &QPushButton::clicked, this, &ClaimantEditing::cmdEdit_Click);
  connect(window_.cmdSave_, &QPushButton::clicked, this, &ClaimantEditing::cmdSave_Click);
  connect(window_.cmdCancel_, &QPushButton::clicked, this, &ClaimantEditing::cmdCancel_Click);
  connect(window_.cmdDelete_, &QPushButton::clicked, this, &ClaimantEditing::cmdDelete_Click);
}

void ClaimantEditing::cmdAdd_Click() {
  trapped(window_.state_, {MainErrorSource("Error adding new claimant record")}, [&] {
    if (window_.tbCoal_->currentIndex() != 0) window_.RequestTab(0);
    auto& records = checkedRef(window_.records());
    returnBookmark_.clear();
    if (!records.isBOF() && !records.isEOF()) returnBookmark_ = records.bookmark();
    window_.EditMode(EditModes::Add);
    records.AddNew();
    window_.datClaimant_->refresh();
    Defaults();
  });
}

void ClaimantEditing::Defaults() {
  trapped(window_.state_, {MainErrorSource("Defaults"), {}, show::HandlerDefault}, [&] {
    static const std::vector<const BoundField*> kInAddOrder = rowsInAddOrder();
    const FieldControls& fields = window_.fields();
    for (const BoundField* row : kInAddOrder) {
      const std::optional<Variant> value = defaultValue(row->onAdd, fields, row->handle, window_.state_.Settings);
      if (row->handle == Field::chkDoEL) {
        // Not bound: its tick only says whether the earnings-loss date is used.
        window_.rules().tickDoEL(value->toBool());
        continue;
      }
      BoundControl& control = fields.bound(row->handle);
      if (value) control.set(*value);
      else control.setChanged();
    }
  });
}

void ClaimantEditing::cmdEdit_Click() {
  trapped(window_.state_, {MainErrorSource("cmdEdit_Click")}, [&] {
    auto* lastEmployer = &window_.fields().list(Field::qcboLastEmployer);
    const bool noEmployer = lastEmployer->Text().empty();
    if (noEmployer) {
      if (window_.tbCoal_->currentIndex() != 0) window_.RequestTab(0);
    } else if (window_.tbCoal_->currentIndex() == kCalculationTab) {
      window_.RequestTab(1);
    }
    checkedRef(window_.records()).Edit();
    window_.EditMode(EditModes::Edit);
    if (noEmployer) lastEmployer->setFocus();
  });
}

void ClaimantEditing::cmdSave_Click() {
  window_.calcSucceeded_ = false;
  // The field being left is checked as the focus leaving it would be; its
  // own message tells the user why nothing was saved.
  if (window_.checks().checkFocusedField()) return;
  try {
    window_.SetupDataInput();  // a failed step is reported; validation then names the gaps
    if (checkCaseInput() != mb::AnswerYes) return;
    store();
  } catch (...) {
    const Error failure = *currentError();
    if (failure.number() == kRowNotStored || failure.number() == kRecordTooLarge) {
      ask("You cannot save an empty record - the edit will be cancelled instead\r\n\r\n"
          "Underlying error message was:\r\n\r\n" + failure.description(),
          mb::OkOnly | mb::Critical, "Error saving record");
      cmdCancel_Click();
    } else {
      reportTrapped(window_.state_, {MainErrorSource("Saving record")});
    }
  }
}

int ClaimantEditing::checkCaseInput() {
  auto* lastEmployer = &window_.fields().list(Field::qcboLastEmployer);
  if (lastEmployer->Text().empty()) {
    ask("Validation Error: \r\nYou must specify the Last coal mining employer", mb::OkOnly | mb::Critical,
        "Data Validation");
    if (window_.tbCoal_->currentIndex() != 0) {
      window_.RequestTab(0);
      letEventsRun();
    }
    lastEmployer->setFocus();
    return mb::AnswerNo;
  }
  InputRecord& input = checkedRef(checkedRef(checkedRef(window_.engine()).objPCalc()).DataInput().get());
  if (input.Validate()) return mb::AnswerYes;
  switch (input.ValidationResult()) {
    case PC_ValidationErrors:
      return ask("Validation Error: \r\n" + input.ValidateMsg() + "\nDo you wish to continue with save?",
                 mb::YesNo | mb::Question, "Data Validation");
    case PC_ValidationWarnings:
      return ask("Validation Warning: \r\n" + input.ValidateWarning() + "\nDo you wish to continue with save?",
                 mb::YesNo | mb::Question, "Data Validation");
    default:
      return mb::AnswerYes;
  }
}

void ClaimantEditing::store() {
  auto& records = checkedRef(window_.records());
  letEventsRun();
  window_.connection_.ClaimantDatabase->idle();
  letEventsRun();
  // Writes the changed controls of both tables in one transaction.
  window_.datClaimant_->storeChanges();
  letEventsRun();
  window_.connection_.ClaimantDatabase->idle();
  letEventsRun();
  records.moveToBookmark(records.LastModified());
  window_.datClaimant_->repositioned();
  window_.EditMode(EditModes::Browse);
}

void ClaimantEditing::cmdCancel_Click() {
  const bool ranThrough = trapped(window_.state_, {MainErrorSource("Cancelling save of record")}, [&] {
    // The field being left is not checked: its value is about to be dropped.
    QPointer<QWidget> field = QApplication::focusWidget();
    if (field) field->clearFocus();
    window_.cmdCancel_->setFocus();
    letEventsRun();
    if (ask("Are you sure you want to cancel without saving your changes", mb::YesNo | mb::Question,
            "Cancel Edit/Add") != mb::AnswerYes) {
      if (field) field->setFocus();
      window_.checks().checkFocusedField();
      return;
    }
    auto& records = checkedRef(window_.records());
    const bool adding = window_.CurrentEditMode() == EditModes::Add;
    if (records.editMode() != claimantdb::Recordset::EditMode::None) records.CancelUpdate();
    if (!returnBookmark_.empty() && adding) records.moveToBookmark(returnBookmark_);
    returnBookmark_.clear();
    window_.datClaimant_->repositioned();
    window_.EditMode(EditModes::Browse);
    window_.rules().SetDoELFromDB();
    window_.SetCaption(false);
  });
  // After a failure the window goes back to browsing all the same.
  if (!ranThrough) {
    window_.EditMode(EditModes::Browse);
    window_.SetCaption(false);
  }
}

void ClaimantEditing::cmdDelete_Click() {
  trappedInBox("An error has occurred while deleting the record", [&] {
    if (window_.tbCoal_->currentIndex() == kCalculationTab) window_.RequestTab(0);
    if (ask("Are you sure you want to delete this record", mb::YesNo | mb::Question, "Delete Entry") !=
        mb::AnswerYes)
      return;
    auto* records = window_.records();
    if (!records || records->isBOF() || records->isEOF()) {
      ask("You don't have a current record to delete", mb::OkOnly | mb::Critical, "Error deleting record");
      return;
    }
    deleteClaimant(*records);
    if (records->RecordCount() == 0) {
      // No row to move to: the deleted claimant's fields and statement go all the same.
      window_.datClaimant_->repositioned();
      window_.EditMode(EditModes::NoRecords);
    } else {
      records->MoveFirst();
      window_.datClaimant_->repositioned();
    }
  });
}

void ClaimantEditing::deleteClaimant(claimantdb::Recordset& records) {
  const Variant idValue = records.field("CLAIMANT.ID");
  const claimantdb::BindValue id = static_cast<int64_t>(idValue.toInt32());
  auto& db = checkedRef(window_.connection_.ClaimantDatabase.get());
  // All or nothing: a claimant is never left without its pension inputs or
  // the other way round. Its stored results stay, as the record of what was calculated.
  claimantdb::Database::Transaction transaction(db);
  db.execute("DELETE FROM CLAIMANT WHERE ID = ?1", {&id, 1});
  db.execute("DELETE FROM PENSIONDATA WHERE CLAIMANTID = ?1", {&id, 1});
  // Last, so the record set changes only once the rows are gone.
  records.Delete();
  transaction.commit();
}

}  // namespace pc::app
