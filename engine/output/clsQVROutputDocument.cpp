// The start and end of a document and its page header.
#include "engine/core/Trap.h"
#include "engine/output/OutputErrors.h"
#include "engine/output/clsQVROutput.h"

namespace pc::engine {
// Opens and closes a document and renders its page header. StartOutput clears the state of the
// previous document, makes sure a font and then a style exist, and puts the first style in force;
// the copy in documentStyle_ lets EndOutput close with that style whatever the lines changed to.
std::string clsQVROutput::StartOutput(std::string_view sTitle) {
  return output_err::trappedStep("StartOutput", [&] {
    const DocumentFormat& format = documentFormat(OutputMode_);
    resetMembers();
    document_ = {};
    lastRowCells_.clear();
    if (fonts_.empty()) AddDefaultFont();
    if (styles_.empty()) AddDefaultStyle();
    ChangeStyle(styles_.atPosition(1).StyleName);
    SetHeaderStyle();
    documentStyle_ = currentStyle_;
    return format.finished(format.documentStart(sTitle, fonts_, pageSetup_, documentStyle_));
  });
}

std::string clsQVROutput::EndOutput() {
  return output_err::trappedStep("EndOutput", [&] {
    const DocumentFormat& format = documentFormat(OutputMode_);
    // tableOpen becomes true only after newLayout has assigned layout_, so the pointer is read
    // only when a layout exists.
    const std::string tableEnd = document_.tableOpen ? layout_->tableEnd : std::string();
    return format.finished(format.documentEnd(tableEnd, pageSetup_, documentStyle_));
  });
}

std::string clsQVROutput::Header() const {
  return output_err::trappedStep("Header Get", [&] {
    const DocumentFormat& format = documentFormat(OutputMode_);
    return format.finished(format.header(document_.headerText, HeaderAlign_, headerStyle_));
  });
}

}  // namespace pc::engine
