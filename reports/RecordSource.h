#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "pensiondata/query/Backend.h"

namespace pc::reports {

// The rows of a report's record source, read on `connection` within the
// report bounds (ReportLimits.h). A record source is SQL text, one SELECT
// that only reads, or a name: a stored query of the database, or else a
// table or view, whose rows it reads. A stored query needs no parameters
// (a report has no values to give them) and its text passes the same
// check as SQL text. Anything else, and a source past a bound, raises
// 2001 from `errorSource`, naming the report `reportName`; what the
// database refuses raises its own error.
std::shared_ptr<const pensiondata::Snapshot> readRecordSource(pensiondata::Connection& connection,
                                                              std::string_view recordSource,
                                                              const std::string& reportName,
                                                              const std::string& errorSource);

}  // namespace pc::reports
