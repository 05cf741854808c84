#include "clsINI2.h"

#include <filesystem>
#include <system_error>

#include "AtomicFile.h"
#include "Error.h"
#include "IniDocument.h"
#include "Text.h"

namespace pc {
namespace {

constexpr int32_t kBufferError = 999;

// Values were read into buffers growing by 255 characters up to 30000; a
// value fitted when it left one spare character, so the longest one read is
// the last buffer size minus 2 (29833).
constexpr size_t kValueStep = 255;
constexpr size_t kBufferLimit = 30000;
constexpr size_t kLongestValue = kBufferLimit / kValueStep * kValueStep - 2;

// Section contents and section lists were read into buffers growing by 1024
// characters up to 30000, each entry ended by a NUL and the list by one more.
// A read that returned the buffer size minus 2 counted as cut and took
// another step, even when it had just fitted.
bool listFitsBuffers(size_t entryChars) {
  constexpr size_t kListStep = 1024;
  for (size_t size = kListStep; size <= kBufferLimit; size += kListStep)
    if (entryChars + 1 <= size && entryChars != size - 2) return true;
  return false;
}

size_t entryChars(const std::vector<std::string>& texts) {
  size_t n = 0;
  for (const std::string& t : texts) n += t.size() + 1;
  return n;
}

// A path that exists and is not a folder; any failure of the test is false.
bool fileExists(std::string_view path) {
  std::error_code ec;
  const auto status = std::filesystem::status(std::filesystem::path(path), ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// A missing or unreadable file reads as empty, as the profile reads did.
ini::Document loadForRead(const std::string& path) {
  std::error_code ec;
  const auto bytes = readFileBytes(path, ec);
  return ini::Document::parse(bytes ? *bytes : std::string());
}

// Only a missing file starts empty: rewriting a file that could not be read
// would lose its other settings.
ini::Document loadForWrite(const std::string& path, std::string_view source) {
  std::error_code ec;
  const auto bytes = readFileBytes(path, ec);
  if (!bytes && ec != std::errc::no_such_file_or_directory) raiseFileAccessError(source, path, ec);
  return ini::Document::parse(bytes ? *bytes : std::string());
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Texts that would change the file's structure (add a line, start a section
// or a comment, or end a section name early) are refused rather than written.
void checkSection(std::string_view section, std::string_view source) {
  if (hasLineBreak(section) || section.find(']') != std::string_view::npos)
    raiseError(err::InvalidCall, source, "Invalid INI section name " + std::string(section));
}

bool keepsStructure(std::string_view line) {
  return !hasLineBreak(line) && !ini::isHeaderLine(line);
}

[[noreturn]] void raiseInvalidEntry(std::string_view source, std::string_view section,
                                    std::string_view key) {
  raiseError(err::InvalidCall, source,
             "Invalid INI entry " + std::string(section) + "/" + std::string(key));
}

// A value as the profile read gave it: one pair of matching quotes around
// the whole value is dropped.
std::string unquote(std::string value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::string withoutTrailingBlanks(std::string_view s) {
  const auto last = s.find_last_not_of(" \t");
  return std::string(last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1));
}

}  // namespace

void clsINI2::setIniFileName(std::string_view path) {
  if (CheckFileExists && !fileExists(path))
    raiseError(err::InvalidPropertyValue, "IniFileName",
               "Ini file " + std::string(path) + " not found");
  iniFileName_ = path;
}

void clsINI2::setKey(std::string_view name) {
  key_ = name;
  default_.clear();
}

std::string clsINI2::GetIni() {
  const auto found = loadForRead(iniFileName_).value(section_, key_);
  std::string result = found ? unquote(*found) : withoutTrailingBlanks(default_);
  if (result.size() > kLongestValue)
    raiseError(kBufferError, "GetIni",
               "Maximum buffer length exceeded on key " + section_ + "/" + key_);
  return result;
}

std::string clsINI2::GetIniKey(std::string_view iniFile, std::string_view iniSection,
                               std::string_view iniKey,
                               std::optional<std::string_view> iniDefault) {
  if (!iniFile.empty()) setIniFileName(iniFile);
  if (!iniSection.empty()) setSection(iniSection);
  if (!iniKey.empty()) setKey(iniKey);
  if (iniDefault) setDefault(*iniDefault);
  return GetIni();
}

bool clsINI2::PutIni(std::string_view value) {
  constexpr std::string_view source = "PutIni";
  checkSection(section_, source);
  // A key holding "=" or made a comment would not read back as this key.
  const std::string line = key_ + "=" + std::string(value);
  if (!keepsStructure(line) || key_.find('=') != std::string::npos || ini::isCommentLine(line))
    raiseInvalidEntry(source, section_, key_);
  ini::Document doc = loadForWrite(iniFileName_, source);
  doc.setValue(section_, key_, value);
  writeFileAtomically(iniFileName_, doc.serialize(), source);
  return true;
}

clsINI2::Pairs clsINI2::ReadSection(std::string_view iniSection, bool* exists) {
  if (!iniSection.empty()) section_ = iniSection;
  const std::vector<std::string> lines = loadForRead(iniFileName_).sectionLines(section_);
  if (!listFitsBuffers(entryChars(lines)))
    raiseError(kBufferError, "ReadSection",
               "Maximum buffer length exceeded on section " + section_);
  Pairs pairs;
  pairs.reserve(lines.size());
  for (const std::string& line : lines) {
    const auto eq = line.find('=');
    if (eq == std::string::npos)
      pairs.emplace_back(line, std::string());
    else
      pairs.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  if (exists) *exists = !pairs.empty();
  return pairs;
}

std::vector<std::string> clsINI2::SectionList(bool* exists) {
  std::vector<std::string> names = loadForRead(iniFileName_).sectionNames();
  if (!listFitsBuffers(entryChars(names)))
    raiseError(kBufferError, "SectionList", "Maximum buffer length exceeded listing INI sections");
  if (exists) *exists = !names.empty();
  return names;
}

bool clsINI2::WriteSection(const Pairs& pairs) {
  constexpr std::string_view source = "WriteSection";
  checkSection(section_, source);
  std::vector<std::string> lines;
  lines.reserve(pairs.size());
  for (const auto& [key, value] : pairs) {
    lines.push_back(key + "=" + value);
    if (!keepsStructure(lines.back())) raiseInvalidEntry(source, section_, key);
  }
  ini::Document doc = loadForWrite(iniFileName_, source);
  doc.replaceSection(section_, lines);
  writeFileAtomically(iniFileName_, doc.serialize(), source);
  return true;
}

}  // namespace pc
