/*
 * Moves the current row of a record set when a button is clicked and copies that row into the
 * bound controls. Each button runs through act, which asks validate, moves, then refills the
 * controls and signals the reposition. Edits go back to the row through storeChanges. The record
 * set is a bare pointer shared with the window, so it must be replaced or set to null before it is
 * destroyed.
 */
#include "app/mainwin/RecordNavigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>

#include "app/db/Recordset.h"
#include "common/core/Error.h"

namespace pc::app {

RecordNavigator::RecordNavigator(QWidget* parent) : QWidget(parent), caption_(new QLabel(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  const auto button = [this, layout](const char* name, const char* text, void (RecordNavigator::*move)()) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(text));
    // A click leaves the focus in the field being edited, so that field sees no focus loss before
    // validate is asked.
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this, move);
    layout->addWidget(b);
  };
  button("cmdFirst", "|<", &RecordNavigator::moveFirst);
  button("cmdPrevious", "<", &RecordNavigator::movePrevious);
  caption_->setObjectName(QStringLiteral("lblCaption"));
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setMinimumWidth(220);
  layout->addWidget(caption_, 1);
  button("cmdNext", ">", &RecordNavigator::moveNext);
  button("cmdLast", ">|", &RecordNavigator::moveLast);
}

void RecordNavigator::setRecordset(claimantdb::Recordset* records) {
  records_ = records;
  repositioned();
}

void RecordNavigator::setCaption(const QString& caption) { caption_->setText(caption); }

QString RecordNavigator::caption() const { return caption_->text(); }

template <typename Move>
void RecordNavigator::act(NavigatorAction action, Move move) {
  if (!records_) return;
  bool save = true;
  // The handler answers through pointers to local variables, so it must be connected directly; a
  // queued one would run after they are gone.
  emit validate(&action, &save);
  if (action == NavigatorAction::Cancel) return;
  try {
    move(*records_);
  } catch (const Error& e) {
    // Starts at 1, so the message appears when no handler is connected. After a failed move the
    // controls are not refilled and no reposition is signalled.
    int response = 1;
    emit error(e.number(), &response);
    if (response != 0) QMessageBox::warning(this, QString(), QString::fromStdString(e.description()));
    return;
  }
  repositioned();
}

// The buttons stop at either end rather than step past it, so the current row stays a row.
void RecordNavigator::moveFirst() {
  act(NavigatorAction::MoveFirst, [](claimantdb::Recordset& r) {
    // Both ends at once mean a set without rows, where there is nothing to move to; the reposition
    // is still signalled.
    if (!(r.isBOF() && r.isEOF())) r.MoveFirst();
  });
}

void RecordNavigator::movePrevious() {
  act(NavigatorAction::MovePrevious, [](claimantdb::Recordset& r) {
    if (r.isBOF() && r.isEOF()) return;
    r.MovePrevious();
    // From the first row, MovePrevious lands before it and MoveFirst steps back onto it, so the
    // same row is shown again.
    if (r.isBOF()) r.MoveFirst();
  });
}

void RecordNavigator::moveNext() {
  act(NavigatorAction::MoveNext, [](claimantdb::Recordset& r) {
    if (r.isBOF() && r.isEOF()) return;
    r.MoveNext();
    if (r.isEOF()) r.MoveLast();
  });
}

void RecordNavigator::moveLast() {
  act(NavigatorAction::MoveLast, [](claimantdb::Recordset& r) {
    if (!(r.isBOF() && r.isEOF())) r.MoveLast();
  });
}

void RecordNavigator::repositioned() {
  // Refilled before the signal, so its handlers find the controls already showing the new row.
  refresh();
  emit reposition();
}

void RecordNavigator::refresh() {
  const bool onRow = records_ && !records_->isBOF() && !records_->isEOF();
  for (auto* control : bound_) {
    // Starts as null for each control, so no value of the previous row stays on screen when there
    // is no row or the field cannot be read.
    Variant value = Variant::null();
    if (onRow) {
      try {
        value = records_->field(control->field());
      } catch (const Error&) {
        // A row gone under us shows empty; the next move brings a real one.
      }
    }
    control->show(value);
  }
}

void RecordNavigator::storeChanges() {
  if (!records_) return;
  for (auto* control : bound_)
    if (control->changed()) records_->setField(control->field(), control->value());
  // An error thrown here or while setting a field passes to the caller before the refill, so the
  // typed values stay on screen.
  records_->Update();
  repositioned();
}

claimantdb::Recordset::EditMode RecordNavigator::editState() const {
  return records_ ? records_->editMode() : claimantdb::Recordset::EditMode::None;
}

}  // namespace pc::app
