/*
 * Helpers that the program's windows share: paths in the program folder, the error box, opening a
 * target, creating the reports component and closing windows. They keep no state themselves; what
 * must last lives in the modDataEntry object they are called on or given.
 */
#include "app/shell/modDataEntry.h"

#include <QApplication>
#include <QWidget>

#include "app/shell/WindowTrap.h"
#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/qt/ShellOpen.h"

namespace pc::app {
namespace {

constexpr std::string_view kModuleName = "modDataEntry";
constexpr std::string_view kErrorMessageTitle = "Pension Loss Calculator";
constexpr std::string_view kReportsProgId = "QVRPenDR.Application";

}  // namespace

std::string modDataEntry::InProgramFolder(std::string_view fileName) const {
  return (ProgramFolder / fileName).string();
}

std::string ErrorSource(std::string_view procedure) {
  return std::string(kModuleName) + ":" + std::string(procedure);
}

void ShowErrorMessage(std::string_view message, bool withDetail) {
  std::string text(message);
  if (withDetail) {
    // Read once, so that description, source and number come from the same error.
    const std::optional<Error> current = currentError();
    text += "\nError detail: " + (current ? current->description() : std::string());
    text += "\nSource: " + (current ? current->source() : std::string());
    text += "\nNumber: " + std::to_string(current ? current->number() : 0);
  }
  messageBox().show(text, mb::Critical | mb::OkOnly, kErrorMessageTitle, {}, 0);
}

void ShellOpen(QWidget* owner, std::string_view target) {
  trappedInBox("Failed to show results in internet browser", [&] {
    shellOpen(owner, target);
  });
}

void SetupDataReport(modDataEntry& state) {
  // Cleared first, so a failed creation leaves none and not the object of an earlier call.
  state.DataReportObject.reset();
  try {
    state.DataReportObject = ComponentRegistry::instance().create(kReportsProgId);
  } catch (const Error&) {
    // Without the reports component the program runs without its reports.
  }
}

void UnloadAllForms(QWidget* keep) {
  const QString kept = keep ? keep->objectName() : QString();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // With no `keep` neither test matches and every window is closed. A `keep` without an object
    // name also spares every other unnamed window, since two empty names are equal.
    if (window == keep || (keep && window->objectName() == kept)) continue;
    try {
      window->close();
    } catch (...) {
      // A window that cannot close must not keep the others open.
    }
  }
}

}  // namespace pc::app
