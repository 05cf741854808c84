#pragma once
#include <string>
#include <vector>

#include "reports/ReportDefinition.h"

namespace pc::reports {

// Reads the definitions file, our own XML:
//
//   <Reports>
//     <Report name="..." orientation="portrait|landscape">
//       <RecordSource>SELECT ...</RecordSource>
//       <Section kind="ReportHeader|PageHeader|Detail|PageFooter|ReportFooter" height="twips">
//         <Field name="..." text="..." column="..." format="..." align="left|centre|right"
//                font="Arial" size="9" bold="1" italic="0"
//                left="twips" top="twips" width="twips" height="twips">
//           <SubReport> RecordSource and Sections as a report's </SubReport>
//         </Field>
//       </Section>
//     </Report>
//   </Reports>
//
// The reports come in the file's order. A file that cannot be read or is
// not of this form raises 2001 naming the line and column; the file is the
// definitions' only source, so nothing is guessed. Anything but a regular
// file (a pipe, a device) raises 2001 before it is read, as does a file
// larger than kMaxDefinitionsFileBytes, which is never read whole.
std::vector<ReportDefinition> readReportDefinitions(const std::string& path);

}  // namespace pc::reports
