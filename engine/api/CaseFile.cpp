#include "engine/api/CaseFile.h"

#include <fstream>
#include <vector>

#include "common/core/Error.h"
#include "common/core/Text.h"

namespace pc::engine {
namespace {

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
  const Error e = *currentError();
  throw Error(e.number(), e.source(),
              e.description() + " - " + where(origin, line.number, line.name), e.helpFile(),
              e.helpContext());
}

std::vector<CaseLine> readLines(std::istream& in, std::string_view origin) {
  std::vector<CaseLine> lines;
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string_view line = text::trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    const std::string_view name =
        equals == std::string_view::npos ? std::string_view() : text::trim(line.substr(0, equals));
    if (name.empty())
      raiseError(err::InvalidPropertyValue, "CaseFile",
                 runtimeErrorText(err::InvalidPropertyValue) + " - " + where(origin, number, {}) +
                     ": expected Property=Value");
    lines.push_back({number, std::string(name), std::string(text::trim(line.substr(equals + 1)))});
  }
  if (in.bad())
    raiseError(err::PathFileAccess, "CaseFile",
               runtimeErrorText(err::PathFileAccess) + " - " + std::string(origin));
  return lines;
}

Variant valueOf(const std::string& text) {
  return text::equalsNoCase(text, "Null") ? Variant::null() : Variant(text);
}

}  // namespace

void loadCase(std::istream& in, Dispatchable& record, std::string_view origin) {
  for (const CaseLine& line : readLines(in, origin)) {
    try {
      record.setProperty(line.name, valueOf(line.value));
    } catch (...) {
      raiseAt(origin, line);
    }
  }
}

void loadCaseFile(const std::string& path, Dispatchable& record) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    raiseError(err::FileNotFound, "CaseFile", runtimeErrorText(err::FileNotFound) + " - " + path);
  loadCase(in, record, path);
}

}  // namespace pc::engine
