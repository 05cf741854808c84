#pragma once
#include <cstdint>
#include <string>

namespace pc::app {

// What the user is told when an update did not happen: the file name,
// " has not been updated:", a line feed, then the line of the first result
// bit in the order below (not the lowest bit), and for the failures that
// have one, a line feed and the updater's error text.
std::string updateFailureMessage(const std::string& fileName, int32_t result,
                                 const std::string& errorText);

// Results the version dialog has already explained: nothing more is shown.
bool updateResultIsSilent(int32_t result);

}  // namespace pc::app
