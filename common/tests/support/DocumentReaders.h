#pragma once
// The real readers of the documents the system writes: LibreOffice for RTF,
// xmllint's HTML parser for HTML.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/tests/support/FileText.h"
#include "common/tests/support/RunProgram.h"

namespace pc::testing {

inline constexpr const char* kNoLibreOffice =
    "LibreOffice (soffice) not installed: RTF reader check skipped";

// Whether `program` is an executable file in a folder of PATH.
inline bool onPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view folders(path);
  while (!folders.empty()) {
    const size_t colon = folders.find(':');
    const std::filesystem::path candidate =
        std::filesystem::path(std::string(folders.substr(0, colon))) / std::string(program);
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) break;
    folders.remove_prefix(colon + 1);
  }
  return false;
}

// LibreOffice's plain text (UTF-8) of each RTF file, in one run with a
// profile of its own under `scratch`; "" for a file it could not read. The
// files' names must differ before their extension.
inline std::vector<std::string> libreOfficeText(const std::vector<std::filesystem::path>& files,
                                                const std::filesystem::path& scratch) {
  std::vector<std::string> args = {"soffice", "--headless", "--norestore",
                                   "-env:UserInstallation=file://" + (scratch / "profile").string(),
                                   "--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                                   (scratch / "text").string()};
  for (const auto& file : files) args.push_back(file.string());
  runProgram(args, scratch);
  std::vector<std::string> texts;
  for (const auto& file : files)
    texts.push_back(fileText(scratch / "text" / file.filename().replace_extension(".txt")));
  return texts;
}

// What xmllint's HTML parser says of a file: nothing when it reads it
// cleanly (it exits 0 even after parser errors, so its words are the check).
inline ProgramRun xmllintHtml(const std::filesystem::path& file,
                              const std::filesystem::path& scratch) {
  return runProgram({"xmllint", "--html", "--noout", file.string()}, scratch);
}

}  // namespace pc::testing
