#pragma once
#include <ostream>
#include <span>
#include <string>

namespace pc::probe {

// Exit codes of the probe.
inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;
inline constexpr int kExitUsage = 2;

// Runs one probe command line (without the program name): the result lines
// go to `out`; an error ("error NUMBER: DESCRIPTION [SOURCE]") or a usage
// line goes to `err`. Returns the exit code.
int run(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace pc::probe
