#pragma once
#include <string_view>

namespace pc::updater {

// True when the text names a version exactly: one to four whole numbers of
// 0 to 65535 separated by single points, as a release's description must
// give it. Spaces are left out and a comma counts as a point, as they do
// when the text is converted; nothing else is read into it (no sign, no
// empty or fifth number, no number that only its low 16 bits would keep).
bool isVersionText(std::string_view text);

}  // namespace pc::updater
