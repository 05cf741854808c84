#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pc::testing {

// The SZDD header: signature, method 'A', the missing last character of
// the file name, and the expanded length (little-endian).
inline std::string szddHeader(char missingChar, uint32_t length) {
  std::string out = "SZDD\x88\xF0\x27\x33";
  out += 'A';
  out += missingChar;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((length >> (8 * i)) & 0xFF);
  return out;
}

// An SZDD file holding `data` as literals only (every flag bit set): the
// simplest valid compressed form, of any size.
inline std::string szddLiterals(std::string_view data, char missingChar = 'B') {
  std::string out = szddHeader(missingChar, static_cast<uint32_t>(data.size()));
  for (size_t i = 0; i < data.size(); i += 8) {
    const std::string_view group = data.substr(i, 8);
    out += static_cast<char>(0xFF >> (8 - group.size()));
    out += group;
  }
  return out;
}

// An SZDD file of `groups` groups of eight matches of the greatest length,
// 18 bytes each from the window's start (spaces before anything is
// written): 17 bytes that expand to 144, some eight and a half times as
// many. Its header declares `declared` bytes, which the format does not
// hold the expansion to.
inline std::string szddLongestMatches(size_t groups, uint32_t declared, char missingChar = 'B') {
  std::string out = szddHeader(missingChar, declared);
  std::string group(1, '\0');  // every flag bit clear: eight matches
  for (int i = 0; i < 8; ++i) group += std::string("\x00\x0F", 2);  // position 0, length 3 + 15
  out.reserve(out.size() + groups * group.size());
  for (size_t i = 0; i < groups; ++i) out += group;
  return out;
}
inline constexpr size_t kSzddMatchGroupBytes = 17;     // one group of eight matches
inline constexpr size_t kSzddMatchGroupExpands = 144;  // what it expands to

}  // namespace pc::testing
