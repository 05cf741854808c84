#pragma once
#include <filesystem>

namespace pc::pensiondata::testing {

// Where the server driver of the tests' own registry (OdbcRegistry.cpp)
// writes a log when a connection turns its logging on: empty unless one did.
std::filesystem::path driverLogFolder();

}  // namespace pc::pensiondata::testing
