// Saves pictures of the statement as the window shows it: the rich-text box,
// the detailed (portrait) and summary (landscape) previews, and a PDF of the
// summary. Run: statement_shots FOLDER (under xvfb-run, PCALC_HOME=build/bin).
#include <QApplication>
#include <QTextEdit>
#include <filesystem>
#include <iostream>

#include "app/statement/StatementBox.h"
#include "app/statement/StatementPreview.h"
#include "app/statement/tests/SampleStatements.h"
#include "common/qt/PreviewPainter.h"
#include "common/qt/PreviewWidget.h"

// Returns 2 when no folder is given and 0 after both loops have run.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::cerr << "usage: statement_shots FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // An existing folder is accepted, so a repeated run writes over the pictures of the one before.
  std::filesystem::create_directories(folder);
  pc::app::SampleStatementSource source;

  for (const bool tables : {true, false}) {
    // A new box for each pass, so the table layout of the first pass leaves nothing behind in the
    // tabbed one.
    QTextEdit box;
    box.resize(820, 620);
    // The text width is the paper width less the right margin, taken from the same output settings
    // that lay out the statement.
    pc::app::setUpStatementBox(box, source.OutputUtil().PaperWidth() - source.OutputUtil().MarginRight());
    source.writer().setForceLeft(true);
    pc::app::showStatementRtf(box, source.ReturnAllOutput(true, tables ? pc::OM_RTFBox : pc::OM_RTFTabs));
    box.show();
    // Delivers the pending show and layout events, so that the grab below sees the window as laid
    // out.
    app.processEvents();
    box.grab().save(QString::fromStdString((folder / (tables ? "box-tables.png" : "box-tabs.png")).string()));
  }

  // The detailed pass uses a 760 wide window for the portrait page, the summary pass 1100 for the
  // landscape one; each leaves a PNG and a PDF.
  for (const bool detail : {true, false}) {
    pc::preview::PreviewWidget preview;
    preview.resize(detail ? 760 : 1100, 820);
    std::string step;
    pc::app::buildPreview(source.OutputUtil(), preview.document(), source.OutputDefinition(detail),
                          detail, source.ClaimantName(), step);
    preview.setZoom(0.8);
    preview.show();
    app.processEvents();
    preview.grab().save(
        QString::fromStdString((folder / (detail ? "preview-detail.png" : "preview-summary.png")).string()));
    // Written from the document itself, not from the grabbed window picture.
    pc::preview::writePdf(preview.document(), (folder / (detail ? "detail.pdf" : "summary.pdf")).string(),
                          "statement_shots");
  }
  return 0;
}
