#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/statement/StatementWriter.h"
#include "common/qt/PreviewDocument.h"

namespace pc::app {

// Margins of the print preview's pages, in twips.
inline constexpr int32_t kPreviewMarginTop = 720;
inline constexpr int32_t kPreviewMarginBottom = 576;
// The page header stands this far above the top margin, in twips.
inline constexpr int32_t kPreviewHeaderRise = 400;

// Builds the print preview of a statement from its definition lines: pages
// of A4, portrait for the detailed statement and landscape for the summary,
// each table row as the writer lays it out, and the page header ("Page 2 of
// 3") drawn on every page once the page count is known. `stepText` names
// the step in progress; a failing step leaves the preview as far as it got.
void buildPreview(StatementWriter& w, preview::PreviewDocument& vsP,
                  const std::vector<OutputLine>& definition, bool detail,
                  std::string_view claimantName, std::string& stepText);

}  // namespace pc::app
