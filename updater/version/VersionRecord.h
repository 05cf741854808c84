#pragma once
#include <optional>
#include <string>

#include "updater/api/clsFileVersionInterface.h"

namespace pc::updater {

// The version record of a built file: the INI file "<file>.version" beside
// it (the program's "ZORIQPC.version" comes from the build). Its section
// [Version] gives FileVersion and ProductVersion as four dot-separated
// numbers, FileType as a number or a type word ("App", "DLL", "Driver",
// "Font", "VxD", "Lib"), and FileFlags, FileOS and FileSubtype as numbers;
// missing keys count as 0 and other keys (product name, notices) are not
// part of the fixed block.
std::string versionRecordPath(const std::string& file);

// The type word of a file type ("App", "DLL", ...); null for a type without one.
const char* fileTypeWord(uint32_t type);

// The record beside `file`; nullopt when there is none, it cannot be read,
// it has no [Version] section, or a value is not what its key takes.
std::optional<VS_FIXEDFILEINFO> readVersionRecord(const std::string& file);

// Writes the record beside `file` (replacing one that is there).
void writeVersionRecord(const std::string& file, const VS_FIXEDFILEINFO& info);

}  // namespace pc::updater
