#pragma once
#include "common/core/Services.h"

namespace pc {

// The message-box seam as a Qt message box: the style's buttons, icon and
// default button, modal to the active window. Esc answers Cancel (or No
// where there is no Cancel); a box with one button answers it. The help
// file and context are not offered: the box has no Help button.
class QtMessageBox : public MessageBox {
 public:
  int show(std::string_view prompt, int style, std::string_view title, std::string_view helpFile,
           int helpContext) override;
};

}  // namespace pc
