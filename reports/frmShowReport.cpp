/*
 * Runs a window that renders reports from a definitions file and previews, prints or saves them as
 * PDF. ShowReports loads the list and connects; a choice then goes from cboReports_Click to
 * DisplayReport, which fills a copy of the definition with rows, renders it and passes the pages
 * through a temporary file into the preview. Printing and saving work on the pages the preview
 * holds, not on the definitions. currentReport_ links these steps: it stops the same report being
 * rendered twice running and names the PDF. Inner methods raise their errors, while the menu and
 * chooser handlers show them.
 */
#include "reports/frmShowReport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/core/ShowMode.h"
#include "common/core/Text.h"
#include "common/qt/FormSize.h"
#include "common/qt/PreviewDocumentFile.h"
#include "common/qt/PreviewPainter.h"
#include "common/qt/PreviewWidget.h"
#include "common/qt/QtFormWindow.h"
#include "common/qt/QtText.h"
#include "common/qt/ShellOpen.h"
#include "common/qt/WindowServices.h"
#include "common/qt/clsFileDialog.h"
#include "reports/ReportConnection.h"
#include "reports/ReportDefinitionsFile.h"
#include "reports/ReportErrors.h"
#include "reports/RecordSource.h"
#include "reports/ReportRenderer.h"

namespace pc::reports {
namespace {

constexpr std::string_view kFormName = "frmShowReport";
constexpr std::string_view kCaption = "ZORIQ Pension Calculator Data Reports";
constexpr std::string_view kPdfAuthor = "Quorvane Limited";
constexpr std::string_view kPdfTitle = "ZORIQ Pension Loss Calculator";

// The window's size and the places of the chooser and the preview, in twips.
constexpr int kClientWidth = 8700, kClientHeight = 5970;
constexpr int kChooserLeft = 1890, kChooserWidth = 4530;

bool printDialog(QPrinter& printer, QWidget* owner) {
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

// Uses the horizontal scale for heights as well, and drops any fraction. At 15 twips a pixel, the
// client area of 8700 by 5970 becomes 580 by 398 pixels.
int pixels(int twips) { return static_cast<int>(twips / desktop().twipsPerPixelX()); }

}  // namespace

frmShowReport::frmShowReport(const std::filesystem::path& componentFolder)
    : errorHandler_(std::string(kComponentTitle), componentFolder, MessageTable::Reports),
      reportFile_((componentFolder / kDefinitionsFileName).string()),
      choosePrinter_(printDialog) {
  setObjectName(toQString(kFormName));
  setWindowTitle(toQString(kCaption));
  setFont(QFont(QStringLiteral("Arial"), 10));
  // One file serves the window for its whole life: each report is saved over the last, and the
  // destructor deletes it.
  tempDocument_ = fileUtil_.CreateTempFile("QVR");

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  const auto item = [&](const char* name, const QString& caption, void (frmShowReport::*slot)()) {
    QAction* action = file->addAction(caption);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, slot);
  };
  item("mnuFileSavePDF", QStringLiteral("&Save to PDF..."), &frmShowReport::mnuFileSavePDF_Click);
  item("mnuFilePrint", QStringLiteral("&Print..."), &frmShowReport::mnuFilePrint_Click);
  file->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
  item("mnuFileExit", QStringLiteral("E&xit"), &frmShowReport::mnuFileExit_Click);

  auto* elMain = new QWidget(this);
  elMain->setObjectName(QStringLiteral("elMain"));
  auto* column = new QVBoxLayout(elMain);
  auto* chooserRow = new QHBoxLayout;
  cboReports_ = new QComboBox(elMain);
  cboReports_->setObjectName(QStringLiteral("cboReports"));
  cboReports_->setEditable(false);
  cboReports_->setPlaceholderText(QStringLiteral("Choose Report"));
  cboReports_->setMinimumWidth(pixels(kChooserWidth));
  chooserRow->addSpacing(pixels(kChooserLeft));
  chooserRow->addWidget(cboReports_);
  chooserRow->addStretch();
  column->addLayout(chooserRow);
  vspPension_ = new preview::PreviewWidget(elMain);
  vspPension_->setObjectName(QStringLiteral("vspPension"));
  column->addWidget(vspPension_, 1);
  setCentralWidget(elMain);
  // A main window's size takes in its menu bar, so the bar's height is added to leave the full
  // client height below it.
  resize(pixels(kClientWidth), pixels(kClientHeight) + menuBar()->sizeHint().height());

