// The main window's record editing and the field behaviour around it: the
// parts that run them, made once the controls exist.
#include "app/mainwin/ClaimantEditing.h"
#include "app/mainwin/ContextHelp.h"
#include "app/mainwin/FieldChecks.h"
#include "app/mainwin/FieldRules.h"
#include "app/mainwin/FocusInView.h"
#include "app/mainwin/frmMAIN.h"

namespace pc::app {

void frmMAIN::connectEditing() {
  rules_ = std::make_unique<FieldRules>(*this);
  checks_ = std::make_unique<FieldChecks>(*this);
  help_ = std::make_unique<ContextHelp>(*this);
  editing_ = std::make_unique<ClaimantEditing>(*this);
  new FocusInView(*this);
}

}  // namespace pc::app
