#include "reports/ReportRenderer.h"

#include "common/core/Checked.h"
#include "common/core/Error.h"
#include "common/core/MessageTables.h"
#include "common/core/Text.h"
#include "common/qt/QtText.h"
#include "reports/FieldFormat.h"
#include "reports/ReportErrors.h"
#include "reports/ReportLimits.h"

namespace pc::reports {
namespace {

using preview::PreviewDocument;

// A place in twips plus a measure. A sub-report grows by a band per row,
// so its places are summed checked: overflow (6) rather than a wrapped place.
int plus(int place, int measure) { return checkedInt32(int64_t{place} + measure); }

// What a text item takes in the saved preview besides its texts: its
// place, its font's size and styles, and the lengths of its texts.
constexpr size_t kPreviewItemBytes = 32;

[[noreturn]] void raiseInvalidReport(const std::string& reportName, const std::string& why) {
  raiseError(reperr::DefinitionsInvalid, "ReportRenderer",
             errorMessage(MessageTable::Reports, reperr::DefinitionsInvalid) + " - report " +
                 reportName + " " + why);
}

class Renderer {
 public:
  Renderer(const ReportDefinition& report, PreviewDocument& document)
      : report_(report), document_(document) {}

  void render() {
    firstPage_ = document_.pageCount();
    document_.setOrientation(report_.landscape ? preview::Orientation::Landscape
                                               : preview::Orientation::Portrait);
    startPage();
    y_ = bandAt(report_, ReportHeader, y_, nullptr, 0);
    pageHeader();
    const ReportSection& detail = report_.sections[Detail];
    const size_t rows = report_.recordset ? report_.recordset->rowCount() : 1;
    for (size_t row = 0; row < rows; ++row) {
      makeRoom(detail.height);
      y_ = bandAt(report_, Detail, y_, report_.recordset.get(), row);
    }
    makeRoom(report_.sections[ReportFooter].height);
    y_ = bandAt(report_, ReportFooter, y_, nullptr, 0);
    pageFooter();
    numberPages();
  }

 private:
  int pageHeight() const { return document_.page(document_.pageCount() - 1).height; }
  int footerTop() const {
    return pageHeight() - kReportMargin - report_.sections[PageFooter].height;
  }

  void startPage() {
    document_.newPage();
    y_ = kReportMargin;
  }
  void pageHeader() { y_ = bandAt(report_, PageHeader, y_, nullptr, 0); }
  void pageFooter() { bandAt(report_, PageFooter, footerTop(), nullptr, 0); }

  // A new page when a band of `height` does not fit above the page footer.
  void makeRoom(int height) {
    if (plus(y_, height) <= footerTop()) return;
    pageFooter();
    startPage();
    pageHeader();
  }

  // Draws a section of `report` with its top at `top` (the row `row` of
  // `rows` giving column values); returns the top of what follows it.
  int bandAt(const ReportDefinition& report, int section, int top,
             const pensiondata::Snapshot* rows, size_t row, int left = kReportMargin) {
    const ReportSection& band = report.sections[static_cast<size_t>(section)];
    int bottom = plus(top, band.height);
    for (const ReportField& field : band.fields) {
      if (field.subReport && section == ReportHeader) {
        bottom = std::max(bottom, subReportAt(*field.subReport, plus(left, field.left), plus(top, field.top)));
        continue;
      }
      draw(field, valueOf(field, rows, row), left, top);
    }
    return bottom;
  }

  int subReportAt(const ReportDefinition& sub, int left, int top) {
    int y = bandAt(sub, ReportHeader, top, nullptr, 0, left);
    const size_t rows = sub.recordset ? sub.recordset->rowCount() : 1;
    for (size_t row = 0; row < rows; ++row) y = bandAt(sub, Detail, y, sub.recordset.get(), row, left);
    return bandAt(sub, ReportFooter, y, nullptr, 0, left);
  }

  static std::string valueOf(const ReportField& field, const pensiondata::Snapshot* rows,
                             size_t row) {
    if (field.column.empty()) return field.text;
    if (!rows) return {};
    return formatFieldValue(rows->field(row, field.column), field.format);
  }

  void draw(const ReportField& field, const std::string& value, int left, int top) {
    if (value.empty()) return;
    document_.setFontName(toQString(field.fontName));
    document_.setFontSize(static_cast<float>(field.fontPoints));
    document_.setFontBold(field.bold);
    document_.setFontItalic(field.italic);
    const QString text = toQString(value);
    holdInPreview(text, field);
    int x = plus(left, field.left);
    // Measuring a text costs more than drawing it: only an aligned one is.
    if (field.alignment != FieldAlignment::Left) {
      const int room = std::max(field.width - document_.textWidth(text), 0);
      x += field.alignment == FieldAlignment::Right ? room : room / 2;
    }
    document_.setCurrentX(x);
    document_.setCurrentY(plus(top, field.top));
    document_.printText(text);
  }

  // Counts a text item against the preview's bound before it is drawn:
  // many rows of long texts would otherwise fill the memory and the disk.
  void holdInPreview(const QString& text, const ReportField& field) {
    previewBytes_ += kPreviewItemBytes + sizeof(QChar) * (static_cast<size_t>(text.size()) +
                                                          field.fontName.size());
    if (previewBytes_ > kMaxPreviewBytes)
      raiseInvalidReport(report_.name, "grows beyond " + std::to_string(kMaxPreviewBytes) +
                                           " bytes of preview");
  }

  // Page numbers are known once the report is laid out.
  void numberPages() {
    const int pages = document_.pageCount() - firstPage_;
    for (int i = firstPage_; i < document_.pageCount(); ++i) {
      preview::PreviewPage page = document_.page(i);
      bool changed = false;
      for (preview::TextItem& item : page.items) {
        if (!item.text.contains(QLatin1Char('['))) continue;
        item.text.replace(QStringLiteral("[Pages]"), QString::number(pages));
        item.text.replace(QStringLiteral("[Page]"), QString::number(i - firstPage_ + 1));
        changed = true;
      }
      if (changed) document_.replacePage(i, std::move(page));
    }
  }

  const ReportDefinition& report_;
  PreviewDocument& document_;
  int firstPage_ = 0;  // the document's page count before this report
  int y_ = 0;          // the top of the next band, in twips from the page's top
  size_t previewBytes_ = 0;  // what the texts drawn so far take in the preview
};

}  // namespace

void renderReport(const ReportDefinition& report, preview::PreviewDocument& document) {
  try {
    Renderer(report, document).render();
  } catch (const Error& e) {
    if (e.number() != err::Overflow) throw;
    raiseInvalidReport(report.name, "grows beyond the largest page position");
  }
}

}  // namespace pc::reports
