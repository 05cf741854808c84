#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "common/core/Export.h"

class QWidget;

namespace pc {

// Help commands, numbered as the program's callers pass them.
namespace helpcmd {
inline constexpr int32_t Context = 1;       // the topic of a context number
inline constexpr int32_t Quit = 2;          // close the help window
inline constexpr int32_t Contents = 3;      // the contents topic
inline constexpr int32_t HelpOnHelp = 4;    // how to use help
inline constexpr int32_t SetContents = 5;   // make a context number the contents topic
inline constexpr int32_t ContextPopup = 8;  // a topic, as a pop-up
inline constexpr int32_t ForceFile = 9;     // make sure the help file is showing
inline constexpr int32_t Finder = 11;       // the topics finder
inline constexpr int32_t Key = 257;         // the topic of a keyword
inline constexpr int32_t Command = 258;     // a help macro
inline constexpr int32_t PartialKey = 261;  // the topics of a partial keyword
inline constexpr int32_t MultiKey = 513;    // a keyword of an alternative table
inline constexpr int32_t SetWinPos = 515;   // the help window's position
}  // namespace helpcmd

// The value a help command carries: a number (context) or a text (keyword).
using HelpData = std::variant<int32_t, std::string>;

// The help seam: the help window in the program, a recording fake in tests.
// `helpFile` is the folder of the program's help pages.
class PC_EXPORT HelpEngine {
 public:
  virtual ~HelpEngine() = default;
  virtual void call(QWidget* owner, const std::string& helpFile, int32_t command,
                    const HelpData& data) = 0;
};

}  // namespace pc
