#include "clsHelpDialog.h"

#include <optional>

#include "HelpEngine.h"
#include "WindowServices.h"
#include "common/core/Error.h"

namespace pc {
namespace {

constexpr std::string_view kShowHelp = "clsHelpDialog:ShowHelp";

// The value a command passes to the help engine; nothing for a command that
// is not passed on.
std::optional<HelpData> dataFor(int32_t command, const Variant& key) {
  switch (command) {
    case 0:
    case helpcmd::Contents:
    case helpcmd::HelpOnHelp:
    case helpcmd::ForceFile:
    case helpcmd::Finder:
      return HelpData(0);
    case helpcmd::Context:
    case helpcmd::SetContents:
    case helpcmd::ContextPopup:
    case helpcmd::MultiKey:
    case helpcmd::SetWinPos:
      return HelpData(key.toInt32());
    case helpcmd::Key:
    case helpcmd::PartialKey:
      return HelpData(key.toString());
    default:
      // Help macros (Command) can start programs, so they are not passed on.
      return std::nullopt;
  }
}

}  // namespace

clsHelpDialog::~clsHelpDialog() {
  if (!helpShown_ || !owner_ || helpFile_.empty()) return;
  try {
    helpEngine().call(owner_, helpFile_, helpcmd::Quit, HelpData(0));
  } catch (...) {
    // Closing help on the way out must not stop the owner from closing.
  }
}

void clsHelpDialog::InitialiseHelp(QWidget* hWndOwner, std::string_view HelpFile) {
  owner_ = hWndOwner;
  helpFile_ = HelpFile;
}

void clsHelpDialog::ShowHelp(int32_t HelpCommand, const Variant& HelpKey) {
  if (!owner_ || helpFile_.empty())
    raiseError(999, kShowHelp, "Help has not been initialised.");
  try {
    const std::optional<HelpData> data = dataFor(HelpCommand, HelpKey);
    if (!data) return;
    helpShown_ = true;
    helpEngine().call(owner_, helpFile_, HelpCommand, *data);
  } catch (...) {
    const Error failure = *currentError();
    throw Error(failure.number(), std::string(kShowHelp), failure.description(),
                failure.helpFile(), failure.helpContext());
  }
}

}  // namespace pc
