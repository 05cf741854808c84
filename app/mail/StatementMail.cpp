#include "app/mail/StatementMail.h"

#include "app/mail/MailAddress.h"
#include "app/mail/MailErrors.h"
#include "app/mail/modOutlook.h"
#include "common/core/Checked.h"
#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/core/ShowMode.h"

namespace pc::app {
namespace {

constexpr std::string_view kTitle = "Send output by email";

void tell(std::string_view text) { messageBox().show(text, mb::OkOnly | mb::Information, kTitle, {}, 0); }

}  // namespace

void StatementMail::SendOutputByEmail(const std::string& recipient) {
  try {
    modOutlook* outlook = parts_.state.Outlook.get();
    if (outlook) outlook->InitialiseOutlook();
    if (!outlook || !outlook->OutlookAvailable()) {
      tell("Failed to get a reference to MS Outlook");
      return;
    }
    // The address goes on the mail program's command line.
    if (!recipient.empty() && !isPlainMailAddress(recipient))
      raiseError(mailerr::NotPlainAddress, "SendOutputByEmail", "Not a plain e-mail address: " + recipient);
    if (!parts_.calcSucceeded()) {
      parts_.cmdCalc();
      if (!parts_.calcSucceeded()) {
        tell("Cannot email output as calculation failed");
        return;
      }
    }
    PCalcInterface& engine = checkedRef(parts_.engine());
    if (auto writer = engine.OutputUtil()) writer->setProperty("ForceLeft", Variant(false));
    const std::string& file = parts_.state.Settings.HTMLFile;
    // An earlier statement left in the file must never go out as this one.
    if (!engine.SaveOutputToFile(file, parts_.state.Settings.Detail, OM_HTML))
      raiseError(mailerr::StatementNotWritten, "SendOutputByEmail",
                 "The statement could not be written to " + file);
    const std::string subject(kMailSubject);
    outlook->SendMail(recipient, subject, file, subject);
  } catch (...) {
    parts_.state.AppErrorHandler->Raise(0, "Sending output by email", {}, {}, 0, show::ShowAndRaise);
  }
}

void StatementMail::mnuFileSend_Click() {
  try {
    SendOutputByEmail({});
  } catch (...) {
    parts_.state.AppErrorHandler->Raise(0, parts_.errorSource("mnuFileSend_Click"), {}, {}, 0, show::ShowAndClear);
  }
}

void StatementMail::mnuFileSendSupport_Click() {
  try {
    PCalcInterface& engine = checkedRef(parts_.engine());
    const std::string address = checkedRef(engine.Object("ModelParm").get()).getProperty("SUPPORTEMAIL").toString();
    SendOutputByEmail(address);
  } catch (...) {
    parts_.state.AppErrorHandler->Raise(0, parts_.errorSource("mnuFileSendSupport_Click"), {}, {}, 0, show::ShowAndClear);
  }
}

}  // namespace pc::app
