#pragma once
#include <span>
#include <string>

#include "app/shell/modDataEntry.h"

namespace pc::app {

// The litigation the program was made for, shown on the splash window.
inline constexpr std::string_view kLitigationTitle = "Coal Industry COPD Litigation";

// The start-up sequence: the error handler, the splash window, the settings
// file named by the command-line arguments (else ZORIQPC.INI in the program
// folder), pending updates, the database fallbacks, the settings written
// back, the office links and reports, the claimant database and the main
// window. When the claimant database or the engine cannot be set up it says
// so and opens the options window. It returns once the main window shows,
// or once start-up has given up; the program then lives while a window is
// open. The state's ProgramFolder and Parts must be set.
void Main(modDataEntry& state, std::span<const std::string> arguments);

}  // namespace pc::app
