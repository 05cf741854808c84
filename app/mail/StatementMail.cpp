/*
 * Runs the whole send of a statement: the link to the mail program is checked first, then the
 * calculation is brought up to date, the HTML file written and the mail opened. Each step depends
 * on the one before, and a missing link or failed calculation ends the send with a message instead
 * of an error. Both menu commands end in SendOutputByEmail and differ only in the recipient.
 */
#include "app/mail/StatementMail.h"

#include "app/mail/MailAddress.h"
#include "app/mail/MailErrors.h"
#include "app/mail/modOutlook.h"
#include "app/shell/WindowTrap.h"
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
  trapped(parts_.state, {"Sending output by email", {}, show::ShowAndRaise}, [&] {
    modOutlook* outlook = parts_.state.Outlook.get();
    // Refreshes the link before it is tested, so a mail program started since the last attempt can
    // be found, and no calculation is run when there is none.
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
      // cmdCalc returns nothing, so the flag is read again to learn how it went.
      if (!parts_.calcSucceeded()) {
        tell("Cannot email output as calculation failed");
        return;
      }
    }
    PCalcInterface& engine = checkedRef(parts_.engine());
    // The output writer is optional; without one the property is skipped and the file is still
    // written.
    if (auto writer = engine.OutputUtil()) writer->setProperty("ForceLeft", Variant(false));
    const std::string& file = parts_.state.Settings.HTMLFile;
    // An earlier statement left in the file must never go out as this one.
    if (!engine.SaveOutputToFile(file, parts_.state.Settings.Detail, OM_HTML))
      raiseError(mailerr::StatementNotWritten, "SendOutputByEmail",
                 "The statement could not be written to " + file);
    const std::string subject(kMailSubject);
    // The subject doubles as the attachment's display name, hiding the name of the file on disk.
    outlook->SendMail(recipient, subject, file, subject);
  });
}

void StatementMail::mnuFileSend_Click() {
  trapped(parts_.state, {parts_.errorSource("mnuFileSend_Click")}, [&] {
    // An empty recipient passes the address check and leaves the user to fill it in.
    SendOutputByEmail({});
  });
}

void StatementMail::mnuFileSendSupport_Click() {
  trapped(parts_.state, {parts_.errorSource("mnuFileSendSupport_Click")}, [&] {
    PCalcInterface& engine = checkedRef(parts_.engine());
    const std::string address = checkedRef(engine.Object("ModelParm").get()).getProperty("SUPPORTEMAIL").toString();
    SendOutputByEmail(address);
  });
}

}  // namespace pc::app
