#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pc::updater {

// The MD5 or SHA-1 digest of a whole file, as upper-case hexadecimal or as
// the raw digest bytes. Never raises: a failure gives "" and leaves its
// text in ErrorMessage.
class clsHashFile {
 public:
  // Algorithm numbers of HashFile; any other number means MD5.
  static constexpr int32_t kMD5 = 32771;
  static constexpr int32_t kSHA1 = 32772;

  const std::string& ErrorMessage() const { return errorMessage_; }
  std::string HashFile(const std::string& vsFileName, int32_t HashType, bool ReturnRaw);
  // Each byte as two upper-case hexadecimal digits.
  static std::string ConvertStringToHex(std::string_view sInput);

 private:
  std::string errorMessage_;  // text of the last failure, "" after a success
};

}  // namespace pc::updater
