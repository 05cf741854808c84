#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ShowMode.h"

namespace pc {

// What the error handlers of the program, the components and the engine have
// in common: the stored error and its settings, and the steps of Raise that
// turn an error into the system's form (mapped number, "0x...(n): " prefix,
// chained source) before showing, raising on or clearing it. Each handler
// supplies its message texts, its source joiner, its show-mode table and
// what it does once an error is stored (the component handlers log it).
class ErrorHandlerBase {
 public:
  virtual ~ErrorHandlerBase() = default;

  const std::string& Description() const { return description_; }
  void setDescription(std::string value) { description_ = std::move(value); }
  const std::string& HelpFile() const { return helpFile_; }
  void setHelpFile(std::string value) { helpFile_ = std::move(value); }
  int32_t HelpContext() const { return helpContext_; }
  void setHelpContext(int32_t value) { helpContext_ = value; }
  int32_t Number() const { return number_; }
  void setNumber(int32_t value) { number_ = value; }
  const std::string& Source() const { return source_; }
  void setSource(std::string value) { source_ = std::move(value); }
  const std::string& SourcePrefix() const { return sourcePrefix_; }
  void setSourcePrefix(std::string value) { sourcePrefix_ = std::move(value); }
  int32_t ShowMode() const { return showMode_; }
  void setShowMode(int32_t value) { showMode_ = value; }
  const std::string& ErrorTitle() const { return errorTitle_; }
  void setErrorTitle(std::string value) { errorTitle_ = std::move(value); }
  int32_t ErrorStyle() const { return errorStyle_; }
  void setErrorStyle(int32_t value) { errorStyle_ = value; }
  // The message text of the last error, before the extra text and the prefix.
  const std::string& LastError() const { return lastError_; }

  // The code the last failed system call left (errno).
  int32_t LastDllError() const;
  // The system's text for LastDllError, "" when there is no error.
  std::string WinAPIError() const;

  // Empties Number, Source, Description and HelpContext; HelpFile stays.
  void Clear();

  // Stores the error in the system's form, then shows, raises on (as a
  // pc::Error with the COM-form number) or clears it as the show mode says.
  // Number 0 takes the error being handled (call it inside a catch block);
  // show mode 0 takes ShowMode. A failure while logging or showing is
  // written to standard error and does not replace the error.
  void Raise(int32_t appErrorNum = 0, std::string source = {}, std::string description = {},
             std::string helpFile = {}, int32_t helpContext = 0,
             int32_t showMode = show::HandlerDefault);

  // A COM-form (negative) number mapped back to the application number.
  int32_t RealErrorNumber(int32_t inputNumber) const;

  // Shows the stored error in a message box.
  void ShowError();

 protected:
  // What a show mode does once the error is stored (and logged).
  struct ShowActions {
    bool show = false;
    bool raise = false;
    bool clear = false;
  };

  ErrorHandlerBase(std::string errorTitle, std::string sourcePrefix);

  // Description, ", number ", Number, " in ", Source: the stored error as
  // the message box and the log put it.
  std::string errorText() const;

  // The handler's text of an application error number.
  virtual std::string messageText(int32_t appErrorNum) const = 0;
  // Joins a caller's source to the source of the error being handled.
  virtual std::string_view sourceJoiner() const = 0;
  virtual ShowActions actionsFor(int32_t showMode) const = 0;
  // Called once the error is stored, before it is shown.
  virtual void errorStored() {}

 private:
  // Runs a step whose failure must not stop the error on its way.
  void contained(std::string_view step, const std::function<void()>& action) const;

  int32_t number_ = 0;
  std::string source_;
  std::string helpFile_;
  int32_t helpContext_ = 0;
  std::string description_;
  std::string sourcePrefix_;
  int32_t showMode_ = show::Raise;
  int32_t errorStyle_ = 16;
  std::string errorTitle_;
  std::string lastError_;
};

// "0x", the upper-case hexadecimal of n + 0x80040000, "(", n, "): ".
std::string errorPrefix(int32_t appNumber);

}  // namespace pc
