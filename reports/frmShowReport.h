#pragma once
#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/core/ErrorHandler.h"
#include "common/core/clsFileUtil.h"
#include "pensiondata/query/Backend.h"
#include "reports/ReportDefinition.h"

class QComboBox;
class QPrinter;

namespace pc {
class FormSize;
}
namespace pc::preview {
class PreviewWidget;
}

namespace pc::reports {

// The printer seam: the print dialog in the component, a fake in tests.
// False when the user cancelled.
using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* owner)>;

// The report window: a chooser of the reports in the definitions file, a
// preview of the chosen one (the first entry shows them all, one after
// the other) and a File menu to save the preview as PDF, print it or
// close the window. It reads the pension data through a read-only
// connection of its own, made again on every ShowReports.
class frmShowReport : public QMainWindow {
  Q_OBJECT
 public:
  // What the window names the document of every report shown together.
  static constexpr std::string_view kAllReports = "ZORIQ Pension Data Tables";

  // `componentFolder` holds the definitions file and the error log.
  explicit frmShowReport(const std::filesystem::path& componentFolder);
  ~frmShowReport() override;

  // Reloads the report list, connects to the pension data and shows the
  // window; true, or raises (no connection is made when the definitions
  // file is missing).
  bool ShowReports(const std::string& DataLinkClass, const std::string& DatabaseConnect,
                   const std::string& Password, const std::string& Identifier);
  // Opens a file or web address with its associated program; false when
  // that fails.
  bool Navigate(QWidget* owner, const std::string& WebPageURL);

  // File menu commands.
  void mnuFilePrint_Click();
  void mnuFileSavePDF_Click();
  void mnuFileExit_Click();
  // Choosing entry `index` of the chooser.
  void cboReports_Click(int index);

  void setPrinterChooser(PrinterChooser chooser) { choosePrinter_ = std::move(chooser); }

  QComboBox* cboReports() const { return cboReports_; }
  preview::PreviewWidget* vspPension() const { return vspPension_; }
  const std::string& CurrentReport() const { return currentReport_; }
  const std::string& TempDocument() const { return tempDocument_; }
  ErrorHandler& errorHandler() { return errorHandler_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool LoadReportList();
  void DisplayReport(const std::string& ReportName, bool Append);
  void Connect(const std::string& DataLinkClass, const std::string& DatabaseConnect,
               const std::string& Password);
  static std::string ErrorSource(std::string_view procedure);
  // The rows of a record source on the window's connection.
  std::shared_ptr<const pensiondata::Snapshot> openRecordset(const std::string& recordSource,
                                                             const std::string& reportName);
  void restorePosition();
  // Hides the preview while it prints, as it asks.
  void vspPension_Notification(int code);

  ErrorHandler errorHandler_;   // the component's error object and log
  clsFileUtil fileUtil_;        // makes and deletes the temporary document
  std::string reportFile_;      // full path of the definitions file
  std::string tempDocument_;    // the file each report is rendered into
  std::string reportDataVersion_;  // the data version the reports show
  std::string currentReport_;      // the report in the preview; empty for none
  std::vector<ReportDefinition> reports_;  // the definitions read when the list was loaded
  // The connection of the last ShowReports, one that failed to open
  // included; none until the first.
  std::unique_ptr<pensiondata::Connection> reportConnection_;
  std::unique_ptr<FormSize> formSize_;  // the window's position, kept per user
  PrinterChooser choosePrinter_;        // the print dialog
  bool previewHidden_ = false;          // the preview was hidden while printing

  QComboBox* cboReports_ = nullptr;
  preview::PreviewWidget* vspPension_ = nullptr;
};

}  // namespace pc::reports
