#pragma once
#include <memory>
#include <string>

#include "app/mail/MailClient.h"

namespace pc::app {

// The mail program reached through a command in the manner of xdg-email:
// started with an argument list (never through a shell)
//   --utf8 --subject <subject> [--attach <file>] [address]
// which opens a new mail in the user's mail program and returns.
class CommandMailClient : public MailClient {
 public:
  // The command by name (looked up on PATH) or by path; null when it is
  // not there to run.
  static std::unique_ptr<CommandMailClient> connect(const std::string& command);

  bool Responds() const override;
  // The command cannot give an attachment a name of its own, so the file
  // is copied under that name into a fresh private folder and the copy is
  // attached. The copy stays: the mail program may read it after the
  // command has returned. Exit codes 1 to 5 raise with their meaning.
  void Compose(const MailDraft& draft) override;

  const std::string& program() const { return program_; }

 private:
  explicit CommandMailClient(std::string program) : program_(std::move(program)) {}

  std::string program_;  // full path of the command
};

// The full path of a command named by name or path; "" when it cannot be run.
std::string findMailCommand(const std::string& command);

}  // namespace pc::app
