/*
 * Supplies the component-side parts of error handling: message texts from a table, a log, and the
 * meaning of each show mode. The base class's Raise calls back into it, first to log the stored
 * error and then to ask which actions follow.
 */
#include "ErrorHandler.h"

#include "ShowMode.h"

namespace pc {

ErrorHandler::ErrorHandler(std::string title, const std::filesystem::path& folder,
                           MessageTable messages)
    : ErrorHandlerBase(title + " Error", {}),
      messages_(messages),
      logFile_((logFolder(folder) / (title + "_Error.log")).string()),
      log_(title) {
  // Logging starts here because the log needs logFile_, which is set by now.
  setLogMode(ErrorLog::Automatic);
  version_ = systemVersion();
}

void ErrorHandler::setLogMode(int32_t logMode) { log_.start(logFile_, logMode); }

void ErrorHandler::LogError() {
  WriteToLog("An error has occurred: " + errorText(), logevent::Error);
}

void ErrorHandler::WriteToLog(std::string_view logMsg, int32_t eventType) {
  log_.write(logMsg, eventType);
}

std::string ErrorHandler::ErrorMsg(int32_t errNum) const { return errorMessage(messages_, errNum); }

std::string ErrorHandler::messageText(int32_t appErrorNum) const { return ErrorMsg(appErrorNum); }

// Logging has already happened when this is asked, so the quiet modes are logged too. An unknown
// mode yields no action: the error stays stored and Raise returns normally.
ErrorHandler::ShowActions ErrorHandler::actionsFor(int32_t showMode) const {
  switch (showMode) {
    case show::Raise: return {.show = false, .raise = true, .clear = false};
    case show::ShowAndRaise: return {.show = true, .raise = true, .clear = false};
    case show::ShowAndClear: return {.show = true, .raise = false, .clear = true};
    case show::RaiseQuietly: return {.show = false, .raise = true, .clear = false};
    case show::ClearQuietly: return {.show = false, .raise = false, .clear = true};
    default: return {};
  }
}

}  // namespace pc
