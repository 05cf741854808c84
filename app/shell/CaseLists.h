#pragma once
#include <cstdint>
#include <string_view>

namespace pc::app {

// An entry of a fixed list of a case: its text and the code stored for it.
struct CodedItem {
  std::string_view text;
  int32_t code;
};

// The jurisdictions of a case, in list order; the code is the position from 1.
inline constexpr CodedItem kJurisdictions[] = {{"England/Wales", 1}, {"Scotland", 2}};

// The last coal industry employers of a case, in list order; the empty
// entry (code 0) stands for none.
inline constexpr CodedItem kLastEmployers[] = {
    {"British Coal", 1}, {"Small Mine", 2}, {"Contractor", 3}, {"", 0}};

}  // namespace pc::app
