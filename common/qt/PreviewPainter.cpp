/*
 * Draws preview pages with QPainter, for the screen, for a PDF and for a printer. paintPage works
 * in twips, and its caller sets up the scale from twips to device units. The PDF and the printer
 * share paintAll, which handles page breaks and orientation; the PDF writer runs at 1440 dots to
 * the inch and needs no scaling. PDF bytes are built in memory, so writePdf touches its target's
 * content only after drawing has succeeded.
 */
#include "common/qt/PreviewPainter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QXmlStreamWriter>

#include "common/core/AtomicFile.h"
#include "common/core/Error.h"
#include "common/qt/PreviewFonts.h"

namespace pc::preview {
namespace {

constexpr int kTwipsPerInch = 1440;

// The sheet is A4 whatever the page's own width and height say; only the orientation comes from
// the page.
QPageLayout pageLayout(const PreviewPage& page) {
  return QPageLayout(QPageSize(QPageSize::A4),
                     page.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

// Paints every page on a device whose page layout is set before each page.
template <class Device>
void paintAll(const PreviewDocument& document, Device& device, double scale) {
  // Leaving before a painter exists means that printing an empty document starts no print job.
  if (document.pageCount() == 0) return;
  // Starting the painter opens the first page, so that page's layout has to be set before it.
  // Later pages set theirs just before newPage, which opens a page with the layout then in force.
  device.setPageLayout(pageLayout(document.page(0)));
  QPainter painter(&device);
  for (int i = 0; i < document.pageCount(); ++i) {
    if (i > 0) {
      device.setPageLayout(pageLayout(document.page(i)));
      device.newPage();
    }
    // Saving and restoring keeps the scale from multiplying with that of the page before.
    painter.save();
    painter.scale(scale, scale);
    paintPage(painter, document.page(i));
    painter.restore();
  }
}

// An XMP packet naming the title and the author: set whole, it stands in
// for the one the writer would make.
QByteArray xmpMetadata(const PdfProperties& properties) {
  QByteArray packet;
  // Prefixes are written as part of plain names, so the matching xmlns attributes are added by
  // hand. An attribute must directly follow its start element, before any text or child.
  QXmlStreamWriter xml(&packet);
  xml.writeProcessingInstruction(QStringLiteral("xpacket"),
                                 QStringLiteral("begin='' id='W5M0MpCehiHzreSzNTczkc9d'"));
  xml.writeStartElement(QStringLiteral("x:xmpmeta"));
  xml.writeAttribute(QStringLiteral("xmlns:x"), QStringLiteral("adobe:ns:meta/"));
  xml.writeStartElement(QStringLiteral("rdf:RDF"));
  xml.writeAttribute(QStringLiteral("xmlns:rdf"),
                     QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#"));
  xml.writeStartElement(QStringLiteral("rdf:Description"));
  xml.writeAttribute(QStringLiteral("rdf:about"), QString());
  xml.writeAttribute(QStringLiteral("xmlns:dc"), QStringLiteral("http://purl.org/dc/elements/1.1/"));
  // Writes one property as a list with a single item, or nothing for an empty value. The language
  // attribute goes only on the rdf:Alt form, whose items are alternatives by language.
  const auto entry = [&](const QString& name, const QString& list, const QString& value) {
    if (value.isEmpty()) return;
    xml.writeStartElement(name);
    xml.writeStartElement(list);
    xml.writeStartElement(QStringLiteral("rdf:li"));
    if (list == QStringLiteral("rdf:Alt"))
      xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
    xml.writeCharacters(value);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
  };
  entry(QStringLiteral("dc:title"), QStringLiteral("rdf:Alt"), properties.title);
  entry(QStringLiteral("dc:creator"), QStringLiteral("rdf:Seq"), properties.author);
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end='w'"));
  return packet;
}

}  // namespace

void paintPage(QPainter& painter, const PreviewPage& page) {
  painter.setPen(Qt::black);
  for (const TextItem& item : page.items) {
    const QFont font = twipFont(item.font);
    painter.setFont(font);
    // drawText expects the baseline while an item stores its top, so the ascent is added: a top of
    // 600 with an ascent of 200 draws at 800.
    painter.drawText(QPointF(item.x, item.top + QFontMetricsF(font).ascent()), item.text);
  }
}

QByteArray pdfBytes(const PreviewDocument& document, const PdfProperties& properties) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // This scope ends the writer before the bytes are returned, since a PDF gets its closing
    // tables only when painting finishes.
    QPdfWriter writer(&buffer);
    writer.setResolution(kTwipsPerInch);
    writer.setCreator(QStringLiteral("Pension Loss Calculator"));
    if (!properties.title.isEmpty()) writer.setTitle(properties.title);
    // The packet replaces the writer's own metadata as a whole, which is why it repeats the title.
    // Without an author the writer's own packet is kept.
    if (!properties.author.isEmpty()) writer.setDocumentXmpMetadata(xmpMetadata(properties));
    if (document.pageCount() == 0) {
      // An empty document is still one blank page, as a PDF must have one.
      QPainter painter(&writer);
    } else {
      paintAll(document, writer, 1.0);
    }
  }
  return bytes;
}

void writePdf(const PreviewDocument& document, const std::string& path, std::string_view source,
              const PdfProperties& properties) {
  // The target is checked before the pages are drawn, as every save checks
  // it: a file the user may not write is refused, not replaced.
  AtomicFile file(path, source, ExistingFile::MustBeWritable);
  const QByteArray bytes = pdfBytes(document, properties);
  file.write(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  file.commit();
}

void printDocument(const PreviewDocument& document, QPrinter& printer) {
  printer.setFullPage(true);
  // At 600 dots to the inch the scale is 600 / 1440, about 0.417, so 1440 twips cover 600 dots.
  paintAll(document, printer, printer.resolution() / static_cast<double>(kTwipsPerInch));
}

}  // namespace pc::preview
