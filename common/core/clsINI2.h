#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Export.h"

namespace pc {

// Reads and writes INI settings files with the profile rules: sections and
// keys compare case-insensitively, the first occurrence wins, values are
// trimmed. An instance holds a current file, section, key and default, so a
// caller sets the file once and then reads or writes key after key.
// Writes go through a temporary file and a rename, so a failed write leaves
// the old file whole; it raises 75 rather than passing silently.
class PC_EXPORT clsINI2 {
 public:
  // Key/value pairs of a section in file order: pairs[i].first key, .second value.
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  // When true, setting IniFileName to a file that does not exist raises 380.
  bool CheckFileExists = true;

  void setIniFileName(std::string_view path);  // 380 "Ini file <path> not found"
  const std::string& IniFileName() const { return iniFileName_; }
  void setDefault(std::string_view value) { default_ = value; }
  const std::string& Default() const { return default_; }
  void setSection(std::string_view name) { section_ = name; }
  const std::string& Section() const { return section_; }
  // Also empties Default: callers set Default after Key.
  void setKey(std::string_view name);
  const std::string& Key() const { return key_; }

  // Value of Key in Section, or Default when the file, section or key is
  // missing. Raises 999 for a value longer than 29833 characters.
  std::string GetIni();
  // Non-empty arguments become the current file, section and key; a given
  // default becomes Default (after the key emptied it); then GetIni.
  std::string GetIniKey(std::string_view iniFile = {}, std::string_view iniSection = {},
                        std::string_view iniKey = {},
                        std::optional<std::string_view> iniDefault = std::nullopt);
  // Writes Key=value into Section, creating file, section and key as needed;
  // true when written. Raises 75 when the file cannot be read or written, and 5
  // when the entry would not read back as itself: a line break, a section name
  // with "]", a key with "=", or a line that would start a section or comment.
  bool PutIni(std::string_view value);
  // The pairs of a section (a non-empty argument becomes Section first): its
  // lines untrimmed, split at the first "="; a line without "=" is a key with
  // an empty value. exists is false, and the result empty, when the section
  // has no line. Raises 999 when the section is too long to read.
  Pairs ReadSection(std::string_view iniSection = {}, bool* exists = nullptr);
  // The names of the file's sections in file order; 999 when too long to read.
  std::vector<std::string> SectionList(bool* exists = nullptr);
  // Replaces the whole of Section with the pairs (lines key=value); true when
  // written. Raises 75 when the file cannot be read or written, and 5 for a
  // line break, a section name with "]", or a pair that would start a section.
  bool WriteSection(const Pairs& pairs);

 private:
  std::string iniFileName_;
  std::string section_;
  std::string key_;
  std::string default_;
};

}  // namespace pc