  // activated comes from the user's choice, not from changes made in code, so refilling the list
  // in LoadReportList renders nothing.
  connect(cboReports_, &QComboBox::activated, this, &frmShowReport::cboReports_Click);
  connect(vspPension_, &preview::PreviewWidget::notification, this,
          &frmShowReport::vspPension_Notification);
}

// An exception leaving a destructor ends the program, so a failed delete is dropped here.
frmShowReport::~frmShowReport() {
  try {
    if (fileUtil_.FileExists(tempDocument_)) fileUtil_.DeleteFile(tempDocument_);
  } catch (...) {
    // The temporary file is left to the system's clean-up.
  }
}

std::string frmShowReport::ErrorSource(std::string_view procedure) {
  return std::string(kFormName) + ":" + std::string(procedure);
}

// Each call starts afresh with a new version text, list and connection, even when the window is
// already open. A failure in loading or connecting skips the steps after it, so a hidden window
// stays hidden.
bool frmShowReport::ShowReports(const std::string& DataLinkClass,
                                const std::string& DatabaseConnect, const std::string& Password,
                                const std::string& Identifier) {
  try {
    reportDataVersion_ = Identifier;
    // The list comes first: without definitions no connection is made.
    LoadReportList();
    Connect(DataLinkClass, DatabaseConnect, Password);
    // A visible window stays where the user has put it. The place is restored before show() so
    // that the window does not appear first and then jump.
    if (!isVisible()) restorePosition();
    show();
    raise();
    activateWindow();
    return true;
  } catch (...) {
    errorHandler_.Raise(0, ErrorSource("ShowReports"), {}, {}, 0, show::Raise);
    throw;  // not reached: the handler raises
  }
}

bool frmShowReport::LoadReportList() {
  try {
    if (!fileUtil_.FileExists(reportFile_))
      errorHandler_.Raise(reperr::DefinitionsMissing, ErrorSource("LoadReportList"),
                          "Could not find report file " + reportFile_, {}, 0, show::Raise);
    reports_ = readReportDefinitions(reportFile_);
    cboReports_->clear();
    for (const ReportDefinition& report : reports_) cboReports_->addItem(toQString(report.name));
    // DisplayReport returns early for the name held here. Were it kept, choosing the same report
    // after a second ShowReports would not pick up the new version text and connection.
    currentReport_.clear();
    // The refilled chooser names no report, so the preview lets go of the one
    // it showed: Print and Save to PDF then ask for a report rather than
    // saving one under a name that is not its own.
    vspPension_->document().clear();
    vspPension_->refresh();
    return true;
  } catch (...) {
    errorHandler_.Raise(0, ErrorSource("LoadReportList"), {}, {}, 0, show::Raise);
    throw;
  }
}

void frmShowReport::Connect(const std::string& DataLinkClass, const std::string& DatabaseConnect,
                            const std::string& Password) {
  try {
    reportConnection_.reset();
    reportConnection_ = openReportConnection(DataLinkClass, DatabaseConnect, Password);
  } catch (...) {
    // The window keeps the connection that failed to open in place of the
    // old one: reports chosen meanwhile fail with its error, until a later
    // call connects.
    if (std::optional<Error> failure = currentError())
      reportConnection_ = unopenedReportConnection(std::move(*failure));
    errorHandler_.Raise(0, ErrorSource("Connect"), {}, {}, 0, show::Raise);
    throw;
  }
}

std::shared_ptr<const pensiondata::Snapshot> frmShowReport::openRecordset(
    const std::string& recordSource, const std::string& reportName) {
  // Null until the first Connect. A connection that failed to open is not null, so it passes this
  // check and its own error comes from the read.
  if (!reportConnection_)
    raiseError(reperr::ConnectFailed, ErrorSource("DisplayReport"),
               errorMessage(MessageTable::Reports, reperr::ConnectFailed));
  return readRecordSource(*reportConnection_, recordSource, reportName, ErrorSource("DisplayReport"));
}

void frmShowReport::DisplayReport(const std::string& ReportName, bool Append) {
  try {
    if (ReportName == currentReport_) return;
    // Cleared before any work, so a report that fails leaves an empty preview rather than the
    // previous report under the new name.
    if (!Append) {
      vspPension_->document().clear();
      vspPension_->refresh();
    }
    currentReport_ = ReportName;

    // The definitions read when the window was opened; the copy takes this
    // showing's version text and rows.
    const auto found = std::ranges::find(reports_, ReportName, &ReportDefinition::name);
    if (found == reports_.end())
      raiseError(reperr::DefinitionsInvalid, ErrorSource("DisplayReport"),
                 errorMessage(MessageTable::Reports, reperr::DefinitionsInvalid) +
                     " - no report named " + ReportName);
    const auto report = std::make_unique<ReportDefinition>(*found);
    ReportField* version = report->field("DataVersion");
    if (!version)
      raiseError(reperr::DefinitionsInvalid, ErrorSource("DisplayReport"),
                 errorMessage(MessageTable::Reports, reperr::DefinitionsInvalid) + " - report " +
                     ReportName + " has no DataVersion field");
    version->text = "Data Version: " + reportDataVersion_;

    // A blank record source runs no query; renderReport then lays out a single detail band without
    // values.
    if (const std::string_view source = text::trim(report->recordSource); !source.empty())
      report->recordset = openRecordset(std::string(source), ReportName);
    for (ReportField& field : report->sections[ReportHeader].fields) {
      if (!field.subReport) continue;
      // Its own copy too: the rows belong to this showing, not to the list.
      field.subReport = std::make_shared<ReportDefinition>(*field.subReport);
      // A field Totals in report Rates is passed on as "Rates.Totals", which tells the
      // sub-report's query from its parent's.
      if (const std::string_view source = text::trim(field.subReport->recordSource); !source.empty())
        field.subReport->recordset = openRecordset(std::string(source), ReportName + "." + field.name);
    }

    // Rendering goes into a document of its own, so a layout that fails leaves the preview's pages
    // alone, including reports appended before it.
    preview::PreviewDocument rendered;
    renderReport(*report, rendered);
    preview::savePreviewDocument(rendered, tempDocument_);
    preview::loadPreviewDocument(vspPension_->document(), tempDocument_, Append);
    vspPension_->refresh();
  } catch (...) {
    vspPension_->refresh();
    errorHandler_.Raise(0, ErrorSource("DisplayReport"), {}, {}, 0, show::Raise);
  }
}

// The first entry stands for its own report and for the whole set. With entries A, B and C,
// choosing A shows A and then appends B and C, while choosing C shows C alone. A report that fails
// ends the loop, so those after it are not rendered.
void frmShowReport::cboReports_Click(int index) {
  try {
    if (index < 0) return;
    if (index == 0) {
      DisplayReport(cboReports_->itemText(0).toStdString(), false);
      for (int i = 1; i < cboReports_->count(); ++i)
        DisplayReport(cboReports_->itemText(i).toStdString(), true);
      // After the loop the name is that of the last report. Left so, choosing that report alone
      // would match in DisplayReport and return early, with all the reports still on show.
      currentReport_ = kAllReports;
    } else {
      DisplayReport(cboReports_->itemText(index).toStdString(), false);
    }
  } catch (...) {
    // Qt calls this from its event loop, which exceptions must not pass through, so the error is
    // shown here instead of raised.
    errorHandler_.Raise(0, ErrorSource("cboReports_Click"), {}, {}, 0, show::ShowAndClear);
  }
}

void frmShowReport::mnuFilePrint_Click() {
  try {
    if (vspPension_->document().pageCount() == 0) {
      messageBox().show("You must select a report first before you print it", mb::Information,
                        "Print output", {}, 0);
      return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (choosePrinter_(printer, this)) vspPension_->print(printer);
  } catch (...) {
    errorHandler_.Raise(0, ErrorSource("mnuFilePrint_Click"), {}, {}, 0, show::ShowAndClear);
  }
}

void frmShowReport::mnuFileSavePDF_Click() {
  try {
    // Report Rates at version 7 is offered as "Rates - Version 7.pdf"; for the whole set the name
    // starts with kAllReports.
    const std::string defaultName = currentReport_ + " - Version " + reportDataVersion_ + ".pdf";
    if (vspPension_->document().pageCount() == 0) {
      messageBox().show("You must select a report first before you can save output to PDF",
                        mb::Information, "Save output to PDF", {}, 0);
      return;
    }
    clsFileDialog dialog;
    std::string file = defaultName, title, filter = "Portable Document Format(*.pdf)|*.pdf";
    int32_t filterIndex = 1, flags = 0;
    // file goes in as the suggested name and comes back as the chosen path. On false nothing is
    // written.
    if (!dialog.DialogGetSaveFileName(file, title, true, filter, filterIndex, {},
                                      "Save output to PDF file", "pdf", this, flags))
      return;
    preview::writePdf(vspPension_->document(), file, "PDF File Output",
                      {toQString(kPdfTitle), toQString(kPdfAuthor)});
    // The result is ignored because the PDF is already written, whether or not a program opens it.
    Navigate(this, file);
  } catch (...) {
    errorHandler_.Raise(0, ErrorSource("PDF File Output"), "Trying to output report to a PDF file",
                        {}, 0, show::ShowAndClear);
  }
}

void frmShowReport::mnuFileExit_Click() { close(); }

bool frmShowReport::Navigate(QWidget* owner, const std::string& WebPageURL) {
  try {
    shellOpen(owner, WebPageURL);
    return true;
  } catch (...) {
    return false;
  }
}

// previewHidden_ records that the preview was hidden here. The end of printing shows it again only
// then, so a preview that was not visible beforehand stays as it was.
void frmShowReport::vspPension_Notification(int code) {
  if (code == preview::PreviewWidget::kPrintStarting && vspPension_->isVisible()) {
    vspPension_->hide();
    previewHidden_ = true;
  } else if (code == preview::PreviewWidget::kPrintEnded && previewHidden_) {
    vspPension_->show();
    previewHidden_ = false;
  }
}

void frmShowReport::restorePosition() {
  try {
    formSize_ = std::make_unique<FormSize>(std::string(kComponentTitle));
    // Kept by its client area: the window manager takes the frame away when
    // the window closes, and a place kept by the frame drifted by the
    // frame's width and title bar at each reopening. Until a place is kept,
    // the window opens centred at its own size, its title bar on screen.
    int32_t left = 0;
    int32_t top = 0;
    formSize_->SetDefaultSizeInPixels(left, top, width(), height(), true);
    formSize_->Form(std::make_unique<QtFormWindow>(*this, QtFormWindow::Corner::ClientArea), kFormName);
  } catch (...) {
    // The window opens where it is when its place cannot be read.
  }
}

// Saves the place while the window is still open. Closing only hides the window by default, so a
// later ShowReports finds it not visible and restores its place.
void frmShowReport::closeEvent(QCloseEvent* event) {
  try {
    if (formSize_) formSize_->SavePosition();
  } catch (...) {
    // Its place is not kept; the window closes all the same.
  }
  event->accept();
}

}  // namespace pc::reports
