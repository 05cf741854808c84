/*
 * Saves a preview document's pages to a binary file and reads them back. Both directions use
 * QDataStream with no field names in the data, so reading must follow the order and integer widths
 * of writing exactly. Saving builds the whole content in memory and then hands it to the atomic
 * writer. Loading parses into a local vector and changes the document only once the last page has
 * been read.
 */
#include "common/qt/PreviewDocumentFile.h"

#include <QDataStream>
#include <QFile>

#include "common/core/AtomicFile.h"
#include "common/core/Error.h"

namespace pc::preview {
namespace {

constexpr std::string_view kSource = "PreviewDocumentFile";
constexpr quint32 kMagic = 0x51565244;  // "QVRD"
constexpr quint32 kFormat = 1;
constexpr int32_t kBadFileFormat = 321;

[[noreturn]] void unreadable(const std::string& path) {
  raiseError(err::PathFileAccess, kSource, "Cannot read the document file " + path);
}

}  // namespace

void savePreviewDocument(const PreviewDocument& document, const std::string& path) {
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << kMagic << kFormat << static_cast<qint32>(document.pageCount());
    for (int i = 0; i < document.pageCount(); ++i) {
      const PreviewPage& page = document.page(i);
      out << static_cast<qint32>(page.orientation) << static_cast<qint32>(page.width)
          << static_cast<qint32>(page.height) << static_cast<qint32>(page.items.size());
      for (const TextItem& item : page.items)
        out << static_cast<qint32>(item.x) << static_cast<qint32>(item.top) << item.text
            << item.font.name << item.font.points << item.font.bold << item.font.italic;
    }
  }
  writeFileAtomically(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                      kSource);
}

void loadPreviewDocument(PreviewDocument& document, const std::string& path, bool append) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) unreadable(path);
  QDataStream in(&file);
  quint32 magic = 0, format = 0;
  qint32 pageCount = 0;
  in >> magic >> format >> pageCount;
  const auto notADocument = [&] {
    raiseError(kBadFileFormat, kSource, "Bad file format: " + path + " is not a saved document");
  };
  // The status is tested as well as the values, because a short file leaves the stream in an error
  // state. A page count of zero is accepted.
  if (in.status() != QDataStream::Ok || magic != kMagic || format != kFormat || pageCount < 0)
    notADocument();
  std::vector<PreviewPage> pages;
  for (qint32 p = 0; p < pageCount; ++p) {
    PreviewPage page;
    qint32 orientation = 0, width = 0, height = 0, itemCount = 0;
    in >> orientation >> width >> height >> itemCount;
    if (in.status() != QDataStream::Ok || itemCount < 0) notADocument();
    // Only 1 means landscape; other values are read as portrait rather than refused.
    page.orientation = orientation == 1 ? Orientation::Landscape : Orientation::Portrait;
    page.width = width;
    page.height = height;
    // Testing the status here ends the loop at the first failed read, so a large item count in a
    // cut-off file does not fill the page with empty items.
    for (qint32 i = 0; i < itemCount && in.status() == QDataStream::Ok; ++i) {
      TextItem item;
      qint32 x = 0, top = 0;
      in >> x >> top >> item.text >> item.font.name >> item.font.points >> item.font.bold >>
          item.font.italic;
      item.x = x;
      item.top = top;
      page.items.push_back(std::move(item));
    }
    if (in.status() != QDataStream::Ok) notADocument();
    pages.push_back(std::move(page));
  }
  // With no pages in the file, this still empties the document unless appending.
  if (!append) document.clear();
  for (PreviewPage& page : pages) document.addPage(std::move(page));
}

}  // namespace pc::preview
