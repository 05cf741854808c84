#pragma once
#include "FileDialogs.h"

class QFileDialog;

namespace pc {

// The file and folder dialogs of Qt.
class QtFileDialogs : public FileDialogs {
 public:
  FileDialogAnswer run(const FileDialogRequest& request) override;
  std::string browseForFolder(QWidget* owner, const std::string& title) override;
};

// Sets a dialog up for a request (separate from running it, so it can be checked).
void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request);
// The answer a configured dialog gives once it was accepted or not.
FileDialogAnswer readFileDialog(const QFileDialog& dialog, bool accepted);

}  // namespace pc
