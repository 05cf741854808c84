// The writer's settings: page set-up, font sizes, fonts, styles and the
// change of style, and its by-name table.
#include "common/core/Checked.h"
#include "common/core/Text.h"
#include "engine/core/Trap.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/output/OutputErrors.h"
#include "engine/output/clsQVROutput.h"

namespace pc::engine {

// Keeps the page geometry, the font size table, and the fonts and styles from which the writer
// builds its text. A change of paper or orientation works out the page width and the RTF set-up
// text again. Fonts carry start and end texts with an open place for the size; adding a style
// fills that place and wraps bold and italic around it. A style therefore needs its font added
// first, and the staging style shares its member with the style in force.
PC_DEFINE_MEMBERS(clsQVROutput, PC_QVROUTPUT_ALL_MEMBERS)
namespace {

// A4 in twips.
constexpr int32_t kA4ShortSide = 11907;
constexpr int32_t kA4LongSide = 16840;
constexpr int32_t kDefaultMargin = 1080;
// HTML tables fill the page: 100 per cent.
constexpr int32_t kHtmlPageWidth = 100;
// Font size entries 1 to 7 of a new writer, in half-points (8 to 36 points).
constexpr int16_t kDefaultFontSizes[] = {16, 20, 24, 28, 36, 48, 72};

}  // namespace

clsQVROutput::clsQVROutput() {
  output_err::trappedStep("Class_Initialize", [&] { SetDefaults(); });
}

void clsQVROutput::SetDefaults() {
  output_err::trappedStep("SetDefaults", [&] {
    // Both setters work the page out again, so the result that stands is the one after
    // setOrientation, when paper and orientation are both set.
    setPaperSize(kA4);
    setOrientation(kPortrait);
    // Margins for the next page set-up; this one keeps the page it worked out.
    storeMarginLeft(kDefaultMargin);
    storeMarginRight(kDefaultMargin);
    storeMarginTop(kDefaultMargin);
    storeMarginBottom(kDefaultMargin);
    // Entry 0 is left alone because the table is used from 1: entry 3 gets 24 half-points, which
    // is 12 points.
    for (size_t i = 0; i < std::size(kDefaultFontSizes); ++i) fontSizes_[i + 1] = kDefaultFontSizes[i];
  });
}

void clsQVROutput::setOrientation(int32_t value) {
  if (value != kPortrait && value != kLandscape)
    errorHandler().Raise(output_err::kUnsupportedPage, output_err::writerStep("Orientation Let"));
  storeOrientation(value);
  SetPaperSize();
}

void clsQVROutput::setPaperSize(int32_t value) {
  if (value != kA4) errorHandler().Raise(output_err::kUnsupportedPage, output_err::writerStep("PaperSize Let"));
  storePaperSize(value);
  SetPaperSize();
}

void clsQVROutput::SetPaperSize() {
  output_err::trappedStep("SetPaperSize", [&] {
    if (PaperSize_ == kA4) {
      const bool portrait = Orientation_ == kPortrait;
      storePaperWidth(portrait ? kA4ShortSide : kA4LongSide);
      storePaperHeight(portrait ? kA4LongSide : kA4ShortSide);
    }
    // With the default margins an A4 portrait page leaves 11907 - 1080 - 1080 = 9747 twips, a
    // landscape one 14680. The subtraction runs in 64 bits so that extreme margins reach the range
    // check instead of overflowing before it.
    storePageWidth(OutputMode_ == OM_HTML
                       ? kHtmlPageWidth
                       : checkedInt32(int64_t{PaperWidth_} - MarginLeft_ - MarginRight_));
    pageSetup_ = "\\psz" + std::to_string(PaperSize_) + "\\paperw" + std::to_string(PaperWidth_) +
                 "\\paperh" + std::to_string(PaperHeight_);
    if (Orientation_ == kLandscape) pageSetup_ += "\\lndscpsxn";
    // The closing space ends the last control word, so text that follows is not read as part of
    // the bottom margin.
    pageSetup_ += "\\margl" + std::to_string(MarginLeft_) + "\\margr" +
                  std::to_string(MarginRight_) + "\\margt" + std::to_string(MarginTop_) +
                  "\\margb" + std::to_string(MarginBottom_) + " ";
  });
}

double clsQVROutput::FontSize(int16_t Index) const {
  return output_err::trappedStep("FontSize Get", [&] { return checkedAt(fontSizes_, Index) / 2.0; });
}

void clsQVROutput::setFontSize(int16_t Index, double points) {
  output_err::trappedStep("FontSize Let", [&] {
    int16_t& entry = checkedAt(fontSizes_, Index);
    // Styles already added keep the size written into their texts; only styles added afterwards
    // pick up the new entry.
    entry = toInt16(points * 2);
  });
}

OutputLine clsQVROutput::MakeOutputLine(std::string OutputText, std::string Flags,
                                        std::string Repeat, std::string Columns,
                                        std::string Style, bool Heading, bool InlineChange,
                                        bool Header) {
  return {std::move(OutputText), std::move(Flags), std::move(Repeat), std::move(Columns),
          std::move(Style),      Heading,          InlineChange,      Header};
}

// These setters write to currentStyle_, which also holds the style in force: AddCurrentStyle files
// what was staged, and ChangeStyle overwrites it.
void clsQVROutput::setCurrentStyleName(const std::string& value) { currentStyle_.StyleName = value; }
void clsQVROutput::setCurrentStyleFont(int16_t value) { currentStyle_.Font = value; }
void clsQVROutput::setCurrentStyleFontSize(int16_t value) { currentStyle_.FontSize = value; }
void clsQVROutput::setCurrentStyleBold(bool value) { currentStyle_.Bold = value; }
void clsQVROutput::setCurrentStyleItalic(bool value) { currentStyle_.Italic = value; }
void clsQVROutput::setCurrentFontFontName(const std::string& value) { currentFont_.FontName = value; }
void clsQVROutput::setCurrentFontRTFDefinition(const std::string& value) {
  currentFont_.RTFDefinition = value;
}

std::string clsQVROutput::SubstPageNumbers(std::string_view sText, std::string_view sPage,
                                           std::string_view sPages) {
  return pageNumberMarks(sText, sPage, sPages);
}

void clsQVROutput::setSubstituteObject(std::shared_ptr<ValueSource> source) {
  output_err::trappedStep("SubstituteObject Set",
          [&] { source_ = std::move(source); });
}

void clsQVROutput::AddFont(OutputFont& NewFont) {
  output_err::trappedStep("AddFont", [&] {
    // The count before the add is the number, so the first font is 0 and font n sits at position n
    // + 1.
    NewFont.FontNumber = checkedInt16(static_cast<int64_t>(fonts_.size()));
    // The "!" holds the place of the size until AddStyle fills it. Two groups are opened here,
    // which the two braces of RTFEnd close.
    NewFont.RTFStart = "{\\f" + std::to_string(NewFont.FontNumber) + "{\\fs! ";
    NewFont.RTFEnd = "}}";
    NewFont.HTMLStart = "<font size=\"!\" face=\"" + NewFont.FontName + "\">";
    NewFont.HTMLEnd = "</font>";
    fonts_.add(NewFont.FontName, NewFont);
  });
}

void clsQVROutput::AddCurrentFont() { AddFont(currentFont_); }

void clsQVROutput::AddStyle(OutputStyle& NewStyle) {
  output_err::trappedStep("AddStyle", [&] {
    // Font numbers start at 0 but positions at 1.
    const OutputFont& font = fonts_.atPosition(int64_t{NewStyle.Font} + 1);
    NewStyle.FontName = font.FontName;
    NewStyle.PointSize = FontSize(NewStyle.FontSize);
    // RTF takes the size in half-points, HTML the table index itself: with the default sizes,
    // index 3 gives \fs24 in RTF and size 3 in HTML.
    const std::string halfPoints = std::to_string(checkedAt(fontSizes_, NewStyle.FontSize));
    NewStyle.RTFStart = text::replaceAll(font.RTFStart, "!", halfPoints);
    NewStyle.RTFEnd = font.RTFEnd;
    NewStyle.HTMLStart = text::replaceAll(font.HTMLStart, "!", std::to_string(NewStyle.FontSize));
    NewStyle.HTMLEnd = font.HTMLEnd;
    // Start texts grow at the back and end texts at the front, so the marks close in reverse
    // order. A style both bold and italic ends in four braces in RTF, and in HTML closes italic,
    // then bold, then the font.
    if (NewStyle.Bold) {
      NewStyle.RTFStart += "{\\b ";
      NewStyle.RTFEnd.insert(0, "}");
      NewStyle.HTMLStart += "<b>";
      NewStyle.HTMLEnd.insert(0, "</b>");
    }
    if (NewStyle.Italic) {
      NewStyle.RTFStart += "{\\i ";
      NewStyle.RTFEnd.insert(0, "}");
      NewStyle.HTMLStart += "<i>";
      NewStyle.HTMLEnd.insert(0, "</i>");
    }
    styles_.add(NewStyle.StyleName, NewStyle);
  });
}

void clsQVROutput::AddCurrentStyle() { AddStyle(currentStyle_); }

void clsQVROutput::AddDefaultFont() {
  output_err::trappedStep("AddDefaultFont", [&] {
    currentFont_.FontName = "Arial";
    // The definition names \f0, which matches the number AddFont gives because StartOutput calls
    // this only while there are no fonts.
    currentFont_.RTFDefinition = "{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}";
    AddFont(currentFont_);
  });
}

// A 12-point plain style on the first font, under the staging style's name.
void clsQVROutput::AddDefaultStyle() {
  output_err::trappedStep("AddDefaultStyle", [&] {
    currentStyle_.Font = 0;
    currentStyle_.FontSize = 3;
    // AddStyle works the point size out again from entry 3, so a changed font size table decides
    // the real size.
    currentStyle_.PointSize = 12;
    currentStyle_.Bold = false;
    currentStyle_.Italic = false;
    AddStyle(currentStyle_);
  });
}

// Without a "Header" style the header style stays as it was.
void clsQVROutput::SetHeaderStyle() {
  if (styles_.contains(kHeaderStyleName)) headerStyle_ = styles_.byKey(kHeaderStyleName);
}

void clsQVROutput::ChangeStyle(std::string_view name) {
  output_err::trappedStep("ChangeStyle", [&] {
    // The copy replaces the whole staging style, so values staged but not yet added are lost.
    currentStyle_ = styles_.byKey(name);
    // Set only after the style was found. AppendLine clears the flag before each possible change,
    // so after a written row it tells whether that row changed the style.
    storeStyleChange(true);
  });
}

}  // namespace pc::engine
