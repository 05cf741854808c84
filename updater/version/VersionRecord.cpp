#include "updater/version/VersionRecord.h"

#include <array>
#include <charconv>
#include <sstream>
#include <system_error>

#include "common/core/AtomicFile.h"
#include "common/core/Text.h"

namespace pc::updater {
namespace {

constexpr uint32_t kSignature = 0xFEEF04BD;  // the fixed block's own signature

std::optional<uint32_t> number(std::string_view text) {
  uint32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "a.b.c.d" as its four 16-bit parts: major, minor, build, revision.
std::optional<std::array<uint16_t, 4>> versionParts(std::string_view text) {
  std::array<uint16_t, 4> parts{};
  for (size_t i = 0; i < 4; ++i) {
    const size_t dot = text.find('.');
    const auto part = number(text.substr(0, dot));
    if (!part || *part > 0xFFFF) return std::nullopt;
    parts[i] = static_cast<uint16_t>(*part);
    if (dot == std::string_view::npos) return i == 3 ? std::optional(parts) : std::nullopt;
    text.remove_prefix(dot + 1);
  }
  return std::nullopt;
}

std::string versionText(uint16_t major, uint16_t minor, uint16_t build, uint16_t revision) {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build) + "." +
         std::to_string(revision);
}

}  // namespace

std::string versionRecordPath(const std::string& file) { return file + ".version"; }

std::optional<VS_FIXEDFILEINFO> readVersionRecord(const std::string& file) {
  std::error_code ec;
  const auto bytes = readFileBytes(versionRecordPath(file), ec);
  if (!bytes) return std::nullopt;
  VS_FIXEDFILEINFO info;
  info.dwSignature = kSignature;
  std::istringstream lines(*bytes);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = text::lower(text::trim(std::string_view(line).substr(0, eq)));
    const std::string_view value = text::trim(std::string_view(line).substr(eq + 1));
    if (key == "fileversion" || key == "productversion") {
      const auto parts = versionParts(value);
      if (!parts) return std::nullopt;
      if (key == "fileversion") {
        info.dwFileVersionMSh = (*parts)[0], info.dwFileVersionMSl = (*parts)[1];
        info.dwFileVersionLSh = (*parts)[2], info.dwFileVersionLSl = (*parts)[3];
      } else {
        info.dwProductVersionMSh = (*parts)[0], info.dwProductVersionMSl = (*parts)[1];
        info.dwProductVersionLSh = (*parts)[2], info.dwProductVersionLSl = (*parts)[3];
      }
      continue;
    }
    uint32_t* field = key == "fileflags"     ? &info.dwFileFlags
                      : key == "fileos"      ? &info.dwFileOS
                      : key == "filetype"    ? &info.dwFileType
                      : key == "filesubtype" ? &info.dwFileSubtype
                                             : nullptr;
    if (!field) continue;
    const auto n = number(value);
    if (!n) return std::nullopt;
    *field = *n;
  }
  return info;
}

void writeVersionRecord(const std::string& file, const VS_FIXEDFILEINFO& info) {
  std::string text;
  text += "FileVersion=" + versionText(info.dwFileVersionMSh, info.dwFileVersionMSl,
                                       info.dwFileVersionLSh, info.dwFileVersionLSl) + "\n";
  text += "ProductVersion=" + versionText(info.dwProductVersionMSh, info.dwProductVersionMSl,
                                          info.dwProductVersionLSh, info.dwProductVersionLSl) + "\n";
  text += "FileFlags=" + std::to_string(info.dwFileFlags) + "\n";
  text += "FileOS=" + std::to_string(info.dwFileOS) + "\n";
  text += "FileType=" + std::to_string(info.dwFileType) + "\n";
  text += "FileSubtype=" + std::to_string(info.dwFileSubtype) + "\n";
  writeFileAtomically(versionRecordPath(file), text, "VersionRecord");
}

}  // namespace pc::updater
