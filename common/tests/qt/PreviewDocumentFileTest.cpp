// A preview document kept in a file and read back, in place of the
// preview's pages or after them.
#include <gtest/gtest.h>

#include <fstream>

#include "common/qt/PreviewDocumentFile.h"
#include "common/tests/support/RaisedError.h"
#include "common/tests/support/TempFolder.h"

namespace pc::preview {
namespace {

using pc::testing::errorNumberOf;
using pc::testing::TempFolder;

// One page of the orientation with one text in a font of its own.
PreviewDocument onePage(Orientation orientation, const QString& text) {
  PreviewDocument document;
  document.setOrientation(orientation);
  document.setFontName(QStringLiteral("Liberation Serif"));
  // A half is exact in binary, so the size can be compared for equality after the trip through the
  // file.
  document.setFontSize(11.5f);
  document.setFontBold(true);
  document.startDoc();
  // The current position becomes the item's x and top, which is how the tests recognise it after
  // loading.
  document.setCurrentX(123);
  document.setCurrentY(456);
  document.printText(text);
  return document;
}

TEST(PreviewDocumentFile, PagesComeBackAsTheyWereReplacingOrAppended) {
  TempFolder folder;
  const std::string file = (folder / "QVR1.TMP").string();
  savePreviewDocument(onePage(Orientation::Landscape, QStringLiteral("Rates £ 1")), file);

  PreviewDocument preview = onePage(Orientation::Portrait, QStringLiteral("before"));
  // With true the loaded pages go after those already there, so "before" stays page 0 and the
  // file's page becomes page 1.
  loadPreviewDocument(preview, file, true);
  ASSERT_EQ(preview.pageCount(), 2);
  EXPECT_EQ(preview.page(0).items[0].text, QStringLiteral("before"));
  const PreviewPage& loaded = preview.page(1);
  EXPECT_EQ(loaded.orientation, Orientation::Landscape);
  // Landscape swaps the sides of the sheet, so its width is the A4 height. The portrait page
  // before it must not influence the loaded one.
  EXPECT_EQ(loaded.width, kA4Height);
  ASSERT_EQ(loaded.items.size(), 1u);
  EXPECT_EQ(loaded.items[0].text, QStringLiteral("Rates £ 1"));
  EXPECT_EQ(loaded.items[0].x, 123);
  EXPECT_EQ(loaded.items[0].top, 456);
  EXPECT_EQ(loaded.items[0].font.name, QStringLiteral("Liberation Serif"));
  EXPECT_EQ(loaded.items[0].font.points, 11.5);
  EXPECT_TRUE(loaded.items[0].font.bold);

  // With false both existing pages go and only the file's single page is left.
  loadPreviewDocument(preview, file, false);
  ASSERT_EQ(preview.pageCount(), 1);
  EXPECT_EQ(preview.page(0).items[0].text, QStringLiteral("Rates £ 1"));
}

TEST(PreviewDocumentFile, AFileThatIsNoDocumentLeavesThePreviewAsItWas) {
  TempFolder folder;
  const std::string saved = (folder / "good.TMP").string();
  savePreviewDocument(onePage(Orientation::Portrait, QStringLiteral("x")), saved);
  std::string bytes;
  {
    // Read as binary so that no byte is translated and the shortened copy differs from the good
    // file only in its length.
    std::ifstream in(saved, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // This file begins like a good one and fails only near its end, so a loader that replaced pages
  // while still reading would already have spoilt the preview.
  std::ofstream(folder / "cut.TMP", std::ios::binary) << bytes.substr(0, bytes.size() - 5);
  std::ofstream(folder / "text.TMP", std::ios::binary) << "not a document";

  PreviewDocument preview = onePage(Orientation::Portrait, QStringLiteral("kept"));
  for (const char* name : {"cut.TMP", "text.TMP"}) {
    SCOPED_TRACE(name);
    // Both kinds of bad content give the same number. The call asks for replacement, so the checks
    // after it prove that the old pages are dropped only once the file has been read in full.
    EXPECT_EQ(errorNumberOf([&] { loadPreviewDocument(preview, (folder / name).string(), false); }), 321);
    ASSERT_EQ(preview.pageCount(), 1);
    EXPECT_EQ(preview.page(0).items[0].text, QStringLiteral("kept"));
  }
  // A file that is not there has a number of its own, apart from that for bad content.
  EXPECT_EQ(errorNumberOf([&] { loadPreviewDocument(preview, (folder / "none.TMP").string(), true); }),
            75);
}

}  // namespace
}  // namespace pc::preview
