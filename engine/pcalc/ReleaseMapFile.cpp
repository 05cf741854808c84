/*
 * Builds an upper-case key from version texts and scans a text file for the first line that starts
 * with it, turning that line into a release name. The scan relies on the key already being upper
 * case.
 */
#include "engine/pcalc/ReleaseMapFile.h"

#include <fstream>

#include "common/core/Error.h"
#include "common/core/Text.h"

namespace pc::engine {

std::string releaseKey(std::string_view engineVer, std::string_view dataVer,
                       std::string_view dataEntryVer) {
  std::string key(engineVer);
  key += '/';
  key += dataVer;
  if (!dataEntryVer.empty()) {
    key += '/';
    key += dataEntryVer;
  }
  return text::upper(key);
}

std::string releaseName(const std::filesystem::path& mapFile, std::string_view key) {
  std::error_code ec;
  // With an error code, a failed check does not throw but counts as no map.
  if (!std::filesystem::is_regular_file(mapFile, ec)) return "No Release Map " + std::string(key);

  std::ifstream file(mapFile, std::ios::binary);
  if (!file) raiseError(err::PathFileAccess, {}, runtimeErrorText(err::PathFileAccess));
  std::string line;
  while (std::getline(file, line)) {
    // Lines may end in CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only the start is compared, so key "2.1/3.0" also matches a line starting "2.1/3.05"; line
    // order matters.
    if (text::upper(std::string_view(line).substr(0, key.size())) != key) continue;
    const auto separator = line.find(" : ");
    if (separator == std::string::npos) return "Mixed " + std::string(key);
    return line.substr(separator + 3) + " (" + std::string(key) + ")";
  }
  // The loop also ends on a read error, which must not pass for "no match".
  if (file.bad()) raiseError(err::PathFileAccess, {}, runtimeErrorText(err::PathFileAccess));
  return "Mixed " + std::string(key);
}

}  // namespace pc::engine
