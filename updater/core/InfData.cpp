// The release records: read from the update description, made from a local
// file, and written out as a description section for a maintainer.
#include <string>

#include "common/core/ScopeExit.h"
#include "common/core/Text.h"
#include "common/core/Variant.h"
#include "updater/core/FileUpdater.h"
#include "updater/hash/clsHashFile.h"

namespace pc::updater {
namespace {

constexpr const char* kNoChangeDetails = "No details of changes available";

std::string read(clsINI2& ini, const char* key, const char* fallback = "") {
  ini.setKey(key);
  ini.setDefault(fallback);
  return ini.GetIni();
}

// A number the description must give as one: 13 when it is not.
int32_t wholeNumber(const std::string& text) { return Variant(text).toInt32(); }

Enum_ChangeLogType changeLogType(const std::string& upperText) {
  if (upperText == "RTF") return CL_RTF;
  if (upperText == "HTML") return CL_HTML;
  return CL_Text;
}

}  // namespace

InfDataType FileUpdater::GetInfData(const std::string& UpdateInfoURL, const std::string& FileName) {
  InfDataType release;
  std::string description = fileUtil_.CreateTempFile(kTempPrefix);
  const ScopeExit removeDescription([&] { fileUtil_.DeleteFile(description); });
  release.LoadResult = DownloadFile(UpdateInfoURL, description, {}, false, 0);
  if (release.LoadResult != DLR_Okay) return release;

  ini_ = clsINI2();
  ini_.setIniFileName(description);
  ini_.setSection(FileName);
  release.VersionString = std::string(text::trim(read(ini_, "Version")));
  if (release.VersionString.empty()) release.LoadResult = UPDT_NoNewVersionInfo;
  else release.VersionNo = version_.StringToVersion(release.VersionString);
  release.FileSize = wholeNumber(read(ini_, "FileSize", "0"));
  release.MD5 = read(ini_, "MD5");
  release.FileDateStamp = read(ini_, "FileDateStamp");
  release.InstallTypeString = read(ini_, "InstallType", "COPY");
  release.InstallType = release.InstallTypeString == "EXECUTE" ? IT_Execute : IT_Copy;
  release.ChangeLogURL = read(ini_, "ChangeLogURL");
  release.ChangeLogTypeString = text::upper(read(ini_, "ChangeLogType", "TEXT"));
  release.ChangeLogType = changeLogType(release.ChangeLogTypeString);
  release.DownloadLocationURL = read(ini_, "DownloadLocationURL");
  release.DownloadK = wholeNumber(read(ini_, "DownloadK", "0"));
  if (release.ChangeLogURL.empty()) {
    release.ChangeLog = kNoChangeDetails;
  } else {
    // Whatever arrives is shown; a failed fetch of the details is no failure.
    DownloadFile(release.ChangeLogURL, release.ChangeLog, {}, false, 0);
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
