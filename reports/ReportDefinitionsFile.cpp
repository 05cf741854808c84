/*
 * Reads the report definitions in one forward pass over the XML, each nested method consuming its
 * own element up to its end tag. A report body holds sections, sections hold fields, and a field
 * may hold a sub-report, which is read as a body again. Whatever is refused ends in one error
 * raised with the file's path, so a caller gets either the full list or nothing. XML errors may
 * simply end the loops, which is why the reader checks for them once more at the end.
 */
#include "reports/ReportDefinitionsFile.h"

#include <QXmlStreamReader>

#include "common/core/Error.h"
#include "common/core/MessageTables.h"
#include "common/core/RegularFile.h"
#include "common/core/Text.h"
#include "reports/ReportErrors.h"
#include "reports/ReportLimits.h"

namespace pc::reports {
namespace {

constexpr std::string_view kSource = "ReportDefinitions";

constexpr std::pair<std::string_view, int> kSectionKinds[] = {
    {"ReportHeader", ReportHeader}, {"PageHeader", PageHeader}, {"Detail", Detail},
    {"PageFooter", PageFooter},     {"ReportFooter", ReportFooter},
};

[[noreturn]] void invalid(const std::string& detail) {
  throw Error(reperr::DefinitionsInvalid, std::string(kSource),
              errorMessage(MessageTable::Reports, reperr::DefinitionsInvalid) + " - " + detail);
}

// Good for one pass: reading moves the stream on, and attributes are those of the start tag it
// currently stands on.
class Reader {
 public:
  Reader(const QByteArray& content, std::string path) : xml_(content), path_(std::move(path)) {}

  std::vector<ReportDefinition> reports() {
    std::vector<ReportDefinition> result;
    // Text that is not XML also lands here; fail then gives the parser's own message instead of
    // this one.
    if (!xml_.readNextStartElement() || xml_.name() != QStringLiteral("Reports"))
      fail("the root element must be Reports");
    while (xml_.readNextStartElement()) {
      if (xml_.name() != QStringLiteral("Report")) fail("unexpected element " + element());
      ReportDefinition report;
      report.name = attribute("name");
      // An absent name reads as empty, so this refuses a missing name as well as a blank one.
      if (text::trim(report.name).empty()) fail("a report has no name");
      const std::string orientation = attribute("orientation");
      // Any other value, or none, means portrait.
      report.landscape = text::equalsNoCase(orientation, "landscape");
      readReportBody(report, 0);
      result.push_back(std::move(report));
    }
    // The loops stop in the same way at an end tag and at a parse error. Without this check a file
    // cut off halfway would return the reports read so far as if it were complete.
    finish();
    return result;
  }

 private:
  // RecordSource and Section elements up to the end of the current element,
  // of a report held `depth` sub-reports deep.
  void readReportBody(ReportDefinition& report, int depth) {
    while (xml_.readNextStartElement()) {
      if (xml_.name() == QStringLiteral("RecordSource")) {
        // A child element inside the text is a parse error here, which the final check raises.
        report.recordSource = xml_.readElementText().toStdString();
      } else if (xml_.name() == QStringLiteral("Section")) {
        readSection(report, depth);
      } else {
        fail("unexpected element " + element());
      }
    }
  }

  void readSection(ReportDefinition& report, int depth) {
    const std::string kind = attribute("kind");
    int index = -1;
    for (const auto& [name, value] : kSectionKinds)
      if (text::equalsNoCase(kind, name)) index = value;
    if (index < 0) fail("unknown section kind \"" + kind + "\"");
    // A second section of the same kind adds its fields to those already there, while its height
    // replaces the earlier one.
    ReportSection& section = report.sections[static_cast<size_t>(index)];
    section.height = measure("height", Size);
    while (xml_.readNextStartElement()) {
      if (xml_.name() != QStringLiteral("Field")) fail("unexpected element " + element());
      section.fields.push_back(readField(depth));
    }
  }

