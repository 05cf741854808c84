#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pc::pensiondata {

// A connection string fit to be shown: the value of every password item
// (PWD, Password, "... Password") becomes "***"; everything else is kept.
std::string maskConnectionString(std::string_view connection);

// The values of the password items of a connection string.
std::vector<std::string> passwordsIn(std::string_view connection);

// Text from outside (a driver's message, a path, an echoed setting) with
// every secret that stands in it as a whole replaced by "***"
// (text::hideWhole).
std::string withoutSecrets(std::string text, const std::vector<std::string>& secrets);

}  // namespace pc::pensiondata
