#include "UserSettings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace pc {
namespace {

namespace fs = std::filesystem;

fs::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  return fs::temp_directory_path();
}

fs::path configFolder() {
  // A relative XDG_CONFIG_HOME is invalid and must be ignored.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    const fs::path path(config);
    if (path.is_absolute()) return path;
  }
  return homeFolder() / ".config";
}

// The title as one folder name: it must not climb out of the config folder.
std::string folderName(std::string_view title) {
  std::string name(title);
  for (char& c : name)
    if (c == '/' || c == '\0') c = '_';
  if (name.empty() || name == "." || name == "..") return "_" + name;
  return name;
}

}  // namespace

fs::path userSettingsFile(std::string_view applicationTitle) {
  return configFolder() / folderName(applicationTitle) / "settings.ini";
}

}  // namespace pc
