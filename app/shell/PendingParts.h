#pragma once
#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/shell/ProgramParts.h"
#include "app/shell/modDataEntry.h"

namespace pc::app {

// What the program does for the parts that are not built yet: no office
// programs and a main window that says what it lacks. The executable uses
// them until the real parts replace them.

class NoOfficeLinks : public OfficeLinks {
 public:
  void SetupOutlookLink() override {}
  void ReadExcelSections(clsINI2&) override {}
};

class MainWindowPending : public MainWindowHost {
 public:
  explicit MainWindowPending(modDataEntry& state) : state_(state) {}
  ~MainWindowPending() override;
  void Load() override;
  QWidget* Window() override { return window_; }
  void Show() override;
  void Unload() override;

 private:
  modDataEntry& state_;
  QPointer<QWidget> window_;
};

}  // namespace pc::app