  ReportField readField(int depth) {
    ReportField field;
    // All attributes are read before the loop below, since moving to the next element discards
    // them.
    field.name = attribute("name");
    field.text = attribute("text");
    field.column = attribute("column");
    field.format = attribute("format");
    const std::string align = attribute("align");
    // Anything unrecognised keeps the default, left.
    if (text::equalsNoCase(align, "right"))
      field.alignment = FieldAlignment::Right;
    else if (text::equalsNoCase(align, "centre") || text::equalsNoCase(align, "center"))
      field.alignment = FieldAlignment::Centre;
    if (const std::string font = attribute("font"); !font.empty()) field.fontName = font;
    // Read as a whole number, so "10.5" is refused rather than rounded.
    field.fontPoints = number("size", 9);
    if (field.fontPoints < 1 || field.fontPoints > kMaxFontPoints)
      fail("size " + std::to_string(static_cast<int>(field.fontPoints)) + " is outside 1 to " +
           std::to_string(kMaxFontPoints) + " points");
    field.bold = number("bold", 0) != 0;
    field.italic = number("italic", 0) != 0;
    field.left = measure("left", Position);
    field.top = measure("top", Position);
    field.width = measure("width", Size);
    field.height = measure("height", Size);
    while (xml_.readNextStartElement()) {
      if (xml_.name() != QStringLiteral("SubReport")) fail("unexpected element " + element());
      // The reader calls itself for each level: a bound keeps a hostile file
      // from running it out of stack.
      if (depth >= kMaxSubReportDepth)
        fail("sub-reports nest deeper than " + std::to_string(kMaxSubReportDepth) + " levels");
      // A field of a top-level report has depth 0, so with a limit of 8 the eighth nested level is
      // read at depth 8, and a sub-report inside that one is refused.
      auto sub = std::make_shared<ReportDefinition>();
      // A sub-report has no name of its own in the file and takes that of the field holding it.
      sub->name = field.name;
      readReportBody(*sub, depth + 1);
      // Should a field hold several sub-reports, the last one read stays.
      field.subReport = std::move(sub);
    }
    return field;
  }

  std::string attribute(const char* name) const {
    return xml_.attributes().value(QLatin1String(name)).toString().toStdString();
  }

  // A whole number attribute; `fallback` when absent.
  int number(const char* name, int fallback) {
    const QStringView value = xml_.attributes().value(QLatin1String(name));
    // An attribute written with an empty value counts as absent too.
    if (value.isEmpty()) return fallback;
    bool ok = false;
    // The conversion also fails for a number too large for an int, so it is refused rather than
    // wrapped.
    const int result = value.toInt(&ok);
    if (!ok) fail(std::string(name) + " \"" + value.toString().toStdString() + "\" is not a whole number");
    return result;
  }

  // Sizes are never negative; a position may be, to reach above or left
  // of its band.
  enum MeasureKind { Size, Position };

  // A size or position in twips (0 when absent), within kMaxTwips either
  // way, so that the layout's sums stay far inside a whole number.
  int measure(const char* name, MeasureKind kind) {
    // An absent measure becomes 0, which is within the range of both kinds.
    const int value = number(name, 0);
    const int least = kind == Size ? 0 : -kMaxTwips;
    if (value < least || value > kMaxTwips)
      fail(std::string(name) + " " + std::to_string(value) + " is outside " +
           std::to_string(least) + " to " + std::to_string(kMaxTwips) + " twips");
    return value;
  }

  std::string element() const { return xml_.name().toString().toStdString(); }

  void finish() {
    if (xml_.hasError()) fail(xml_.errorString().toStdString());
  }

  // A pending parser error takes the place of `why`, because it is the real cause when a loop or a
  // check fails on broken XML. The line and column are where the reader has got to, which may be
  // just past the faulty element.
  [[noreturn]] void fail(const std::string& why) const {
    invalid(path_ + " line " + std::to_string(xml_.lineNumber()) + ", column " +
            std::to_string(xml_.columnNumber()) + ": " +
            (xml_.hasError() ? xml_.errorString().toStdString() : why));
  }

  QXmlStreamReader xml_;
  std::string path_;
};

}  // namespace

std::vector<ReportDefinition> readReportDefinitions(const std::string& path) {
  // Opened without waiting and checked as opened: a pipe or a device in
  // its place would hold the window up for ever.
  const RegularFileBytes file = readRegularFile(path, kMaxDefinitionsFileBytes);
  // No bytes means the file was refused, and `refusal` says why; there is no position to give yet,
  // so the message carries only the path.
  if (!file.bytes) invalid(path + " " + file.refusal);
  return Reader(QByteArray::fromStdString(*file.bytes), path).reports();
}

}  // namespace pc::reports
