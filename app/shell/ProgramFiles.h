#pragma once
#include <span>
#include <string>
#include <string_view>

#include "app/shell/ProgramVersion.h"

namespace pc::app {

// True when the path names something that exists and is not a folder; an
// empty path, or one that cannot be examined, is false.
bool FileExists(std::string_view path);

// The settings file the command line names: the arguments joined by blanks
// and trimmed, one pair of surrounding double quotes removed; `fallback`
// when that leaves nothing.
std::string settingsPathFromArguments(std::span<const std::string> arguments,
                                      std::string_view fallback);

// The version as the program reports it: major, minor and revision joined by
// points, without the build ("1.8.3" for the file version 1.8.0.3).
std::string AppVersion(const ProgramVersionInfo& version = kProgramVersion);

}  // namespace pc::app
