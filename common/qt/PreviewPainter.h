#pragma once
#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

#include "common/qt/PreviewDocument.h"

class QPainter;
class QPrinter;

namespace pc::preview {

// What a PDF says of itself besides its pages; empty texts are left out.
struct PdfProperties {
  QString title;   // the document information's title
  QString author;  // the XMP metadata's creator (the writer has no author entry)
};

// Draws a page's items; the painter's unit is the twip and its origin the
// page's top-left corner.
void paintPage(QPainter& painter, const PreviewPage& page);

// The document as a PDF: a page per preview page in its own orientation,
// drawn at 1440 dots to the inch so that a twip is a device unit.
QByteArray pdfBytes(const PreviewDocument& document, const PdfProperties& properties = {});

// Writes the PDF to `path` through a temporary file renamed into place, so
// a failure leaves no half-written file; raises 75 naming the file, before
// any drawing, for a target a save refuses (an existing file the user may
// not write among them).
void writePdf(const PreviewDocument& document, const std::string& path, std::string_view source,
              const PdfProperties& properties = {});

// Prints every page on `printer` (chosen already), each in its orientation.
void printDocument(const PreviewDocument& document, QPrinter& printer);

}  // namespace pc::preview
