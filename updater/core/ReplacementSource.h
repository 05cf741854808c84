#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pc::updater {

// A replacement of the list, opened for its copy. It is opened without
// blocking, so that a pipe cannot hold up the start, and kept only when the
// opened file is a regular one of at most `maxBytes`.
class ReplacementSource {
 public:
  ReplacementSource(const std::string& path, int64_t maxBytes);
  ~ReplacementSource();
  ReplacementSource(const ReplacementSource&) = delete;
  ReplacementSource& operator=(const ReplacementSource&) = delete;

  // Why it cannot be copied ("not a regular file", ...); empty when it can.
  const std::string& refusal() const { return refusal_; }
  // Copies it over `target` in one step (see copyFileAtomically), reading no
  // more than the bound: a file that grows past it fails the copy. Raises
  // 75 naming the file that failed; the target is then as it was.
  void copyOver(const std::string& target, std::string_view source);

 private:
  std::string path_;     // the replacement as the list names it
  int64_t maxBytes_;     // the most bytes it may have
  int fd_ = -1;          // the open file, -1 when it could not be opened
  int openErrno_ = 0;    // why it could not be opened
  std::string refusal_;  // why it is not copied; empty when it is
};

}  // namespace pc::updater
