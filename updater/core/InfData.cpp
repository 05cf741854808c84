// The release records: read from the update description, made from a local
// file, and written out as a description section for a maintainer.
#include <string>

#include "common/core/Error.h"
#include "common/core/ScopeExit.h"
#include "common/core/Text.h"
#include "common/core/Variant.h"
#include "updater/core/FileUpdater.h"
#include "updater/download/TransferBounds.h"
#include "updater/hash/clsHashFile.h"
#include "updater/version/VersionText.h"

namespace pc::updater {
namespace {

constexpr const char* kNoChangeDetails = "No details of changes available";
constexpr const char* kInfSource = "FileUpdater:GetInfData";

std::string read(clsINI2& ini, const char* key, const char* fallback = "") {
  ini.setKey(key);
  ini.setDefault(fallback);
  return ini.GetIni();
}

Enum_ChangeLogType changeLogType(const std::string& upperText) {
  if (upperText == "RTF") return CL_RTF;
  if (upperText == "HTML") return CL_HTML;
  return CL_Text;
}

// A bad value raises its own error again, naming the key, the value and
// the description it came from.
template <class Read>
auto readNamed(const char* key, const std::string& value, const std::string& description,
               Read read) {
  try {
    return read();
  } catch (const Error& e) {
    const int32_t number = realErrorNumber(e.number());
    std::string shown = value;
    for (char& c : shown)
      if (c == '\0') c = ' ';
    raiseError(number, kInfSource,
               std::string(key) + " \"" + shown + "\" in the update description " + description +
                   ": " + runtimeErrorText(number));
  }
}

// A value that converts but is no value of its key is refused before
// anything is downloaded, naming the key, the value and the description.
void refuseValue(const char* key, const std::string& value, const std::string& description,
                 const std::string& why) {
  raiseError(err::InvalidPropertyValue, kInfSource,
             std::string(key) + " \"" + value + "\" in the update description " + description +
                 " " + why);
}

// The sections of the replacement list an entry may go into (their names
// compare without regard to case there).
bool knownInstallType(const std::string& text) {
  return text::equalsNoCase(text, "COPY") || text::equalsNoCase(text, "EXECUTE");
}

}  // namespace

int32_t FileUpdater::wholeNumberOf(const char* key, const char* fallback,
                                   const std::string& description) {
  const std::string value = read(ini_, key, fallback);
  return readNamed(key, value, description, [&] { return Variant(value).toInt32(); });
}

InfDataType FileUpdater::GetInfData(const std::string& UpdateInfoURL, const std::string& FileName) {
  InfDataType release;
  std::string description = fileUtil_.CreateTempFile(kTempPrefix);
  const ScopeExit removeDescription([&] { fileUtil_.DeleteFile(description); });
  // A small text, fetched without progress: its size and time bounds end
  // a server that sends more or takes too long.
  release.LoadResult = fetch(UpdateInfoURL, description, {}, false, 0, kMaxTextBytes);
  if (release.LoadResult != DLR_Okay) return release;

  ini_ = clsINI2();
  ini_.setIniFileName(description);
  ini_.setSection(FileName);
  release.VersionString = std::string(text::trim(read(ini_, "Version")));
  if (release.VersionString.empty()) release.LoadResult = UPDT_NoNewVersionInfo;
  else
    release.VersionNo = readNamed("Version", release.VersionString, UpdateInfoURL,
                                  [&] { return version_.StringToVersion(release.VersionString); });
  // The conversion keeps the low 16 bits of any number and ignores a fifth:
  // only a text that says one version exactly is compared.
  if (!release.VersionString.empty() && !isVersionText(release.VersionString))
    refuseValue("Version", release.VersionString, UpdateInfoURL,
                "is not one to four numbers of 0 to 65535 separated by points");
  release.FileSize = wholeNumberOf("FileSize", "0", UpdateInfoURL);
  // The size bounds the download and the expansion: one beyond the largest
  // file of the program would let a server make the program fetch gigabytes.
  if (release.FileSize < 0 || release.FileSize > kMaxFileBytes)
    refuseValue("FileSize", std::to_string(release.FileSize), UpdateInfoURL,
                "is not a size of 0 to " + std::to_string(kMaxFileBytes) + " bytes");
  release.MD5 = read(ini_, "MD5");
  release.FileDateStamp = read(ini_, "FileDateStamp");
  release.InstallTypeString = read(ini_, "InstallType", "COPY");
  // It names the list's section: anything else would never be installed,
  // so it is refused before anything is downloaded.
  if (!knownInstallType(release.InstallTypeString))
    refuseValue("InstallType", release.InstallTypeString, UpdateInfoURL, "is neither COPY nor EXECUTE");
  release.InstallType = release.InstallTypeString == "EXECUTE" ? IT_Execute : IT_Copy;
  release.ChangeLogURL = read(ini_, "ChangeLogURL");
  release.ChangeLogTypeString = text::upper(read(ini_, "ChangeLogType", "TEXT"));
  release.ChangeLogType = changeLogType(release.ChangeLogTypeString);
  release.DownloadLocationURL = read(ini_, "DownloadLocationURL");
  release.DownloadK = wholeNumberOf("DownloadK", "0", UpdateInfoURL);
  if (release.DownloadK < 0)
    refuseValue("DownloadK", std::to_string(release.DownloadK), UpdateInfoURL, "is negative");
  if (release.ChangeLogURL.empty()) {
    release.ChangeLog = kNoChangeDetails;
  } else {
    // Whatever arrives is shown; a failed fetch of the details is no
    // failure, unless it broke a limit.
    const Enum_DownloadResults got = fetch(release.ChangeLogURL, release.ChangeLog, {}, false, 0, kMaxTextBytes);
    if (boundHit_) {
      release.ChangeLog.clear();
      release.LoadResult = got;
      return release;
    }
  }
  release.CompatibleVersions = read(ini_, "CompatibleVersions");
  return release;
}

InfDataType FileUpdater::LoadInfData(const std::string& vsFileName) {
  InfDataType file;
  std::string folder, name;
  ParseName(vsFileName, folder, name);
  file.FileName = text::upper(text::trim(name));
  fileUtil_.GetFileInformation(vsFileName, &file.FileDateStamp, nullptr, nullptr, &file.FileSize);
  clsHashFile hash;
  file.MD5 = hash.HashFile(vsFileName, clsHashFile::kMD5, false);
  VS_FIXEDFILEINFO info;
  if (version_.GetFileVersionData(vsFileName, info)) {
    file.VersionNo = version_.FileVersion(info);
    file.VersionString = version_.FileVersionString(info);
  } else {
    file.VersionString = "0.0.0.0";
    file.VersionNo = version_.StringToVersion(file.VersionString);
  }
  file.ChangeLogTypeString = "TEXT";
  file.ChangeLogType = CL_Text;
  file.InstallTypeString = "COPY";
  file.InstallType = IT_Copy;
  file.LoadResult = DLR_Okay;
  return file;
}

InfDataType FileUpdater::TemplateInf(const std::string& InfFile, const std::string& FileToAnalyse) {
  const InfDataType file = LoadInfData(FileToAnalyse);
  ini_.CheckFileExists = false;
  ini_.setIniFileName(InfFile);
  ini_.setSection(file.FileName);
  const std::pair<const char*, std::string> keys[] = {
      {"Version", file.VersionString},
      {"FileSize", std::to_string(file.FileSize)},
      {"MD5", file.MD5},
      {"FileDateStamp", file.FileDateStamp},
      {"InstallType", file.InstallTypeString},
      {"ChangeLogURL", file.ChangeLogURL},
      {"ChangeLogType", file.ChangeLogTypeString},
      {"DownloadLocationURL", file.DownloadLocationURL},
      {"CompatibleVersions", file.CompatibleVersions},
  };
  for (const auto& [key, value] : keys) {
    ini_.setKey(key);
    ini_.PutIni(value);
  }
  return file;
}

}  // namespace pc::updater
