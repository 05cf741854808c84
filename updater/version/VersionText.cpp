#include "updater/version/VersionText.h"

#include <cstdint>

namespace pc::updater {

bool isVersionText(std::string_view text) {
  constexpr int kMostNumbers = 4;
  constexpr uint32_t kLargestNumber = 65535;
  int numbers = 0;
  bool inNumber = false;  // a digit of the current number has been read
  uint32_t value = 0;     // the current number so far
  for (const char c : text) {
    if (c == ' ') continue;
    if (c == '.' || c == ',') {
      if (!inNumber) return false;
      inNumber = false;
      continue;
    }
    if (c < '0' || c > '9') return false;
    if (!inNumber) {
      if (++numbers > kMostNumbers) return false;
      inNumber = true;
      value = 0;
    }
    value = value * 10 + static_cast<uint32_t>(c - '0');
    if (value > kLargestNumber) return false;
  }
  return inNumber;
}

}  // namespace pc::updater
