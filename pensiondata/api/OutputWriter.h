#pragma once
#include <cstdint>
#include <string>

#include "common/core/Export.h"

namespace pc {

// What the data component needs of the statement writer to give it the
// font sizes, fonts and styles stored in the pension data database. The
// writer raises its own errors (9 for a size slot outside 0 to 7, 457 for a
// duplicate font or style name, a style naming a font never added).
class PC_EXPORT OutputWriter {
 public:
  virtual ~OutputWriter() = default;

  // Slot `Index` (0 to 7) of the font-size table, in points.
  virtual void setFontSize(int16_t Index, double points) = 0;

  virtual void setCurrentFontFontName(const std::string& value) = 0;
  virtual void setCurrentFontRTFDefinition(const std::string& value) = 0;
  // Adds the current font; fonts are numbered 0, 1, ... as they are added.
  virtual void AddCurrentFont() = 0;

  virtual void setCurrentStyleFont(int16_t value) = 0;
  virtual void setCurrentStyleBold(bool value) = 0;
  virtual void setCurrentStyleFontSize(int16_t value) = 0;
  virtual void setCurrentStyleItalic(bool value) = 0;
  virtual void setCurrentStyleName(const std::string& value) = 0;
  virtual void AddCurrentStyle() = 0;
};

}  // namespace pc
