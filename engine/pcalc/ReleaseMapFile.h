#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace pc::engine {

// The name "RELEASE.MAP" gives a version key. Each line of the file is a
// key (engine version "/" data version, optionally "/" front-end version),
// " : " and a release name; other lines are remarks. The first line whose
// start equals `key` without regard to case decides: its text after the
// first " : ", then " (", the key and ")"; "Mixed " + key when that line has
// no " : " or no line matches; "No Release Map " + key when there is no
// such file. `key` is upper case. A file that cannot be read raises 75.
std::string releaseName(const std::filesystem::path& mapFile, std::string_view key);

// The map's key of a version combination: upper case, the front-end part
// only when it is given.
std::string releaseKey(std::string_view engineVer, std::string_view dataVer,
                       std::string_view dataEntryVer);

}  // namespace pc::engine
