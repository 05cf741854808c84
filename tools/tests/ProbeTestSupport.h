#pragma once
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tools/pcprobe/Probe.h"

namespace pc::probe {

// What one in-process run of the probe printed and returned.
struct Outcome {
  int exitCode;
  std::string out, err;
};

inline Outcome probe(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = run(args, out, err);
  return {code, out.str(), err.str()};
}

// The engine's realistic case files.
inline std::filesystem::path engineCases() {
  return std::filesystem::path(PC_TEST_SOURCE_DIR) / ".." / ".." / "engine" / "tests" / "cases";
}

}  // namespace pc::probe
