/*
 * Converts version blocks to and from a small INI text kept beside the file they describe. Reading
 * turns the path into bytes, the bytes into a parsed document, and each value into a number
 * through strict helpers, so one malformed value rejects the whole record. Writing puts out the
 * same keys in the decimal or word forms that the reader takes back. Both directions share one
 * table of type words.
 */
#include "updater/version/VersionRecord.h"

#include <array>
#include <charconv>
#include <system_error>

#include "common/core/AtomicFile.h"
#include "common/core/IniDocument.h"
#include "common/core/Text.h"

namespace pc::updater {
namespace {

constexpr uint32_t kSignature = 0xFEEF04BD;  // the fixed block's own signature
constexpr const char* kSection = "Version";

// File types by the words the version texts use for them.
struct TypeWord {
  uint32_t type;
  const char* word;
};
// Searched by word when reading and by number when writing, so a new row serves both directions.
constexpr TypeWord kTypeWords[] = {
    {VS_VERSION_dwFileType::VFT_APP, "App"},   {VS_VERSION_dwFileType::VFT_DLL, "DLL"},
    {VS_VERSION_dwFileType::VFT_DRV, "Driver"}, {VS_VERSION_dwFileType::VFT_FONT, "Font"},
    {VS_VERSION_dwFileType::VFT_VXD, "VxD"},   {VS_VERSION_dwFileType::VFT_STATIC_LIB, "Lib"}};

// Takes plain decimal only. The end pointer must reach the end of the text, so "12a" and "0x4"
// fail, as does a value beyond 32 bits.
std::optional<uint32_t> number(std::string_view text) {
  uint32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<uint32_t> fileType(std::string_view text) {
  for (const TypeWord& t : kTypeWords)
    if (text::equalsNoCase(text, t.word)) return t.type;
  // A type without a word is written as its number, so digits must be accepted here too.
  return number(text);
}

// "a.b.c.d" as its four 16-bit parts: major, minor, build, revision.
std::optional<std::array<uint16_t, 4>> versionParts(std::string_view text) {
  std::array<uint16_t, 4> parts{};
  for (size_t i = 0; i < 4; ++i) {
    const size_t dot = text.find('.');
    const auto part = number(text.substr(0, dot));
    if (!part || *part > 0xFFFF) return std::nullopt;
    parts[i] = static_cast<uint16_t>(*part);
    // The last part has no dot after it, and it must be the fourth: "1.2.3" ends here at i == 2
    // and fails, while "1.2.3.4.5" still finds a dot at i == 3 and fails after the loop.
    if (dot == std::string_view::npos) return i == 3 ? std::optional(parts) : std::nullopt;
    text.remove_prefix(dot + 1);
  }
  return std::nullopt;
}

std::string versionText(uint16_t major, uint16_t minor, uint16_t build, uint16_t revision) {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build) + "." +
         std::to_string(revision);
}

std::string fileTypeText(uint32_t type) {
  const char* word = fileTypeWord(type);
  return word ? word : std::to_string(type);
}

}  // namespace

const char* fileTypeWord(uint32_t type) {
  for (const TypeWord& t : kTypeWords)
    if (t.type == type) return t.word;
  return nullptr;
}

std::string versionRecordPath(const std::string& file) { return file + ".version"; }

std::optional<VS_FIXEDFILEINFO> readVersionRecord(const std::string& file) {
  std::error_code ec;
  const auto bytes = readFileBytes(versionRecordPath(file), ec);
  if (!bytes) return std::nullopt;
  const ini::Document record = ini::Document::parse(*bytes);
  // Without this check the defaults below would turn an unrelated INI file into version 0.0.0.0.
  if (record.sectionLines(kSection).empty()) return std::nullopt;
  const auto value = [&](const char* key) { return record.value(kSection, key).value_or("0.0.0.0"); };
  const auto fileVersion = versionParts(value("FileVersion"));
  const auto productVersion = versionParts(value("ProductVersion"));
  if (!fileVersion || !productVersion) return std::nullopt;

  VS_FIXEDFILEINFO info;
  // The signature is not kept in the record, so it is set here.
  info.dwSignature = kSignature;
  info.dwFileVersionMSh = (*fileVersion)[0], info.dwFileVersionMSl = (*fileVersion)[1];
  info.dwFileVersionLSh = (*fileVersion)[2], info.dwFileVersionLSl = (*fileVersion)[3];
  info.dwProductVersionMSh = (*productVersion)[0], info.dwProductVersionMSl = (*productVersion)[1];
  info.dwProductVersionLSh = (*productVersion)[2], info.dwProductVersionLSl = (*productVersion)[3];
  // Pairs each key with the field it fills, so one loop applies the same default and the same
  // rejection to all three.
  const std::pair<const char*, uint32_t*> numbers[] = {
      {"FileFlags", &info.dwFileFlags}, {"FileOS", &info.dwFileOS}, {"FileSubtype", &info.dwFileSubtype}};
  for (const auto& [key, field] : numbers) {
    const auto n = number(record.value(kSection, key).value_or("0"));
    if (!n) return std::nullopt;
    *field = *n;
  }
  const auto type = fileType(record.value(kSection, "FileType").value_or("0"));
  if (!type) return std::nullopt;
  info.dwFileType = *type;
  return info;
}

void writeVersionRecord(const std::string& file, const VS_FIXEDFILEINFO& info) {
  std::string text = "[Version]\n";
  text += "FileVersion=" + versionText(info.dwFileVersionMSh, info.dwFileVersionMSl,
                                       info.dwFileVersionLSh, info.dwFileVersionLSl) + "\n";
  text += "ProductVersion=" + versionText(info.dwProductVersionMSh, info.dwProductVersionMSl,
                                          info.dwProductVersionLSh, info.dwProductVersionLSl) + "\n";
  text += "FileType=" + fileTypeText(info.dwFileType) + "\n";
  text += "FileSubtype=" + std::to_string(info.dwFileSubtype) + "\n";
  text += "FileFlags=" + std::to_string(info.dwFileFlags) + "\n";
  text += "FileOS=" + std::to_string(info.dwFileOS) + "\n";
  writeFileAtomically(versionRecordPath(file), text, "VersionRecord");
}

}  // namespace pc::updater
