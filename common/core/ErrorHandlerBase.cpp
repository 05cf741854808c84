/*
 * Holds the last error and carries it through Raise: work out number, text and source, store them,
 * let the derived handler react, then show, throw or clear. Derived classes provide the texts, the
 * source joiner and the show-mode table. Numbers are stored in application form and turned into
 * COM form only for the prefix and the thrown error.
 */
#include "ErrorHandlerBase.h"

#include <cerrno>
#include <charconv>
#include <iostream>
#include <system_error>

#include "Error.h"
#include "Services.h"

namespace pc {

std::string errorPrefix(int32_t appNumber) {
  // Eight digits are enough for 32 bits. to_chars writes no terminator, so the loop runs to its
  // end pointer. For 5 the result is "0x80040005(5): ".
  char hex[8];
  const auto com = static_cast<uint32_t>(comErrorNumber(appNumber));
  const auto end = std::to_chars(hex, hex + sizeof hex, com, 16).ptr;
  std::string prefix = "0x";
  for (const char* c = hex; c != end; ++c)
    prefix += (*c >= 'a' && *c <= 'f') ? static_cast<char>(*c - 'a' + 'A') : *c;
  return prefix + "(" + std::to_string(appNumber) + "): ";
}

ErrorHandlerBase::ErrorHandlerBase(std::string errorTitle, std::string sourcePrefix)
    : sourcePrefix_(std::move(sourcePrefix)), errorTitle_(std::move(errorTitle)) {}

int32_t ErrorHandlerBase::LastDllError() const { return errno; }

std::string ErrorHandlerBase::WinAPIError() const {
  // Read once, before other calls can change errno.
  const int code = errno;
  if (code == 0) return {};
  return std::system_category().message(code);
}

void ErrorHandlerBase::Clear() {
  number_ = 0;
  source_.clear();
  description_.clear();
  helpContext_ = 0;
}

int32_t ErrorHandlerBase::RealErrorNumber(int32_t inputNumber) const {
  return realErrorNumber(inputNumber);
}

void ErrorHandlerBase::Raise(int32_t appErrorNum, std::string source, std::string description,
                             std::string helpFile, int32_t helpContext, int32_t showMode) {
  const int32_t mode = showMode != show::HandlerDefault ? showMode : showMode_;
  const bool runTimeError = appErrorNum == 0;
  // With number 0 and no exception being handled, this falls back to an error with number 0 and
  // empty texts.
  const Error handled = runTimeError ? currentError().value_or(Error(0, {}, {})) : Error(0, {}, {});
  // An error thrown by another handler arrives in COM form; mapping it back keeps the base from
  // being added twice.
  const int32_t n = realErrorNumber(runTimeError ? handled.number() : appErrorNum);

  // A zero context or empty help file keeps the value already stored.
  if (helpContext != 0) helpContext_ = helpContext;
  if (!helpFile.empty()) helpFile_ = std::move(helpFile);
  number_ = n;
  if (runTimeError) {
    description_ = handled.description();
    source_ = source;
    source_ += sourceJoiner();
    source_ += handled.source();
  } else {
    description_ = messageText(appErrorNum);
    source_ = std::move(source);
  }
  // Taken before the extra text and prefix are added.
  lastError_ = description_;
  if (!description.empty()) description_ += " - " + description;
  const std::string prefix = errorPrefix(n);
  // An error passed on from another handler may already start with this prefix, so it is added
  // only when absent.
  if (!description_.starts_with(prefix)) description_.insert(0, prefix);

  contained("logging the error", [this] { errorStored(); });
  const ShowActions actions = actionsFor(mode);
  if (actions.show) contained("showing the error", [this] { ShowError(); });
  // Throwing leaves the stored error in place, as Clear is not reached.
  if (actions.raise)
    throw Error(comErrorNumber(number_), source_, description_, helpFile_, helpContext_);
  if (actions.clear) Clear();
}

void ErrorHandlerBase::ShowError() {
  messageBox().show("An error has occurred:\n" + errorText(), errorStyle_, errorTitle_, helpFile_,
                    helpContext_);
}

std::string ErrorHandlerBase::errorText() const {
  return description_ + ", number " + std::to_string(number_) + " in " + source_;
}

void ErrorHandlerBase::contained(std::string_view step,
                                 const std::function<void()>& action) const {
  // Nothing may escape from here, or a failing log or message box would replace the error Raise is
  // about to pass on.
  try {
    action();
  } catch (const std::exception& e) {
    std::cerr << errorTitle_ << ": " << step << " failed (" << e.what()
              << "); the error: " << errorText() << '\n';
  } catch (...) {
    std::cerr << errorTitle_ << ": " << step << " failed; the error: " << errorText() << '\n';
  }
}

}  // namespace pc
