/*
 * Reads the fields of a version block, words them for display, and converts and compares version
 * numbers. A Version holds four 16-bit numbers packed in pairs into two signed 32-bit words.
 * Blocks and texts are both packed by the same helper, and VersionToString unpacks the words
 * again. The methods here work on their arguments alone, so a caller first gets a block from
 * GetFileVersionData and then passes it to the others.
 */
#include "updater/version/clsFileVersion.h"

#include <vector>

#include "common/core/Variant.h"
#include "updater/version/VersionRecord.h"

namespace pc::updater {
namespace {

// Widening to unsigned before the shift keeps a high part of 32768 or more from being shifted as a
// signed int. For example, 51 and 2 give 51 * 65536 + 2 = 3342338.
int32_t word(uint16_t high, uint16_t low) {
  return static_cast<int32_t>((static_cast<uint32_t>(high) << 16) | low);
}

struct Named {
  uint32_t value;
  const char* text;
};

namespace flag = VS_VERSION_dwFileFlags;
namespace osLo = VS_VERSION_dwFileOSLo;
namespace osHi = VS_VERSION_dwFileOSHi;
namespace type = VS_VERSION_dwFileType;
namespace sub = VS_VERSION_dwFileSubtype;

// Single bits tested one by one, unlike the tables below, which are matched by equality. The row
// order is the word order in FileFlagsString.
const Named kFlags[] = {{flag::VS_FF_DEBUG, "Debug"},         {flag::VS_FF_PRERELEASE, "PreRelease"},
                        {flag::VS_FF_PATCHED, "Patched"},     {flag::VS_FF_PRIVATEBUILD, "Private"},
                        {flag::VS_FF_INFOINFERRED, "Info"},   {flag::VS_FF_SPECIALBUILD, "Special"}};
// Families by the high 16 bits of the OS word.
const Named kFamilies[] = {{osHi::VOS_DOS >> 16, "DOS "},
                           {osHi::VOS_OS216 >> 16, "OS/2-16 "},
                           {osHi::VOS_OS232 >> 16, "OS/2-32 "},
                           {osHi::VOS_NT >> 16, "NT "}};
const Named kWindowSystems[] = {{osLo::VOS_WINDOWS16, "Win16"},
                                {osLo::VOS_PM16, "PM-16"},
                                {osLo::VOS_PM32, "PM-32"},
                                {osLo::VOS_WINDOWS32, "Win32"}};
// Subtype numbers have meaning only together with a file type, so FileTypeString picks this table
// or the font one by dwFileType before looking up.
const Named kDriverSubtypes[] = {
    {sub::VFT2_DRV_PRINTER, "Printer driver"},   {sub::VFT2_DRV_KEYBOARD, "Keyboard driver"},
    {sub::VFT2_DRV_LANGUAGE, "Language driver"}, {sub::VFT2_DRV_DISPLAY, "Display driver"},
    {sub::VFT2_DRV_MOUSE, "Mouse driver"},       {sub::VFT2_DRV_NETWORK, "Network driver"},
    {sub::VFT2_DRV_SYSTEM, "System driver"},     {sub::VFT2_DRV_INSTALLABLE, "Installable"},
    {sub::VFT2_DRV_SOUND, "Sound driver"},       {sub::VFT2_DRV_COMM, "Comm driver"}};
const Named kFontSubtypes[] = {{sub::VFT2_FONT_RASTER, "Raster Font"},
                               {sub::VFT2_FONT_VECTOR, "Vector Font"},
                               {sub::VFT2_FONT_TRUETYPE, "TrueType Font"}};

// The first matching row wins. Callers pass an empty fallback when they need to tell that nothing
// matched.
template <size_t N>
std::string nameOf(const Named (&table)[N], uint32_t value, std::string otherwise) {
  for (const Named& n : table)
    if (n.value == value) return n.text;
  return otherwise;
}

// Compares instead of subtracting, since the difference of two distant 32-bit values could
// overflow.
int compareSigned(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

uint32_t clsFileVersion::FileType(const VS_FIXEDFILEINFO& v) { return v.dwFileType; }
uint32_t clsFileVersion::FileSubtype(const VS_FIXEDFILEINFO& v) { return v.dwFileSubtype; }
uint32_t clsFileVersion::FileOSLo(const VS_FIXEDFILEINFO& v) { return v.dwFileOS & 0xFFFFu; }
// The high half stays in place, not shifted down: 0x00040004 gives 0x00040000 here and 4 from
// FileOSLo.
uint32_t clsFileVersion::FileOSHi(const VS_FIXEDFILEINFO& v) { return v.dwFileOS & 0xFFFF0000u; }
uint32_t clsFileVersion::FileFlags(const VS_FIXEDFILEINFO& v) { return v.dwFileFlags; }

std::string clsFileVersion::FileFlagsString(const VS_FIXEDFILEINFO& v) {
  std::string words;
  for (const Named& flag : kFlags) {
    if (!(v.dwFileFlags & flag.value)) continue;
    // The space goes in only between words, so a block with no known flag gives an empty string.
    if (!words.empty()) words += ' ';
    words += flag.text;
  }
  return words;
}

std::string clsFileVersion::FileOSString(const VS_FIXEDFILEINFO& v) {
  const std::string family = nameOf(kFamilies, v.dwFileOS >> 16, "Unknown");
  const std::string system = nameOf(kWindowSystems, v.dwFileOS & 0xFFFFu, "");
  if (!system.empty()) return family + system;
  // Family names end in a space, so a known family with an unknown system reads like "NT Unknown";
  // with neither known, a single "Unknown" is enough.
  return family == "Unknown" ? family : family + "Unknown";
}

std::string clsFileVersion::FileTypeString(const VS_FIXEDFILEINFO& v, TypePart WhatPart) {
  const char* word = fileTypeWord(v.dwFileType);
  // This local shares its name with the namespace alias, but type::VFT_DRV below still finds the
  // alias, because a name before :: is not looked up among variables.
  const std::string type = word ? word : "Unknown";
  std::string subtype;
  if (v.dwFileType == type::VFT_DRV) subtype = nameOf(kDriverSubtypes, v.dwFileSubtype, "Unknown");
  if (v.dwFileType == type::VFT_FONT) subtype = nameOf(kFontSubtypes, v.dwFileSubtype, "Unknown Font");
  if (WhatPart == TypeOnly) return type;
  if (WhatPart == SubtypeOnly) return subtype;
  // Only drivers and fonts get a subtype, so a DLL reads "DLL" while a printer driver reads
  // "Driver - Printer driver".
  return subtype.empty() ? type : type + " - " + subtype;
}

Version clsFileVersion::FileVersion(const VS_FIXEDFILEINFO& v) {
  return {word(v.dwFileVersionMSh, v.dwFileVersionMSl), word(v.dwFileVersionLSh, v.dwFileVersionLSl)};
}

std::string clsFileVersion::FileVersionString(const VS_FIXEDFILEINFO& v) {
  return VersionToString(FileVersion(v));
}

Version clsFileVersion::ProductVersion(const VS_FIXEDFILEINFO& v) {
  return {word(v.dwProductVersionMSh, v.dwProductVersionMSl),
          word(v.dwProductVersionLSh, v.dwProductVersionLSl)};
}

std::string clsFileVersion::ProductVersionString(const VS_FIXEDFILEINFO& v) {
  return VersionToString(ProductVersion(v));
}

bool clsFileVersion::GetFileVersionData(const std::string& vsFileName, VS_FIXEDFILEINFO& VerInfo) {
  const auto record = readVersionRecord(vsFileName);
  // VerInfo is left as it was when there is no usable record.
  if (!record) return false;
  VerInfo = *record;
  return true;
}

// Normalises the text, pads it with zeros and packs the first four parts, so "5, 1" becomes "5.1",
// then "5.1.0.0.0.0", and yields 5.1.0.0. Unlike the record reader, it accepts short versions.
Version clsFileVersion::StringToVersion(const std::string& vsStringVersion) {
  std::string text;
  for (char c : vsStringVersion) {
    if (c == ' ') continue;
    text += c == ',' ? '.' : c;
  }
  // One pass from the left, so a run of three dots still leaves an empty part.
  std::string filled;
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "..") == 0) {
      // An omitted number counts as zero: "5..2" becomes "5.0.2".
      filled += ".0.";
      i += 2;
    } else {
      filled += text[i++];
    }
  }
  // The four added dots guarantee that each of the four searches below finds one, even for an
  // empty text.
  filled += ".0.0.0.0";
  std::vector<uint16_t> parts;
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t dot = filled.find('.', start);
    const std::string part = filled.substr(start, dot - start);
    // An empty or non-numeric part raises 13, one beyond 32 bits 6.
    const int32_t n = Variant(part).toInt32();
    // Only the low 16 bits are kept, so 65537 becomes 1.
    parts.push_back(static_cast<uint16_t>(static_cast<uint32_t>(n) & 0xFFFFu));
    start = dot + 1;
  }
  return {word(parts[0], parts[1]), word(parts[2], parts[3])};
}

std::string clsFileVersion::VersionToString(const Version& v) {
  // Unsigned copies make the right shift bring in zeros; a negative word would otherwise spread
  // its sign into the upper number.
  const auto ms = static_cast<uint32_t>(v.Ver_MS), ls = static_cast<uint32_t>(v.Ver_LS);
  return std::to_string(ms >> 16) + "." + std::to_string(ms & 0xFFFFu) + "." +
         std::to_string(ls >> 16) + "." + std::to_string(ls & 0xFFFFu);
}

CompareResults clsFileVersion::CompareVersions(const Version& CheckVersion, const Version& MyVersion) {
  // Major and minor decide first, and build and revision count only on a tie. The result describes
  // CheckVersion relative to MyVersion: 52.0 against 51.9 gives 1. It is cast straight to the
  // enum, whose values must keep matching -1, 0 and 1.
  int c = compareSigned(CheckVersion.Ver_MS, MyVersion.Ver_MS);
  if (c == 0) c = compareSigned(CheckVersion.Ver_LS, MyVersion.Ver_LS);
  return static_cast<CompareResults>(c);
}

}  // namespace pc::updater
