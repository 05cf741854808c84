/*
 * Reads a case as text and writes it into a record, one property a line. loadCaseFile takes the
 * whole file into memory within the size limit and hands it to loadCase, which parses all lines
 * through readLines before it sets the first property. Failures leave as errors whose description
 * says where in the input they arose.
 */
#include "engine/api/CaseFile.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "common/core/Error.h"
#include "common/core/Text.h"

namespace pc::engine {
namespace {

constexpr const char* kSource = "CaseFile";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One assignment, trimmed. The number counts from 1 and includes skipped lines, so it matches what
// an editor shows; the name is never empty, the value may be.
struct CaseLine {
  int number = 0;
  std::string name;
  std::string value;
};

std::string where(std::string_view origin, int line, std::string_view name) {
  std::string text = origin.empty() ? std::string() : std::string(origin) + " ";
  text += "line " + std::to_string(line);
  if (!name.empty()) text += ": " + std::string(name);
  return text;
}

// The error being handled, with the place in the case file added.
[[noreturn]] void raiseAt(std::string_view origin, const CaseLine& line) {
  // Relies on an exception being handled, so call this only from a catch block. Number, source and
  // help details are kept, so a host can still tell errors apart by number.
  const Error e = *currentError();
  throw Error(e.number(), e.source(),
              e.description() + " - " + where(origin, line.number, line.name), e.helpFile(),
              e.helpContext());
}

std::vector<CaseLine> readLines(std::istream& in, std::string_view origin) {
  std::vector<CaseLine> lines;
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    // The file is opened as binary, so a line ending of CR LF leaves the CR here.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string_view line = text::trim(raw);
    if (line.empty() || line.front() == '#') continue;
    // Only the first "=" divides the line: "A=b=c" sets A to "b=c", and "A=" sets it to empty
    // text.
    const auto equals = line.find('=');
    const std::string_view name =
        equals == std::string_view::npos ? std::string_view() : text::trim(line.substr(0, equals));
    if (name.empty())
      raiseError(err::InvalidPropertyValue, kSource,
                 runtimeErrorText(err::InvalidPropertyValue) + " - " + where(origin, number, {}) +
                     ": expected Property=Value");
    lines.push_back({number, std::string(name), std::string(text::trim(line.substr(equals + 1)))});
  }
  // getline stops in the same way at the end and on a read error; only bad() tells them apart.
  if (in.bad())
    raiseError(err::PathFileAccess, kSource,
               runtimeErrorText(err::PathFileAccess) + " - " + std::string(origin));
  return lines;
}

// The file's text up to the limit, without a byte-order mark at its start.
std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    raiseError(err::FileNotFound, kSource, runtimeErrorText(err::FileNotFound) + " - " + path);
  // The extra byte shows whether the file goes past the limit: 1048576 bytes are accepted, 1048577
  // are not.
  std::string text(kCaseFileLimit + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets the fail and end flags, which is normal, so only bad()
  // counts as an error.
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

Variant valueOf(const std::string& text) {
  return text::equalsNoCase(text, "Null") ? Variant::null() : Variant(text);
}

}  // namespace

void loadCase(std::istream& in, Dispatchable& record, std::string_view origin) {
  // Properties set before a refused one keep their new values; nothing is rolled back.
  for (const CaseLine& line : readLines(in, origin)) {
    try {
      record.setProperty(line.name, valueOf(line.value));
    } catch (...) {
      raiseAt(origin, line);
    }
  }
}

void loadCaseFile(const std::string& path, Dispatchable& record) {
  std::istringstream in(fileText(path));
  loadCase(in, record, path);
}

}  // namespace pc::engine
