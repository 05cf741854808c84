#pragma once
#include <QString>
#include <string_view>
#include <vector>

#include "common/qt/RtfParser.h"

namespace pc::rtf {

// A piece of text of one look.
struct StyledRun {
  QString text;
  CharState look;
};

// The text of a piece of RTF, such as a preview cell's "{{\b Total}}", as
// runs of one look; a paragraph end is a line feed. Tables are not kept.
std::vector<StyledRun> readRuns(std::string_view rtf);

}  // namespace pc::rtf
