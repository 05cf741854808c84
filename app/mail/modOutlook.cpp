/*
 * Holds at most one link to the mail program and renews it on demand. A failed connection is
 * swallowed and shows only as an empty link, whereas a failure while composing goes through the
 * trap.
 */
#include "app/mail/modOutlook.h"

#include "app/shell/WindowTrap.h"
#include "app/shell/modDataEntry.h"
#include "common/core/Services.h"
#include "common/core/ShowMode.h"

namespace pc::app {

void modOutlook::ConnectOutlook() {
  try {
    // Calling an empty connector would throw, so it is tested first and gives no link.
    objOutlook_ = connect_ ? connect_() : nullptr;
  } catch (...) {
    objOutlook_.reset();
  }
}

void modOutlook::InitialiseOutlook() {
  try {
    if (!objOutlook_) {
      ConnectOutlook();
    } else if (!objOutlook_->Responds()) {
      objOutlook_.reset();
      ConnectOutlook();
    }
  } catch (...) {
    objOutlook_.reset();
  }
}

void modOutlook::SendMail(const std::string& recipient, const std::string& subject,
                          const std::string& path, const std::string& displayName) {
  trapped(state_, {"Email interface", {}, show::ShowAndRaise}, [&] {
    // Checked again here because a calculation may have run since the caller's own check.
    InitialiseOutlook();
    if (!objOutlook_) {
      messageBox().show("Failed to get a reference to MS Outlook to send mail", mb::OkOnly | mb::Information,
                        "Email interface", {}, 0);
      return;
    }
    objOutlook_->Compose({recipient, subject, path, displayName});
  });
}

}  // namespace pc::app
