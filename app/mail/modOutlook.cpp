#include "app/mail/modOutlook.h"

#include "app/shell/modDataEntry.h"
#include "common/core/Services.h"
#include "common/core/ShowMode.h"

namespace pc::app {

void modOutlook::ConnectOutlook() {
  try {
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
  try {
    InitialiseOutlook();
    if (!objOutlook_) {
      messageBox().show("Failed to get a reference to MS Outlook to send mail", mb::OkOnly | mb::Information,
                        "Email interface", {}, 0);
      return;
    }
    objOutlook_->Compose({recipient, subject, path, displayName});
  } catch (...) {
    state_.AppErrorHandler->Raise(0, "Email interface", {}, {}, 0, show::ShowAndRaise);
  }
}

}  // namespace pc::app
