#include "common/qt/PreviewPainter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "common/core/AtomicFile.h"
#include "common/core/Error.h"
#include "common/qt/PreviewFonts.h"

namespace pc::preview {
namespace {

constexpr int kTwipsPerInch = 1440;

QPageLayout pageLayout(const PreviewPage& page) {
  return QPageLayout(QPageSize(QPageSize::A4),
                     page.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

// Paints every page on a device whose page layout is set before each page.
template <class Device>
void paintAll(const PreviewDocument& document, Device& device, double scale) {
  if (document.pageCount() == 0) return;
  device.setPageLayout(pageLayout(document.page(0)));
  QPainter painter(&device);
  for (int i = 0; i < document.pageCount(); ++i) {
    if (i > 0) {
      device.setPageLayout(pageLayout(document.page(i)));
      device.newPage();
    }
    painter.save();
    painter.scale(scale, scale);
    paintPage(painter, document.page(i));
    painter.restore();
  }
}

}  // namespace

void paintPage(QPainter& painter, const PreviewPage& page) {
  painter.setPen(Qt::black);
  for (const TextItem& item : page.items) {
    const QFont font = twipFont(item.font);
    painter.setFont(font);
    painter.drawText(QPointF(item.x, item.top + QFontMetricsF(font).ascent()), item.text);
  }
}

QByteArray pdfBytes(const PreviewDocument& document) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kTwipsPerInch);
    writer.setCreator(QStringLiteral("Pension Loss Calculator"));
    if (document.pageCount() == 0) {
      // An empty document is still one blank page, as a PDF must have one.
      QPainter painter(&writer);
    } else {
      paintAll(document, writer, 1.0);
    }
  }
  return bytes;
}

void writePdf(const PreviewDocument& document, const std::string& path, std::string_view source) {
  const QByteArray bytes = pdfBytes(document);
  writeFileAtomically(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                      source);
}

void printDocument(const PreviewDocument& document, QPrinter& printer) {
  printer.setFullPage(true);
  paintAll(document, printer, printer.resolution() / static_cast<double>(kTwipsPerInch));
}

}  // namespace pc::preview
