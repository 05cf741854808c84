/*
 * Tests whether a file exists, works out the settings path from the command line and formats the
 * version as text.
 */
#include "app/shell/ProgramFiles.h"

#include "common/core/Text.h"
#include "common/core/clsFileUtil.h"

namespace pc::app {

bool FileExists(std::string_view path) { return clsFileUtil().FileExists(std::string(path)); }

std::string settingsPathFromArguments(std::span<const std::string> arguments,
                                      std::string_view fallback) {
  // Joining lets a path with a blank work unquoted: the arguments "/home/My" and "Files/p.ini"
  // become "/home/My Files/p.ini".
  std::string joined;
  for (const std::string& argument : arguments) {
    if (!joined.empty()) joined += ' ';
    joined += argument;
  }
  std::string_view path = text::trim(joined);
  // A path quoted for the shell names the file without its quotes.
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
    path = path.substr(1, path.size() - 2);
  // A pair of quotes with nothing between them ends up empty here and takes the fallback too.
  return std::string(path.empty() ? fallback : path);
}

std::string AppVersion(const ProgramVersionInfo& version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
         std::to_string(version.revision);
}

}  // namespace pc::app
