#pragma once
#include "common/qt/PreviewDocument.h"
#include "reports/ReportDefinition.h"

namespace pc::reports {

// Page margins of a rendered report, in twips.
inline constexpr int kReportMargin = 720;

// Lays a report out on new pages of `document` (after any it holds): the
// report header on the first page, the page header at the top and the page
// footer at the bottom of every page, a detail band per row of its record
// set (one band without values when it has none), then the report footer.
// A sub-report held by a report-header field is laid out in that field's
// place: its header once, then a detail band per row, the report header
// growing to hold it. "[Page]" and "[Pages]" in a fixed text become the
// page's number and the report's page count. A field naming a column the
// record set lacks raises 3265; a layout that grows past the largest place
// a whole number holds, or texts past kMaxPreviewBytes, raise 2001.
void renderReport(const ReportDefinition& report, preview::PreviewDocument& document);

}  // namespace pc::reports
