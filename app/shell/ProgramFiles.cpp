#include "app/shell/ProgramFiles.h"

#include <filesystem>
#include <system_error>

#include "common/core/Text.h"

namespace pc::app {

bool FileExists(std::string_view path) {
  if (path.empty()) return false;
  std::error_code ec;
  const auto status = std::filesystem::status(std::filesystem::path(path), ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string settingsPathFromArguments(std::span<const std::string> arguments,
                                      std::string_view fallback) {
  std::string joined;
  for (const std::string& argument : arguments) {
    if (!joined.empty()) joined += ' ';
    joined += argument;
  }
  std::string_view path = text::trim(joined);
  // A path quoted for the shell names the file without its quotes.
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
    path = path.substr(1, path.size() - 2);
  return std::string(path.empty() ? fallback : path);
}

std::string AppVersion(const ProgramVersionInfo& version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
         std::to_string(version.revision);
}

}  // namespace pc::app
