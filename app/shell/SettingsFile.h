#pragma once
#include <string>

#include "app/shell/modDataEntry.h"

namespace pc::app {

// Reads every setting of the settings file at `path`, the Excel model
// sections and the overrides of the system settings file into the state,
// and the pension database password from its file. False after it has
// told the user what went wrong: a missing file opens the options window;
// a value that does not convert names the step.
bool ReadIniSettings(modDataEntry& state, const std::string& path);

// Writes the writable settings into the settings file IniPath, which must
// exist. False after it has told the user which step failed; keys written
// before the failure stay written.
bool WriteIniSettings(modDataEntry& state);

}  // namespace pc::app
