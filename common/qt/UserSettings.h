#pragma once
#include <filesystem>
#include <string_view>

namespace pc {

// The per-user settings file of an application: "settings.ini" in a folder
// named after the application's title under $XDG_CONFIG_HOME (~/.config when
// that is not set to an absolute path). Sections and keys are those the
// application reads and writes through clsINI2.
std::filesystem::path userSettingsFile(std::string_view applicationTitle);

}  // namespace pc
