#pragma once
#include <cstdint>
#include <string_view>

namespace pc::reports {

// The component's application error numbers (texts in its message table).
namespace reperr {
inline constexpr int32_t ConnectFailed = 2000;       // the pension data cannot be opened
inline constexpr int32_t DefinitionsInvalid = 2001;  // the definitions file cannot be read
inline constexpr int32_t DefinitionsMissing = 2002;  // the definitions file is not there
}  // namespace reperr

// The component's title: its error log and its window memory carry it.
inline constexpr std::string_view kComponentTitle = "QVRPenDR";
// The definitions file, in the component's folder.
inline constexpr std::string_view kDefinitionsFileName = "ZORIQREP.XML";

}  // namespace pc::reports
