#pragma once
#include <QPointer>
#include <QWidget>

#include "app/shell/ProgramParts.h"
#include "app/shell/modDataEntry.h"

namespace pc::app {

class ClaimantDatabaseOpening;
class frmMAIN;

// The main window as start-up drives it: made over the claimant database
// that start-up opened, loaded hidden, shown, and closed again when the
// load failed.
class MainWindowPart : public MainWindowHost {
 public:
  MainWindowPart(modDataEntry& state, ClaimantDatabaseOpening& database) : state_(state), database_(database) {}
  ~MainWindowPart() override;

  void Load() override;
  QWidget* Window() override;
  void Show() override;
  void Unload() override;

  // The window while it is open; null before the load and once it has closed.
  frmMAIN* window() const;

 private:
  modDataEntry& state_;
  ClaimantDatabaseOpening& database_;
  QPointer<QWidget> window_;  // goes when the user closes it
};

}  // namespace pc::app
