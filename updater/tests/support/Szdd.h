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

}  // namespace pc::testing
