/*
 * Looks a field up by name in section order, the first match winning, without descending into
 * sub-reports.
 */
#include "reports/ReportDefinition.h"

#include "common/core/Text.h"

namespace pc::reports {

ReportField* ReportDefinition::field(std::string_view fieldName) {
  for (ReportSection& section : sections)
    for (ReportField& candidate : section.fields)
      if (text::equalsNoCase(candidate.name, fieldName)) return &candidate;
  return nullptr;
}

}  // namespace pc::reports
