/*
 * Turns a mail draft into one run of an external command. connect resolves the command to a path,
 * which the client keeps; Compose checks the recipient, copies the attachment under its display
 * name, builds the argument list and waits for the command to end. The recipient is checked before
 * anything is copied or started, so a refused address leaves no folder behind.
 */
#include "app/mail/CommandMailClient.h"

#include <stdlib.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <filesystem>
#include <system_error>

#include "app/mail/MailAddress.h"
#include "app/mail/MailErrors.h"
#include "common/core/Error.h"
#include "common/core/Text.h"
#include "common/qt/QtText.h"

namespace pc::app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSource = "CommandMailClient:Compose";
// The meaning of the command's exit codes, as xdg-utils documents them.
std::string exitMeaning(int code) {
  switch (code) {
    case 1: return "error in command line syntax";
    case 2: return "one of the files passed on the command line did not exist";
    case 3: return "a required tool could not be found";
    case 4: return "the action failed";
    case 5: return "no permission to read one of the files passed on the command line";
    default: return "exit code " + std::to_string(code);
  }
}

// A fresh folder that only this user can read (mkdtemp makes it 0700).
fs::path privateFolder() {
  // mkdtemp writes the chosen name over the six X's, so the template must be a writable string.
  // The parent folder follows TMPDIR.
  std::string name = (fs::temp_directory_path() / "pc-mail-XXXXXX").string();
  if (!mkdtemp(name.data()))
    raiseError(mailerr::StatementNotWritten, kSource, "Cannot make a folder for the attachment");
  return name;
}

// The attachment's file name: the name asked for with the file's own
// extension, kept to one path component.
std::string attachedFileName(const fs::path& file, const std::string& name) {
  if (name.empty()) return file.filename().string();
  std::string base = name;
  // A slash would make the target point into a folder that does not exist: "a/b" for a file x.HTM
  // becomes "a_b.htm".
  for (char& c : base)
    if (c == '/' || c == '\0') c = '_';
  return base + text::lower(file.extension().string());
}

fs::path copyForAttaching(const std::string& file, const std::string& name) {
  const fs::path target = privateFolder() / attachedFileName(file, name);
  std::error_code ec;
  // The error_code form keeps a failed copy from throwing filesystem_error, so callers see the
  // mail error number instead.
  fs::copy_file(file, target, ec);
  if (ec) raiseError(mailerr::StatementNotWritten, kSource, "Cannot copy " + file + ": " + ec.message());
  return target;
}

}  // namespace

std::string findMailCommand(const std::string& command) {
  const std::string_view trimmed = text::trim(command);
  if (trimmed.empty()) return {};
  if (trimmed.find('/') != std::string_view::npos) {
    // A name with a slash is taken as a path and not looked up on PATH. X_OK also succeeds on a
    // folder that may be entered, hence the test for a regular file.
    const fs::path path(trimmed);
    return ::access(path.c_str(), X_OK) == 0 && fs::is_regular_file(path) ? path.string() : std::string();
  }
  return QStandardPaths::findExecutable(toQString(trimmed)).toStdString();
}

std::unique_ptr<CommandMailClient> CommandMailClient::connect(const std::string& command) {
  std::string program = findMailCommand(command);
  if (program.empty()) return nullptr;
  return std::unique_ptr<CommandMailClient>(new CommandMailClient(std::move(program)));
}

// Looks only at the file's execute permission; nothing is started.
bool CommandMailClient::Responds() const { return ::access(program_.c_str(), X_OK) == 0; }

void CommandMailClient::Compose(const MailDraft& draft) {
  if (!draft.recipient.empty() && !isPlainMailAddress(draft.recipient))
    raiseError(mailerr::NotPlainAddress, kSource, "Not a plain e-mail address: " + draft.recipient);
  QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), toQString(draft.subject)};
  if (!draft.attachment.empty())
    arguments << QStringLiteral("--attach")
              << QString::fromStdString(copyForAttaching(draft.attachment, draft.attachmentName).string());
  // The address goes last with no "--" before it, so the check above is what keeps a leading "-"
  // from being read as an option.
  if (!draft.recipient.empty()) arguments << toQString(draft.recipient);

  QProcess process;
  process.setProgram(toQString(program_));
  process.setArguments(arguments);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  // Both waits below block the calling thread, the second without a time limit.
  process.start();
  if (!process.waitForStarted())
    raiseError(mailerr::MailProgramFailed, kSource, "Cannot start " + program_);
  // The command hands the mail to the mail program and returns.
  process.waitForFinished(-1);
  // The exit code means something only after a normal exit, so a crash is ruled out first.
  if (process.exitStatus() != QProcess::NormalExit)
    raiseError(mailerr::MailProgramFailed, kSource, program_ + " stopped before handing the mail over");
  if (process.exitCode() != 0)
    raiseError(mailerr::MailProgramFailed, kSource, program_ + " failed: " + exitMeaning(process.exitCode()));
}

}  // namespace pc::app
