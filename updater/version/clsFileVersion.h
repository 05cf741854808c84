/*
 * Declares the overrides that read a Windows VS_FIXEDFILEINFO block as numbers, text or Version
 * values. The caller owns that block and passes it to each accessor, while GetFileVersionData
 * takes it by writable reference along with a file name.
 */
#pragma once
#include "updater/api/clsFileVersionInterface.h"

namespace pc::updater {

// Version records and version arithmetic; no state of its own.
class clsFileVersion : public clsFileVersionInterface {
 public:
  uint32_t FileType(const VS_FIXEDFILEINFO& VerInfo) override;
  uint32_t FileSubtype(const VS_FIXEDFILEINFO& VerInfo) override;
  std::string FileFlagsString(const VS_FIXEDFILEINFO& VerInfo) override;
  std::string FileOSString(const VS_FIXEDFILEINFO& VerInfo) override;
  uint32_t FileOSLo(const VS_FIXEDFILEINFO& VerInfo) override;
  uint32_t FileOSHi(const VS_FIXEDFILEINFO& VerInfo) override;
  uint32_t FileFlags(const VS_FIXEDFILEINFO& VerInfo) override;
  // Default arguments bind to the static type at the call, so FullType here must match any default
  // the interface declares.
  std::string FileTypeString(const VS_FIXEDFILEINFO& VerInfo, TypePart WhatPart = FullType) override;
  Version FileVersion(const VS_FIXEDFILEINFO& VerInfo) override;
  std::string FileVersionString(const VS_FIXEDFILEINFO& VerInfo) override;
  Version ProductVersion(const VS_FIXEDFILEINFO& VerInfo) override;
  std::string ProductVersionString(const VS_FIXEDFILEINFO& VerInfo) override;
  // The Windows headers define a macro of this name, so declaration and callers must see it alike.
  bool GetFileVersionData(const std::string& vsFileName, VS_FIXEDFILEINFO& VerInfo) override;
  Version StringToVersion(const std::string& vsStringVersion) override;
  std::string VersionToString(const Version& WhatVersion) override;
  // Both parameters share one type, so the compiler accepts swapped arguments.
  CompareResults CompareVersions(const Version& CheckVersion, const Version& MyVersion) override;
};

}  // namespace pc::updater
