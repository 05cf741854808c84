/*
 * Lets tests see what a component sends to its writer, as one text for each call. Setters record
 * their value at once; the checks that can fail run before recording, so a refused call leaves no
 * entry. The fonts added so far decide which styles are accepted.
 */
#pragma once
#include <string>
#include <vector>

#include "common/core/Error.h"
#include "common/core/Variant.h"
#include "pensiondata/api/OutputWriter.h"

namespace pc::pensiondata::testing {

// Records every call in order and refuses what the statement writer refuses.
class RecordingWriter : public OutputWriter {
 public:
  std::vector<std::string> calls;

  void setFontSize(int16_t index, double points) override {
    if (index < 0 || index > 7) raiseError(err::Subscript, "clsQVROutput:FontSize Let");
    calls.push_back("FontSize(" + std::to_string(index) + ")=" + numberText(points));
  }
  void setCurrentFontFontName(const std::string& v) override { calls.push_back("FontName=" + v); }
  void setCurrentFontRTFDefinition(const std::string& v) override {
    calls.push_back("RTFDefinition=" + v);
  }
  void AddCurrentFont() override {
    calls.push_back("AddCurrentFont");
    ++fonts_;
  }
  void setCurrentStyleFont(int16_t v) override {
    // Not checked here: an index without a font is refused only when the style is added.
    styleFont_ = v;
    calls.push_back("StyleFont=" + std::to_string(v));
  }
  void setCurrentStyleBold(bool v) override { calls.push_back(std::string("Bold=") + (v ? "T" : "F")); }
  void setCurrentStyleFontSize(int16_t v) override {
    calls.push_back("StyleFontSize=" + std::to_string(v));
  }
  void setCurrentStyleItalic(bool v) override {
    calls.push_back(std::string("Italic=") + (v ? "T" : "F"));
  }
  void setCurrentStyleName(const std::string& v) override { calls.push_back("StyleName=" + v); }
  void AddCurrentStyle() override {
    // Indexes count from 0, so with two fonts added 0 and 1 pass and 2 raises.
    if (styleFont_ >= fonts_) raiseError(err::Subscript, "clsQVROutput:AddStyle");
    calls.push_back("AddCurrentStyle");
  }

 private:
  int fonts_ = 0;
  int styleFont_ = 0;
};

}  // namespace pc::pensiondata::testing
