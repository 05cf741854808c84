#include "pensiondata/query/Secrets.h"

#include "common/core/Text.h"
#include "pensiondata/query/ConnectionString.h"

namespace pc::pensiondata {
namespace {

bool isPasswordKey(std::string_view key) {
  const std::string k = text::lower(text::trim(key));
  return k == "pwd" || k.ends_with("password");
}

// Letters, digits and the bytes of non-ASCII characters join a secret to
// the text around it.
bool joins(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

void maskWhole(std::string& text, std::string_view secret) {
  if (secret.empty()) return;
  constexpr std::string_view kMask = "***";
  size_t at = text.find(secret);
  while (at != std::string::npos) {
    const size_t after = at + secret.size();
    const bool whole = (at == 0 || !joins(text[at - 1]) || !joins(secret.front())) &&
                       (after == text.size() || !joins(text[after]) || !joins(secret.back()));
    if (whole) {
      text.replace(at, secret.size(), kMask);
      at = text.find(secret, at + kMask.size());
    } else {
      at = text.find(secret, at + 1);
    }
  }
}

}  // namespace

std::string maskConnectionString(std::string_view connection) {
  std::string out;
  for (const ConnectionItem& item : connectionItems(connection)) {
    if (item.hasValue() && isPasswordKey(item.key)) {
      out.append(connection.substr(item.begin, item.equals + 1 - item.begin));
      out.append("***");
    } else {
      out.append(connection.substr(item.begin, item.end - item.begin));
    }
    if (item.end < connection.size()) out.push_back(';');
  }
  return out;
}

std::vector<std::string> passwordsIn(std::string_view connection) {
  std::vector<std::string> found;
  for (const ConnectionItem& item : connectionItems(connection))
    if (item.hasValue() && isPasswordKey(item.key) && !item.value.empty())
      found.push_back(item.value);
  return found;
}

std::string withoutSecrets(std::string text, const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) maskWhole(text, secret);
  return text;
}

}  // namespace pc::pensiondata
