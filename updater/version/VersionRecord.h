#pragma once
#include <optional>
#include <string>

#include "updater/api/clsFileVersionInterface.h"

namespace pc::updater {

// The version record of a built file: the text file "<file>.version" beside
// it, one "Key=value" a line (keys in any case): FileVersion and
// ProductVersion as four dot-separated numbers, and FileFlags, FileOS,
// FileType and FileSubtype as numbers. Missing keys count as 0.
std::string versionRecordPath(const std::string& file);

// The record beside `file`; nullopt when there is none, it cannot be read,
// or a value is not a number.
std::optional<VS_FIXEDFILEINFO> readVersionRecord(const std::string& file);

// Writes the record beside `file` (replacing one that is there).
void writeVersionRecord(const std::string& file, const VS_FIXEDFILEINFO& info);

}  // namespace pc::updater
