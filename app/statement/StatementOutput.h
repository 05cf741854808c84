#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "app/shell/modDataEntry.h"
#include "app/statement/PrinterChoice.h"
#include "app/statement/StatementSource.h"

class QTextEdit;
class QWidget;

namespace pc::preview {
class PreviewWidget;
}

namespace pc::app {

// The statement in the main window: fetched from the engine after each
// calculation, shown as rich text or as a paged preview, and printed,
// saved as PDF, RTF or HTML, or copied from the File menu. The settings of
// section Output say which.
class StatementOutput {
 public:
  // The window's parts the statement uses.
  struct Parts {
    modDataEntry& state;
    // The window's step in progress, which error messages quote.
    std::string& stepText;
    // The window's error source of a procedure.
    std::function<std::string(std::string_view)> errorSource;
    QWidget* owner;
    QTextEdit* rtfBox;
    preview::PreviewWidget* vsP;
    PrinterChoice* printer;
    // The window's calculation-valid flag, and its calculation command.
    std::function<bool()> calcSucceeded;
    std::function<void()> cmdCalc;
  };

  // A save dialog: filter, title and default extension.
  struct SaveDialog {
    std::string_view filter;
    std::string_view title;
    std::string_view extension;
  };

  explicit StatementOutput(Parts parts);

  // The engine's statement; none until the engine has one.
  void setSource(StatementSource* source) { source_ = source; }

  // Fetches the statement in `mode`; `forScreen` asks for RTF the box can show.
  // These three log their errors under their own names and pass them on.
  void GetResults(OutputModes mode, bool forScreen);
  void ShowResults();
  void ClearCalcResults();
  // Shows the statement's view of Output/OutputMode, the preview in mode 1
  // and the rich-text box otherwise, and hides the other one; gives the
  // view shown.
  QWidget& ShowStatementView();

  // The File menu. Each command calculates first when the window's
  // calculation-valid flag is not set.
  void mnuFilePrint_Click();
  void mnuFileSavePDF_Click();
  void mnuFileSaveWord_Click();
  void mnuFileSaveHTML_Click();
  void mnuFileSaveClip_Click();
  // Inverts `tick` (the menu item's) and stores it as Output/Navigate.
  void mnuFileSaveOpen_Click(bool& tick);
  void mnuFileRefreshOutput_Click();
  void CopyOutputToClipboard();
  void PreviewNotification(int code);

  const std::string& ScreenOutput() const { return screenOutput_; }
  const std::string& HTMLOutput() const { return htmlOutput_; }

 private:
  // Runs the calculation when needed; false (after the message) when the
  // statement is still not the current record's.
  bool ensureCalculated(std::string_view message, int style, std::string_view title);
  // What a save command says and asks: its message and title when the
  // calculation failed, its dialog, and its error source and added text.
  struct SaveCommand {
    std::string_view failedMessage;
    std::string_view failedTitle;
    SaveDialog dialog;
    std::string_view source;
    std::string_view added;
  };
  // Calculates when needed, asks for the file and saves it with `save`;
  // a cancelled dialog does nothing, an error is reported.
  void saveCommand(const SaveCommand& command, const std::function<void(const std::string&)>& save);
  // The save dialog; "" when cancelled.
  std::string askFile(std::string_view filter, std::string_view title, std::string_view extension);
  // Saves in `mode` through the engine; an unwritten file is reported by name.
  void saveThroughEngine(const std::string& file, OutputModes mode, std::string_view title);
  void openSaved(const std::string& file);
  void putOnClipboard(const std::string& rtf);
  StatementSource& source();
  // Inside a catch block: logs the error under `procedure` and passes it on.
  void passOn(std::string_view procedure);

  Parts parts_;
  StatementSource* source_ = nullptr;
  // The statement as RTF (modes 0 and 3) and HTML from the last fetch.
  std::string screenOutput_;
  std::string htmlOutput_;
  // The preview is kept hidden while it prints.
  bool previewHidden_ = false;
};

}  // namespace pc::app
