/*
 * Decides by its characters alone whether an address can stand as one command-line argument.
 */
#include "app/mail/MailAddress.h"

#include <algorithm>

namespace pc::app {

bool isPlainMailAddress(std::string_view address) {
  if (address.empty() || address.front() == '-') return false;
  if (std::count(address.begin(), address.end(), '@') != 1) return false;
  return std::none_of(address.begin(), address.end(), [](char c) {
    // Where char is signed, a byte such as 0xE9 would be negative and count as a control
    // character.
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' || u == 0x7f;
  });
}

}  // namespace pc::app
