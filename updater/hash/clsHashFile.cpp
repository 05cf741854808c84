/*
 * Computes the MD5 or SHA-1 digest of a file by reading it in blocks and feeding each to an
 * OpenSSL digest context, so memory use does not grow with the file. A failed step stores its text
 * in the object and returns an empty string, and the descriptor and context are released on each
 * way out. The stored text is cleared when the next hash begins, so it must be read before then.
 */
#include "updater/hash/clsHashFile.h"

#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "common/core/ScopeExit.h"

namespace pc::updater {
namespace {

constexpr size_t kReadBlock = 4096;

std::string systemText() { return errno ? std::strerror(errno) : std::string(); }

// The library's text of its last error, "" when it recorded none.
std::string cryptoText() {
  const unsigned long code = ERR_get_error();
  if (code == 0) return {};
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return text;
}

}  // namespace

std::string clsHashFile::ConvertStringToHex(std::string_view sInput) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(sInput.size() * 2);
  for (const char c : sInput) {
    // Where char is signed, a byte such as 0xE3 would be negative and its shift would index before
    // the table; unsigned, it gives 14 and 3, hence "E3".
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

std::string clsHashFile::HashFile(const std::string& vsFileName, int32_t HashType, bool ReturnRaw) {
  errorMessage_.clear();
  errno = 0;
  const int fd = ::open(vsFileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    errorMessage_ = "Error opening file " + vsFileName + " to hash: " + systemText();
    return {};
  }
  const ScopeExit closeFile([fd] { ::close(fd); });

  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!context) {
    errorMessage_ = "Error opening a Crypto API context: " + cryptoText();
    return {};
  }
  const EVP_MD* algorithm = HashType == kSHA1 ? EVP_sha1() : EVP_md5();
  if (EVP_DigestInit_ex(context.get(), algorithm, nullptr) != 1) {
    errorMessage_ = "Error trying to get a hashing handle: " + cryptoText();
    return {};
  }
  char block[kReadBlock];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0) {
      // A signal arrived before any byte was read, so the same read is simply repeated.
      if (errno == EINTR) continue;
      errorMessage_ = "Error reading data to hash: " + systemText();
      return {};
    }
    if (got == 0) break;
    if (EVP_DigestUpdate(context.get(), block, static_cast<size_t>(got)) != 1) {
      errorMessage_ = "Error hashing data: " + cryptoText();
      return {};
    }
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
    errorMessage_ = "Error retriveing hash key: " + cryptoText();
    return {};
  }
  // The length is passed because a digest may contain zero bytes; it is 16 for MD5 and 20 for
  // SHA-1.
  const std::string raw(reinterpret_cast<const char*>(digest), length);
  return ReturnRaw ? raw : ConvertStringToHex(raw);
}

}  // namespace pc::updater
