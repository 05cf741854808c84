#pragma once
#include <memory>
#include <string>

#include "app/mail/MailClient.h"

namespace pc::app {

struct modDataEntry;

// The program's link to the mail program: made at start-up, checked again
// before each send (a mail program that went away since is looked for
// again), dropped when the main window unloads. The mail program itself is
// never closed by the program.
class modOutlook {
 public:
  modOutlook(modDataEntry& state, MailConnector connect)
      : state_(state), connect_(std::move(connect)) {}

  // The link is there; asks the mail program nothing.
  bool OutlookAvailable() const { return objOutlook_ != nullptr; }
  // Keeps a link that still responds, else looks for the mail program
  // again; never reports an error (no mail program leaves no link).
  void InitialiseOutlook();
  // Opens a new mail with the file attached under the display name, the
  // recipient (none when empty) and the subject. Without a mail program it
  // says so; a failure is logged, shown and passed on ("Email interface").
  void SendMail(const std::string& recipient, const std::string& subject, const std::string& path,
                const std::string& displayName);
  void ReleaseOutlook() { objOutlook_.reset(); }

 private:
  void ConnectOutlook();

  modDataEntry& state_;
  MailConnector connect_;                   // finds the mail program
  std::unique_ptr<MailClient> objOutlook_;  // the link, none without a mail program
};

}  // namespace pc::app
