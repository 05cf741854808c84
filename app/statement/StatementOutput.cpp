/*
 * Produces the statement as RTF, HTML or a page preview and carries out the commands that print,
 * save or copy it. GetResults fills the stored texts or the preview document, and ShowResults
 * displays what is there, so it has to come second. Printing and saving first make sure that a
 * calculation succeeded and then produce the form they need. The menu commands trap their own
 * errors, while GetResults, ShowResults and ClearCalcResults hand theirs to passOn.
 */
#include "app/statement/StatementOutput.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>

#include "app/shell/WindowTrap.h"
#include "app/statement/StatementBox.h"
#include "app/statement/StatementPreview.h"
#include "common/core/Checked.h"
#include "common/core/Services.h"
#include "common/core/ShowMode.h"
#include "common/qt/PreviewPainter.h"
#include "common/qt/PreviewWidget.h"
#include "common/qt/RtfDocumentReader.h"
#include "common/qt/clsFileDialog.h"

namespace pc::app {
namespace {

using SaveDialog = StatementOutput::SaveDialog;
// The filter is a description and its pattern separated by a bar; several patterns are joined by
// semicolons, as for HTML below. The last text is the extension given to the dialog.
constexpr SaveDialog kPdfDialog{"Portable Document Format(*.pdf)|*.pdf", "Save output to PDF file", "pdf"};
constexpr SaveDialog kRtfDialog{"Rich Text Format(*.rtf)|*.rtf", "Save output to RTF file", "rtf"};
constexpr SaveDialog kHtmlDialog{"Web Page(*.htm; *.html)|*.htm;*.html", "Save output to HTML file", "htm"};
// The step text of both clipboard commands' error reports.
constexpr std::string_view kClipboardStep = "Trying to output calculation results to the clipboard";

}  // namespace

StatementOutput::StatementOutput(Parts parts) : parts_(std::move(parts)) {}

StatementSource& StatementOutput::source() { return checkedRef(source_); }

void StatementOutput::GetResults(OutputModes mode, bool forScreen) try {
  const IniSettings& settings = parts_.state.Settings;
  switch (mode) {
    case OM_RTFBox:
    case OM_RTFTabs:
      // The alignment setting stays on the writer, so it has to be set before the output is made,
      // and the HTML branch resets it after an earlier screen run.
      source().OutputUtil().setForceLeft(forScreen);
      // The box cannot show centred or right-aligned text, nor tables unless asked.
      if (forScreen && !settings.RTFTables && mode == OM_RTFBox) mode = OM_RTFTabs;
      // For the screen with RTFTables off, OM_RTFBox has become OM_RTFTabs by now; the clipboard's
      // call with forScreen false keeps OM_RTFBox.
      screenOutput_ = source().ReturnAllOutput(settings.Detail, mode);
      break;
    case OM_HTML:
      source().OutputUtil().setForceLeft(false);
      htmlOutput_ = source().ReturnAllOutput(settings.Detail, OM_HTML);
      break;
    case OM_VSView:
      // The preview is built directly in the widget's document, so the widget must be refreshed
      // afterwards to show it.
      buildPreview(source().OutputUtil(), parts_.vsP->document(),
                   source().OutputDefinition(settings.Detail), settings.Detail,
                   source().ClaimantName(), parts_.stepText);
      parts_.vsP->refresh();
      break;
  }
} catch (...) {
  passOn("GetResults");
}

// In HTML mode neither view is touched. The RTF branch shows the text stored by the last
// GetResults and does not produce it.
void StatementOutput::ShowResults() try {
  switch (parts_.state.Settings.OutputMode) {
    case OM_HTML: return;
    case OM_VSView:
      parts_.rtfBox->hide();
      parts_.vsP->show();
      return;
    default:
      parts_.rtfBox->show();
      parts_.vsP->hide();
      parts_.stepText = "Setting RTF screen page layout";
      // The wrap position is measured from the left edge of the paper: 12000 twips of paper with a
      // right margin of 1000 wraps at 11000.
      setUpStatementBox(*parts_.rtfBox,
                        source().OutputUtil().PaperWidth() - source().OutputUtil().MarginRight());
      showStatementRtf(*parts_.rtfBox, screenOutput_);
  }
} catch (...) {
  passOn("ShowResults");
}

// Switches the views without rebuilding their contents and returns the visible one. HTML mode has
// no view of its own and gets the RTF box.
QWidget& StatementOutput::ShowStatementView() {
  const bool preview = parts_.state.Settings.OutputMode == OM_VSView;
  parts_.rtfBox->setVisible(!preview);
  parts_.vsP->setVisible(preview);
  return preview ? static_cast<QWidget&>(*parts_.vsP) : *parts_.rtfBox;
}

void StatementOutput::ClearCalcResults() try {
  // Emptying this text also makes CopyOutputToClipboard refuse until a statement has been produced
  // again.
  screenOutput_.clear();
  htmlOutput_.clear();
  parts_.rtfBox->clear();
  parts_.vsP->document().clear();
  parts_.vsP->refresh();
} catch (...) {
  passOn("ClearCalcResults");
}

// Called only from the catch handlers of the function bodies above, with the procedure's name as
// the error source.
void StatementOutput::passOn(std::string_view procedure) {
  reportTrapped(parts_.state, {parts_.errorSource(procedure), {}, show::HandlerDefault});
}

// Calculates at most once, and only when no successful result exists. Success is read again
// afterwards because cmdCalc hands back nothing that is used here.
bool StatementOutput::ensureCalculated(std::string_view message, int style, std::string_view title) {
  if (!parts_.calcSucceeded()) parts_.cmdCalc();
  if (parts_.calcSucceeded()) return true;
  messageBox().show(message, style, title, {}, 0);
  return false;
}

// An empty result means that no file was chosen, and saveCommand then ends quietly. The filter is
// copied because the dialog takes it as a variable of the caller.
std::string StatementOutput::askFile(std::string_view filter, std::string_view title,
                                     std::string_view extension) {
  std::string file, fileTitle, chosenFilter(filter);
  int32_t filterIndex = 1, flags = 0;
  clsFileDialog dialog;
  if (!dialog.DialogGetSaveFileName(file, fileTitle, true, chosenFilter, filterIndex, {}, title,
                                    extension, parts_.owner, flags))
    return {};
  return file;
}

void StatementOutput::openSaved(const std::string& file) {
  if (parts_.state.Settings.Navigate) ShellOpen(parts_.owner, file);
}

void StatementOutput::saveThroughEngine(const std::string& file, OutputModes mode,
                                        std::string_view title) {
  // An earlier screen output may have left the writer forcing text to the left; the file must keep
  // the statement's own alignment.
  source().OutputUtil().setForceLeft(false);
  if (!source().SaveOutputToFile(file, parts_.state.Settings.Detail, mode)) {
    // A file that was not written must not be opened as if it had been.
    messageBox().show("The statement could not be saved to " + file, mb::Critical | mb::OkOnly,
                      title, {}, 0);
    return;
  }
  openSaved(file);
}

void StatementOutput::mnuFilePrint_Click() {
  trapped(parts_.state, {parts_.errorSource("mnuFilePrint_Click")}, [&] {
    if (!ensureCalculated("Cannot print because calculation failed", mb::OkOnly, "Print output"))
      return;
    // In preview mode the document is taken as it stands; in the other modes it is built now,
    // without being shown.
    if (parts_.state.Settings.OutputMode != OM_VSView) GetResults(OM_VSView, false);
    QPrinter printer(QPrinter::HighResolution);
    if (!parts_.printer->choose(printer, parts_.owner)) return;
    // Noted after the dialog, so a cancelled print leaves the view alone. A preview that was
    // hidden before printing stays hidden afterwards.
    const bool visible = parts_.vsP->isVisible();
    parts_.vsP->hide();
    parts_.vsP->print(printer);
    parts_.vsP->setVisible(visible);
  });
}

// The shared course of the save commands: calculate if needed, ask for the file, then save. The
// save function runs inside this trap, so its errors are reported under the command's source and
// step text.
void StatementOutput::saveCommand(const SaveCommand& command,
                                  const std::function<void(const std::string&)>& save) {
  trapped(parts_.state, {parts_.errorSource(command.source), command.added}, [&] {
    if (!ensureCalculated(command.failedMessage, mb::OkOnly | mb::Information, command.failedTitle))
      return;
    const std::string file =
        askFile(command.dialog.filter, command.dialog.title, command.dialog.extension);
    if (file.empty()) return;
    save(file);
  });
}

void StatementOutput::mnuFileSavePDF_Click() {
  saveCommand({"Cannot save output to PDF as calculation failed", "Save output to PDF", kPdfDialog,
               "PDF File Output", "Trying to output calculation results to a PDF file"},
              [this](const std::string& file) {
                if (parts_.state.Settings.OutputMode != OM_VSView) GetResults(OM_VSView, false);
                // The PDF is written from the preview document, which is why the other output
                // modes have to build it first.
                preview::writePdf(parts_.vsP->document(), file, "PDF File Output");
                openSaved(file);
              });
}

void StatementOutput::mnuFileSaveWord_Click() {
  saveCommand({"Cannot save output to RTF as calculation failed", "Save output to RTF", kRtfDialog,
               "RTF File Output", "Trying to output calculation results to an RTF file"},
              [this](const std::string& file) {
                // The table setting picks the mode here because the engine writes the file
                // directly, without the switch of mode in GetResults.
                saveThroughEngine(file, parts_.state.Settings.RTFTables ? OM_RTFBox : OM_RTFTabs,
                                  "Save output to RTF");
              });
}

void StatementOutput::mnuFileSaveHTML_Click() {
  saveCommand({"Cannot save output to HTML as calculation failed", "Save output to HTML", kHtmlDialog,
               "HTML File Output", "Trying to output calculation results to an HTML file"},
              [this](const std::string& file) { saveThroughEngine(file, OM_HTML, "Save output to HTML"); });
}

void StatementOutput::mnuFileSaveClip_Click() {
  trapped(parts_.state, {parts_.errorSource("Clipboard Copy"), kClipboardStep}, [&] {
    if (!ensureCalculated("Cannot save output to clipboard as calculation failed",
                          mb::OkOnly | mb::Information, "Clipboard Copy"))
      return;
    QApplication::clipboard()->clear();
    // In preview mode the statement on show is not RTF, so it is produced here with its own
    // alignment, replacing the stored screen text.
    if (parts_.state.Settings.OutputMode == OM_VSView) GetResults(OM_RTFBox, false);
    putOnClipboard(screenOutput_);
  });
}

// Unlike the menu command, this never starts a calculation: it copies the stored text or tells the
// user that there is none.
void StatementOutput::CopyOutputToClipboard() {
  trapped(parts_.state, {parts_.errorSource("Clipboard Copy"), kClipboardStep}, [&] {
    if (screenOutput_.empty()) {
      messageBox().show(
          "You must first output the calculation to screen before the results can be copied to "
          "the clipboard",
          mb::OkOnly | mb::Information, "Clipboard Copy", {}, 0);
      return;
    }
    QApplication::clipboard()->clear();
    putOnClipboard(screenOutput_);
  });
}

void StatementOutput::putOnClipboard(const std::string& rtf) {
  // The clipboard takes ownership in setMimeData, so the object must not be deleted here.
  auto* data = new QMimeData;
  const QByteArray bytes(rtf.data(), static_cast<qsizetype>(rtf.size()));
  // The same bytes go under both RTF type names, since receiving programs may look for either one.
  data->setData(QStringLiteral("text/rtf"), bytes);
  data->setData(QStringLiteral("application/rtf"), bytes);
  // Programs that take no rich text get the statement's words.
  QTextDocument plain;
  rtf::readDocument(rtf, plain);
  data->setText(plain.toPlainText());
  QApplication::clipboard()->setMimeData(data);
}

void StatementOutput::mnuFileSaveOpen_Click(bool& tick) {
  trapped(parts_.state, {parts_.errorSource("mnuFileSaveOpen_Click")}, [&] {
    // The caller's tick and the setting change together; openSaved reads the setting after each
    // save.
    tick = !tick;
    parts_.state.Settings.Navigate = tick;
  });
}

void StatementOutput::mnuFileRefreshOutput_Click() {
  trapped(parts_.state, {parts_.errorSource("mnuFileRefreshOutput_Click")}, [&] {
    // Only the definition is loaded again; statements already produced keep their text until
    // GetResults runs.
    source().LoadOutputDefinition();
  });
}

// previewHidden_ records that the preview was hidden here, so the end of printing brings back only
// a view that was visible at the start. During mnuFilePrint_Click the view is already hidden, and
// that command restores it itself.
void StatementOutput::PreviewNotification(int code) {
  if (code == preview::PreviewWidget::kPrintStarting) {
    if (parts_.vsP->isVisible()) {
      parts_.vsP->hide();
      previewHidden_ = true;
    }
  } else if (code == preview::PreviewWidget::kPrintEnded) {
    if (previewHidden_) {
      parts_.vsP->show();
      previewHidden_ = false;
    }
  }
}

}  // namespace pc::app
