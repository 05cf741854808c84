#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class QWidget;

namespace pc {

// Flags a dialog hands back, as the program's callers test them.
namespace ofn {
inline constexpr int32_t OverwritePrompt = 0x2;
inline constexpr int32_t AllowMultiSelect = 0x200;
inline constexpr int32_t ExtensionDifferent = 0x400;
inline constexpr int32_t FileMustExist = 0x1000;
inline constexpr int32_t Explorer = 0x80000;
}  // namespace ofn

// The Open and Save As dialogs, the folder browser and the opener of web
// pages and documents, through the window services (fileDialogs(),
// shellService()).
class clsFileDialog {
 public:
  // The Open dialog. In: `Filename` the initial name (a path also picks the
  // folder), `Filter` the filter text ("Databases (*.mdb)|*.mdb:All files|*.*"),
  // `FilterIndex` the 1-based initial filter, `Owner` the owner window (null
  // for none). True when the user chose a file: `Filename` the full path
  // (with `MultiSelect`, several files come as the folder, then the names,
  // each ended by NUL, and one more NUL; a single file as its path),
  // `FileTitle` its name (unchanged with several files), `Filter` the chosen
  // pair as description, NUL, patterns, `FilterIndex` the chosen filter,
  // `flags` the dialog's flags (ofn). False when cancelled or failed:
  // `Filename`, `FileTitle` and `Filter` empty, `flags` 0, `FilterIndex` -1,
  // and ExtendedError says why it failed (0 for a cancel).
  bool DialogGetOpenFileName(std::string& Filename, std::string& FileTitle, bool FileMustExist,
                             bool MultiSelect, std::string& Filter, int32_t& FilterIndex,
                             std::string_view InitDir, std::string_view DlgTitle,
                             std::string_view DefaultExt, QWidget* Owner, int32_t& flags);
  // The Save As dialog, asking before a file is replaced when
  // `OverWritePrompt`; results as for the Open dialog, except that a cancel
  // gives `FilterIndex` 0.
  bool DialogGetSaveFileName(std::string& Filename, std::string& FileTitle, bool OverWritePrompt,
                             std::string& Filter, int32_t& FilterIndex, std::string_view InitDir,
                             std::string_view DlgTitle, std::string_view DefaultExt,
                             QWidget* Owner, int32_t& flags);
  // The name of a file without its folder, "" when the path names no file.
  std::string DialogGetFileTitle(std::string_view vsFile) const;
  // A folder chosen in the folder browser, "" when cancelled.
  std::string BrowseForFolder(QWidget* hwnd = nullptr, std::string_view vsTitle = {});
  // Why the last dialog failed; 0 after a cancel, a success or before any dialog.
  int32_t ExtendedError() const { return extendedError_; }
  // Opens a web address, mail address or document with its associated
  // program. A failure is raised with its own number and source, the
  // description reading "Trying to open ", the address, a blank and the
  // failure's own description.
  void NavigateTo(std::string_view WebPageURL, QWidget* hWndParent = nullptr);

 private:
  struct Options;
  bool run(const Options& options, std::string& Filename, std::string& FileTitle,
           std::string& Filter, int32_t& FilterIndex, int32_t& flags);

  int32_t extendedError_ = 0;
};

}  // namespace pc
