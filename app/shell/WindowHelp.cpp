#include "app/shell/WindowHelp.h"

#include <QWidget>

#include "app/shell/modDataEntry.h"
#include "common/core/Checked.h"
#include "common/core/ShowMode.h"
#include "common/qt/HelpKey.h"
#include "common/qt/WindowServices.h"

namespace pc::app {

void answerHelpKey(QWidget& window, modDataEntry& state, std::string source) {
  new HelpKey(window, [&window, &state, source = std::move(source)](int32_t context) {
    try {
      helpEngine().call(&window, state.HelpFile, helpcmd::Context, HelpData(context));
    } catch (...) {
      checkedRef(state.AppErrorHandler.get()).Raise(0, source, {}, {}, 0, show::ShowAndClear);
    }
  });
}

}  // namespace pc::app
