#pragma once
#include <string>
#include <string_view>

namespace pc::pensiondata {

// A connection string fit to be shown: the value of every password item
// (PWD, Password, "... Password") becomes "***"; everything else is kept.
std::string maskConnectionString(std::string_view connection);

// Text from outside (a driver's message) with every occurrence of the
// password replaced by "***", so that it can reach a message or a log.
std::string withoutSecret(std::string text, std::string_view password);

}  // namespace pc::pensiondata
