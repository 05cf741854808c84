#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "FileFilter.h"
#include "common/core/Export.h"

class QWidget;

namespace pc {

// What the program asks of an Open or Save As dialog.
struct FileDialogRequest {
  bool save = false;
  QWidget* owner = nullptr;  // none: the dialog has no owner window
  std::string title{};
  std::string initialFolder{};
  std::string initialFile{};  // shown in the name box; a path also picks the folder
  std::string defaultExtension{};  // added to a typed name that has none
  std::vector<FileFilterPair> filters{};
  int32_t filterIndex = 1;  // 1-based; out of range selects the first
  bool fileMustExist = false;
  bool multiSelect = false;
  bool overwritePrompt = false;
};

// What the user did with it.
struct FileDialogAnswer {
  bool accepted = false;
  std::vector<std::string> files{};  // full paths, in the dialog's order
  int32_t filterIndex = 0;         // 1-based filter the user left selected
  int32_t extendedError = 0;       // why a dialog that was not accepted failed; 0 for a cancel
};

// The file and folder dialog seam: real dialogs in the program, a recording
// fake in tests.
class PC_EXPORT FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual FileDialogAnswer run(const FileDialogRequest& request) = 0;
  // The chosen folder's path, "" when cancelled.
  virtual std::string browseForFolder(QWidget* owner, const std::string& title) = 0;
};

}  // namespace pc
