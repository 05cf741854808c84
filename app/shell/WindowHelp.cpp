/*
 * Connects the F1 key of a window to the help engine, inside an error trap.
 */
#include "app/shell/WindowHelp.h"

#include <QWidget>

#include "app/shell/WindowTrap.h"
#include "app/shell/modDataEntry.h"
#include "common/qt/HelpKey.h"
#include "common/qt/WindowServices.h"

namespace pc::app {

void answerHelpKey(QWidget& window, modDataEntry& state, std::string source) {
  // The handler keeps references, so the state must outlive the window; HelpFile is read at each
  // key press.
  new HelpKey(window, [&window, &state, source = std::move(source)](int32_t context) {
    trapped(state, {source}, [&] {
      helpEngine().call(&window, state.HelpFile, helpcmd::Context, HelpData(context));
    });
  });
}

}  // namespace pc::app
