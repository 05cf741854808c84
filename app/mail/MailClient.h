#pragma once
#include <functional>
#include <memory>
#include <string>

namespace pc::app {

// A new mail as the statement's sender asks for it: shown to the user,
// never sent by the program.
struct MailDraft {
  std::string recipient;       // "" for none
  std::string subject;
  std::string attachment;      // path of the file to attach, "" for none
  std::string attachmentName;  // the name the attachment shows, "" for its own
};

// The mail program the statement is handed to.
class MailClient {
 public:
  virtual ~MailClient() = default;
  // Whether the mail program can still take a mail.
  virtual bool Responds() const = 0;
  // Opens a new mail with the draft filled in and leaves it with the user;
  // raises when the mail program refuses it.
  virtual void Compose(const MailDraft& draft) = 0;
};

// Attaches to (or starts) the mail program; null when there is none.
using MailConnector = std::function<std::unique_ptr<MailClient>()>;

}  // namespace pc::app
