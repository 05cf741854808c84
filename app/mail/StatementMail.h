#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "app/shell/modDataEntry.h"
#include "engine/api/PCalcInterface.h"

namespace pc::app {

class modOutlook;

// The subject of the mail and the name its attachment shows.
inline constexpr std::string_view kMailSubject = "Output from ZORIQ Pension Loss Calculator";

// "Send..." and "Send to support..." of the main window's File menu: the
// HTML statement written to Output/HTMLFile and handed to the mail program
// (the program state's link) as an attachment of a new mail, left for the
// user to send.
class StatementMail {
 public:
  // The window's parts the send uses.
  struct Parts {
    modDataEntry& state;
    // The window's error source of a procedure.
    std::function<std::string(std::string_view)> errorSource;
    // The bound engine; read when a send starts.
    std::function<PCalcInterface*()> engine;
    // The window's calculation-valid flag, and its calculation command.
    std::function<bool()> calcSucceeded;
    std::function<void()> cmdCalc;
  };

  explicit StatementMail(Parts parts) : parts_(std::move(parts)) {}

  // Calculates first when the statement is not the current record's. A
  // recipient must be a plain address (empty for none). The mail is
  // started only once the statement file is written. Failures are logged,
  // shown and passed on.
  void SendOutputByEmail(const std::string& recipient);
  void mnuFileSend_Click();
  // Addressed to the support address of the pension data.
  void mnuFileSendSupport_Click();

 private:
  Parts parts_;
};

}  // namespace pc::app
