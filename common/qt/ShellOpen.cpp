/*
 * Decides whether a text may be handed to the desktop, then hands it over. The trimmed text is
 * split on whether it starts with a scheme: with one it is checked as an address, without one as a
 * file on disk. Each check either returns a filled target or raises, so the shell service is
 * reached only after a check has passed.
 */
#include "ShellOpen.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "WindowServices.h"
#include "common/core/Error.h"
#include "common/core/Text.h"

namespace pc {
namespace {

constexpr std::string_view kSource = "ShellOpen";
namespace fs = std::filesystem;

bool isSchemeChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// The scheme of an address ("http" of "http://..."), "" when the text has none.
std::string_view schemeOf(std::string_view text) {
  const size_t colon = text.find(':');
  // A colon at index 1 gives no scheme, so "C:/a.txt" is treated as a file path. The bound also
  // ensures that text[0] exists for the next test.
  if (colon == std::string_view::npos || colon < 2) return {};
  if (!std::isalpha(static_cast<unsigned char>(text[0]))) return {};
  const std::string_view scheme = text.substr(0, colon);
  return std::all_of(scheme.begin(), scheme.end(), isSchemeChar) ? scheme : std::string_view();
}

bool hasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, the bytes of UTF-8 letters are negative and would count as below 0x20
    // without the cast.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

// The reason only: callers put the target in front of it.
[[noreturn]] void refuse(std::string_view why) { raiseError(err::InvalidCall, kSource, why); }

ShellTarget checkAddress(std::string_view address, std::string_view scheme) {
  if (hasControlCharacter(address)) refuse("The address is not valid.");
  const std::string_view rest = address.substr(scheme.size() + 1);
  if (text::equalsNoCase(scheme, "mailto")) {
    if (rest.empty()) refuse("The address names no mail box.");
    return {ShellTarget::Kind::WebAddress, std::string(address)};
  }
  if (text::equalsNoCase(scheme, "http") || text::equalsNoCase(scheme, "https")) {
    if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/')
      refuse("The address names no web server.");
    return {ShellTarget::Kind::WebAddress, std::string(address)};
  }
  refuse("Only web (http, https) and mail (mailto) addresses are opened.");
}

bool isProgram(const fs::path& path, fs::perms perms) {
  constexpr fs::perms anyExecute =
      fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  // A desktop launcher starts the program it names when opened.
  return (perms & anyExecute) != fs::perms::none ||
         text::equalsNoCase(path.extension().string(), ".desktop");
}

ShellTarget checkDocument(std::string_view target) {
  const fs::path path(target);
  std::error_code ec;
  // With the error code passed, a missing file comes back as a status to test instead of a
  // filesystem exception, so the caller gets this program's own error.
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) raiseError(err::FileNotFound, kSource);
  if (fs::is_directory(status)) refuse("A folder is not a document.");
  if (!fs::is_regular_file(status)) refuse("The file is not a document.");
  // A link is judged, and opened, as the file it leads to.
  const fs::path real = fs::canonical(path, ec);
  if (ec) refuse("The file is not a document.");
  // Both names are tested because either may carry the launcher extension: "notes.txt" may link to
  // "run.desktop", or the reverse. The permissions are those of the file the link leads to, as
  // fs::status follows links.
  if (isProgram(path, status.permissions()) || isProgram(real, status.permissions()))
    refuse("The file is a program and is not opened.");
  return {ShellTarget::Kind::Document, real.string()};
}

}  // namespace

ShellTarget checkShellTarget(std::string_view target) {
  const std::string_view trimmed = text::trim(target);
  if (trimmed.empty()) raiseError(err::InvalidCall, kSource, "There is nothing to open.");
  const std::string_view scheme = schemeOf(trimmed);
  // The scheme decides before the disk is looked at: "report:1.txt" is refused as an address even
  // if such a file exists, while "/tmp/report:1.txt" is checked as a document.
  return scheme.empty() ? checkDocument(trimmed) : checkAddress(trimmed, scheme);
}

void shellOpen(QWidget* owner, std::string_view target) {
  shellService().open(owner, checkShellTarget(target));
}

}  // namespace pc
