/*
 * Reads a whole case file into memory in binary mode, with a limit on its size, and raises a
 * runtime error that names the path when it cannot.
 */
#include "tools/pcprobe/CaseFileText.h"

#include <fstream>
#include <string_view>

#include "common/core/Error.h"

namespace pc::probe {
namespace {

constexpr const char* kSource = "CaseFile";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string readCaseFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    raiseError(err::FileNotFound, kSource, runtimeErrorText(err::FileNotFound) + " - " + path);
  // The extra byte tells a file of exactly the limit, which is accepted, from a longer one.
  std::string text(kCaseFileLimit + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets the end and fail flags, not the bad flag, so only a real
  // read error raises here.
  if (in.bad())
    raiseError(err::PathFileAccess, kSource, runtimeErrorText(err::PathFileAccess) + " - " + path);
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kCaseFileLimit)
    raiseError(err::InvalidCall, kSource,
               runtimeErrorText(err::InvalidCall) + " - " + path +
                   " is larger than a case file may be (" + std::to_string(kCaseFileLimit) +
                   " bytes)");
  if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

}  // namespace pc::probe
