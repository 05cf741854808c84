#pragma once
#include <QWidget>
#include <vector>

#include "app/db/Recordset.h"
#include "app/mainwin/BoundControl.h"

class QLabel;
class QToolButton;

namespace pc::app {

// What the navigator is about to do, as its validate event reports it.
enum class NavigatorAction {
  Cancel = 0,  // set by the handler: the action does not happen
  MoveFirst = 1,
  MovePrevious = 2,
  MoveNext = 3,
  MoveLast = 4,
  AddNew = 5,
  Update = 6,
  Delete = 7,
  Find = 8,
  Bookmark = 9,
  Close = 10,
  Unload = 11,
};

// Shows one row of a record set at a time: four move buttons with a caption
// between them that the window writes, and the data controls bound to the
// row's fields, refilled from the current row on every move. It never
// writes a row by itself: storeChanges does, when the window asks.
class RecordNavigator : public QWidget {
  Q_OBJECT
 public:
  explicit RecordNavigator(QWidget* parent = nullptr);

  // Not owned; null shows no row. Binding refills the controls and reports a reposition.
  void setRecordset(claimantdb::Recordset* records);
  claimantdb::Recordset* recordset() const { return records_; }

  // Owned by the window; the navigator refills it on every move.
  void bind(BoundControl* control) { bound_.push_back(control); }
  const std::vector<BoundControl*>& boundControls() const { return bound_; }

  void setCaption(const QString& caption);
  QString caption() const;

  // The moves of the four buttons; each asks validate first and reports a
  // reposition after it.
  void moveFirst();
  void movePrevious();
  void moveNext();
  void moveLast();
  // Reports the reposition after the window moved the record set itself.
  void repositioned();
  // Fills every bound control from the current row, discarding changes on screen.
  void refresh();
  // Writes each changed control into its field of the row being edited or
  // added, then stores the row.
  void storeChanges();
  // The state of the current row: none, being edited, being added.
  claimantdb::Recordset::EditMode editState() const;

 signals:
  // The current row changed (a move, a new binding, a requery, a store).
  void reposition();
  // Before an action: the handler may clear `save` or set `action` to Cancel.
  void validate(NavigatorAction* action, bool* save);
  // A data error: the handler sets `response` to 0 to keep the navigator quiet.
  void error(int number, int* response);

 private:
  // Runs a move after asking validate; a failed move reports the error.
  template <typename Move>
  void act(NavigatorAction action, Move move);

  claimantdb::Recordset* records_ = nullptr;
  std::vector<BoundControl*> bound_;  // the data controls, in binding order
  QLabel* caption_;                   // the text between the buttons
};

}  // namespace pc::app
