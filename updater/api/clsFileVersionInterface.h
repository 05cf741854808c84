#pragma once
#include <cstdint>
#include <string>

#include "common/core/ComponentRegistry.h"
#include "common/core/Export.h"
#include "updater/api/UpdaterTypes.h"

namespace pc::updater {

// The fixed block of a file's version record: version words split into
// 16-bit halves, low half first, as the record's readers expect.
struct VS_FIXEDFILEINFO {
  uint32_t dwSignature = 0;
  uint16_t dwStrucVersionl = 0, dwStrucVersionh = 0;
  uint16_t dwFileVersionMSl = 0, dwFileVersionMSh = 0;        // minor, major
  uint16_t dwFileVersionLSl = 0, dwFileVersionLSh = 0;        // revision, build
  uint16_t dwProductVersionMSl = 0, dwProductVersionMSh = 0;  // minor, major
  uint16_t dwProductVersionLSl = 0, dwProductVersionLSh = 0;  // revision, build
  uint32_t dwFileFlagsMask = 0;
  uint32_t dwFileFlags = 0;    // 1 debug, 2 pre-release, 4 patched, 8 private, 16 info, 32 special
  uint32_t dwFileOS = 0;       // family in the high 16 bits, window system in the low
  uint32_t dwFileType = 0;     // 1 app, 2 DLL, 3 driver, 4 font, 5 VxD, 7 static library
  uint32_t dwFileSubtype = 0;  // drivers and fonts only
  uint32_t dwFileDateMS = 0, dwFileDateLS = 0;
};

// The published constants of the fixed block, each family in a namespace of
// its own (both window systems and families have a VOS_UNKNOWN).
namespace VS_VERSION_dwFileFlags {
enum : uint32_t {
  VS_FF_DEBUG = 1, VS_FF_PRERELEASE = 2, VS_FF_PATCHED = 4, VS_FF_PRIVATEBUILD = 8,
  VS_FF_INFOINFERRED = 16, VS_FF_SPECIALBUILD = 32
};
}
namespace VS_VERSION_dwFileOSLo {
enum : uint32_t { VOS_UNKNOWN = 0, VOS_WINDOWS16 = 1, VOS_PM16 = 2, VOS_PM32 = 3, VOS_WINDOWS32 = 4 };
}
namespace VS_VERSION_dwFileOSHi {
enum : uint32_t {
  VOS_UNKNOWN = 0, VOS_DOS = 0x10000, VOS_OS216 = 0x20000, VOS_OS232 = 0x30000, VOS_NT = 0x40000
};
}
namespace VS_VERSION_dwFileType {
enum : uint32_t {
  VFT_UNKNOWN = 0, VFT_APP = 1, VFT_DLL = 2, VFT_DRV = 3, VFT_FONT = 4, VFT_VXD = 5,
  VFT_STATIC_LIB = 7
};
}
namespace VS_VERSION_dwFileSubtype {
enum : uint32_t {
  VFT2_UNKNOWN = 0,
  VFT2_DRV_PRINTER = 1, VFT2_DRV_KEYBOARD = 2, VFT2_DRV_LANGUAGE = 3, VFT2_DRV_DISPLAY = 4,
  VFT2_DRV_MOUSE = 5, VFT2_DRV_NETWORK = 6, VFT2_DRV_SYSTEM = 7, VFT2_DRV_INSTALLABLE = 8,
  VFT2_DRV_SOUND = 9, VFT2_DRV_COMM = 10,
  VFT2_FONT_RASTER = 1, VFT2_FONT_VECTOR = 2, VFT2_FONT_TRUETYPE = 3
};
}

// Which part of the file type FileTypeString gives.
enum TypePart : int32_t { FullType = 0, TypeOnly = 1, SubtypeOnly = 2 };

// Version records and version arithmetic ("QVRDL.clsFileVersion"). A file's
// version record is the file "<file>.version" beside it.
class PC_EXPORT clsFileVersionInterface : public Component {
 public:
  virtual uint32_t FileType(const VS_FIXEDFILEINFO& VerInfo) = 0;
  virtual uint32_t FileSubtype(const VS_FIXEDFILEINFO& VerInfo) = 0;
  virtual std::string FileFlagsString(const VS_FIXEDFILEINFO& VerInfo) = 0;
  virtual std::string FileOSString(const VS_FIXEDFILEINFO& VerInfo) = 0;
  virtual uint32_t FileOSLo(const VS_FIXEDFILEINFO& VerInfo) = 0;
  virtual uint32_t FileOSHi(const VS_FIXEDFILEINFO& VerInfo) = 0;
  virtual uint32_t FileFlags(const VS_FIXEDFILEINFO& VerInfo) = 0;
  virtual std::string FileTypeString(const VS_FIXEDFILEINFO& VerInfo,
                                     TypePart WhatPart = FullType) = 0;
  virtual Version FileVersion(const VS_FIXEDFILEINFO& VerInfo) = 0;
  virtual std::string FileVersionString(const VS_FIXEDFILEINFO& VerInfo) = 0;
  virtual Version ProductVersion(const VS_FIXEDFILEINFO& VerInfo) = 0;
  virtual std::string ProductVersionString(const VS_FIXEDFILEINFO& VerInfo) = 0;
  // Reads the version record beside the file; false (VerInfo untouched)
  // when there is none or it cannot be read.
  virtual bool GetFileVersionData(const std::string& vsFileName, VS_FIXEDFILEINFO& VerInfo) = 0;
  // "1.2.3.4", "1,2", "1..3": spaces ignored, missing parts 0, only the low
  // 16 bits of each part count. Raises 13 for an empty or non-numeric part.
  virtual Version StringToVersion(const std::string& vsStringVersion) = 0;
  virtual std::string VersionToString(const Version& WhatVersion) = 0;
  virtual CompareResults CompareVersions(const Version& CheckVersion, const Version& MyVersion) = 0;
};

}  // namespace pc::updater
