#pragma once
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "common/tests/support/RunProgram.h"

namespace pc::testing {

// Each page's size in points as pdfinfo reports it, rounded: "595x842" for
// A4 portrait, "842x595" for landscape. `scratch` holds pdfinfo's output.
inline std::vector<std::string> pdfPageSizes(const std::filesystem::path& pdf,
                                             const std::filesystem::path& scratch) {
  const ProgramRun run = runProgram({"pdfinfo", "-f", "1", "-l", "9999", pdf.string()}, scratch);
  std::vector<std::string> sizes;
  const std::regex size(R"(Page +\d+ size: +([\d.]+) x ([\d.]+))");
  for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), size);
       it != std::sregex_iterator(); ++it)
    sizes.push_back(std::to_string(std::lround(std::stod((*it)[1]))) + "x" +
                    std::to_string(std::lround(std::stod((*it)[2]))));
  return sizes;
}

}  // namespace pc::testing
