#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/tests/support/FileText.h"

namespace pc::app::testing {

// A mail command that records its arguments, one a line, into a file
// beside it and ends with the exit code it is given.
class FakeMailCommand {
 public:
  FakeMailCommand(const std::filesystem::path& folder, int exitCode = 0)
      : command_(folder / "fake-xdg-email"), record_(folder / "mail-arguments.txt") {
    pc::testing::writeFile(command_, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" +
                                         record_.string() + "'; done\nexit " + std::to_string(exitCode) +
                                         "\n");
    ::chmod(command_.c_str(), 0755);
  }

  std::string command() const { return command_.string(); }
  // The arguments of every start, in order.
  std::vector<std::string> arguments() const { return pc::testing::readLines(record_); }
  bool started() const { return std::filesystem::exists(record_); }

 private:
  std::filesystem::path command_;
  std::filesystem::path record_;
};

}  // namespace pc::app::testing
