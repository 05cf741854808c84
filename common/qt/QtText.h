#pragma once
#include <QString>
#include <string_view>

namespace pc {

// UTF-8 text, NUL characters included, as Qt text.
inline QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace pc
