#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc::ini {

// An INI file held as its lines, so that a rewrite changes only what was
// asked and keeps every other line, its line ending and a UTF-8 mark.
// Sections and keys compare case-insensitively with blanks trimmed, and the
// first occurrence of a section or of a key within it wins. Comment lines
// (";" first) and blank lines are never keys; a line without "=" is no key.
// Whether a line starts a section ("[name]") or is a comment (";" first).
bool isHeaderLine(std::string_view line);
bool isCommentLine(std::string_view line);

class Document {
 public:
  static Document parse(std::string_view bytes);
  std::string serialize() const;

  // The key's value, trimmed, as written; nullopt when the section or key is missing.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  // The section's lines, untrimmed, without blank and comment lines.
  std::vector<std::string> sectionLines(std::string_view section) const;
  // Section names in file order, each once.
  std::vector<std::string> sectionNames() const;

  // Sets the key's first occurrence to key=value, else adds the line at the
  // end of the section's content, adding the section at the end when missing.
  void setValue(std::string_view section, std::string_view key, std::string_view value);
  // Replaces the section's content (its lines up to the blank lines before
  // the next section) with the given lines.
  void replaceSection(std::string_view section, const std::vector<std::string>& lines);

 private:
  struct Line {
    std::string text;
    std::string ending;  // "\n", "\r\n", or "" on an unterminated last line
  };
  // Header line and content lines [begin, end) of a section.
  struct Range {
    size_t header;
    size_t begin;
    size_t end;
  };

  std::optional<Range> find(std::string_view section) const;
  // Index after the section's last line that is not blank.
  size_t contentEnd(const Range& range) const;
  void insertLines(size_t at, const std::vector<std::string>& texts);
  void appendSection(std::string_view section, const std::vector<std::string>& texts);

  std::string mark_;     // UTF-8 byte order mark, kept when present
  std::string newline_;  // the file's own line ending for added lines
  std::vector<Line> lines_;
};

}  // namespace pc::ini
