#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "pensiondata/query/Snapshot.h"

namespace pc::reports {

struct ReportDefinition;

// How a field's text sits in its box.
enum class FieldAlignment { Left, Centre, Right };

// One field of a section: a fixed text or a column of the record source,
// shown in its format, font and alignment in a box given in twips from the
// section's top-left corner. A field of the report header may hold a
// sub-report instead, rendered in its place.
struct ReportField {
  std::string name;    // how the window finds it ("DataVersion")
  std::string text;    // the fixed text (the window may set it)
  std::string column;  // the record source's column shown; empty for a fixed text
  std::string format;  // "0.00", "#,##0.00", "dd mmm yyyy"; empty: the value as it is
  FieldAlignment alignment = FieldAlignment::Left;
  std::string fontName = "Arial";
  double fontPoints = 9;
  bool bold = false;
  bool italic = false;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::shared_ptr<ReportDefinition> subReport;  // none unless the field holds one
};

// The sections of a report, by index.
enum SectionIndex { ReportHeader = 0, PageHeader = 1, Detail = 2, PageFooter = 3, ReportFooter = 4 };
inline constexpr int kSectionCount = 5;

// A band of a report: its height in twips and its fields.
struct ReportSection {
  int height = 0;
  std::vector<ReportField> fields;
};

// One report of the definitions file: its record source (SQL over the
// pension data, or blank), its page orientation and its five sections;
// once loaded, the rows the window read for it.
struct ReportDefinition {
  std::string name;
  std::string recordSource;
  bool landscape = false;
  std::array<ReportSection, kSectionCount> sections;
  // The record set the report renders from; none renders the detail once, without values.
  std::shared_ptr<const pensiondata::Snapshot> recordset;

  // The field of that name (any case) in any section; null when none.
  ReportField* field(std::string_view fieldName);
};

}  // namespace pc::reports
