#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "ErrorHandlerBase.h"
#include "ErrorLog.h"
#include "MessageTables.h"
#include "SystemVersion.h"

namespace pc {

// The error object of the program and of the data and reports components:
// every error it raises is logged to "<title>_Error.log" in the component's
// folder, then shown, raised on or cleared by show mode.
class ErrorHandler : public ErrorHandlerBase {
 public:
  // `title` is the component's application title, `folder` the folder of its
  // own file (pc::moduleFolder of one of its symbols), where its log goes
  // unless $PCALC_LOG_DIR names another (pc::logFolder), `messages` its table.
  ErrorHandler(std::string title, const std::filesystem::path& folder, MessageTable messages);

  const std::string& LogFile() const { return logFile_; }
  // Takes effect at the next LogMode write.
  void setLogFile(std::string value) { logFile_ = std::move(value); }
  // Starts logging to LogFile: 0 automatic, 1 off, 2 file, 3 system event
  // log; without a system event log every mode but 1 writes the file.
  void setLogMode(int32_t logMode);

  // Writes one entry (event type 1) for the stored error.
  void LogError();
  // Writes one entry; raises 75 when the log cannot be written.
  void WriteToLog(std::string_view logMsg, int32_t eventType = 0);

  // The text of `errNum` in this component's table, "Unexpected error" when none.
  std::string ErrorMsg(int32_t errNum) const;

  int32_t WindowsMajorVersion() const { return version_.major; }
  int32_t WindowsMinorVersion() const { return version_.minor; }
  int32_t WindowsBuild() const { return version_.build; }
  int32_t WindowsPlatform() const { return version_.platform; }
  const std::string& WindowsVersion() const { return version_.text; }

 protected:
  std::string messageText(int32_t appErrorNum) const override;
  std::string_view sourceJoiner() const override { return "->"; }
  ShowActions actionsFor(int32_t showMode) const override;
  void errorStored() override { LogError(); }

 private:
  MessageTable messages_;
  std::string logFile_;
  ErrorLog log_;
  SystemVersion version_;
};

}  // namespace pc
