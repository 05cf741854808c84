#pragma once
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/Variant.h"

namespace pc {

// The program's help on behalf of one owner window: the Help menu's contents
// and support topic, and the topics of context numbers. The help window is
// closed when the object goes, if it ever showed help.
class clsHelpDialog {
 public:
  clsHelpDialog() = default;
  ~clsHelpDialog();
  clsHelpDialog(const clsHelpDialog&) = delete;
  clsHelpDialog& operator=(const clsHelpDialog&) = delete;

  // Asks the help engine for a help command (helpcmd::Contents, Context ...);
  // the key is a context number or a keyword, as the command takes it.
  // Commands the engine has no use for do nothing. Raises 999 until
  // InitialiseHelp has named an owner and a help file.
  void ShowHelp(int32_t HelpCommand, const Variant& HelpKey = {});
  // `HelpFile` is the folder of the help pages.
  void InitialiseHelp(QWidget* hWndOwner, std::string_view HelpFile);

 private:
  QPointer<QWidget> owner_;
  std::string helpFile_;
  bool helpShown_ = false;
};

}  // namespace pc
