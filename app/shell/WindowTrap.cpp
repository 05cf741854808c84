/*
 * Passes the error being handled on to the error object or the critical box.
 */
#include "app/shell/WindowTrap.h"

#include "app/shell/modDataEntry.h"
#include "common/core/Checked.h"
#include "common/core/ErrorHandlerBase.h"

namespace pc::app {

void reportTrapped(ErrorHandlerBase& errors, const Trap& trap) {
  // The step text is built now, so a kept step names the current step.
  errors.Raise(0, trap.source, trap.step.text(), {}, 0, trap.showMode);
}

void reportTrapped(const modDataEntry& state, const Trap& trap) {
  reportTrapped(checkedRef(state.AppErrorHandler.get()), trap);
}

void showTrapped(const StepText& message) { ShowErrorMessage(message.text(), true); }

}  // namespace pc::app
