/*
 * Turns the callers' in-out parameters into a dialog request and the answer back into those
 * parameters. The Open and Save As methods differ only in the request, the flags and the filter
 * index they report on a cancel; both put these in an Options and leave the rest to run. The file
 * dialogs and the opener are reached through the installed window services, so a host or a test
 * can replace them. The only state kept between calls is the last dialog's extended error.
 */
#include "clsFileDialog.h"

#include <filesystem>

#include "WindowServices.h"
#include "common/core/Error.h"
#include "common/core/Text.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

// Several chosen files in one text: the folder, then the names, each ended
// by NUL, then one more NUL. A single file is its full path.
std::string multipleFileText(const std::vector<std::string>& files) {
  // The list must not be empty, since front() is read here; run turns an empty answer away before
  // calling.
  if (files.size() == 1) return files.front();
  const fs::path folder = fs::path(files.front()).parent_path();
  std::string text = folder.string();
  text += '\0';
  for (const std::string& file : files) {
    const fs::path path(file);
    // A file from another folder keeps its full path, because a bare name would be read as lying
    // in the first file's folder. For "/d/a.mdb" and "/d/b.mdb" the text is "/d", "a.mdb",
    // "b.mdb", each followed by NUL, and then the closing NUL.
    text += path.parent_path() == folder ? path.filename().string() : file;
    text += '\0';
  }
  text += '\0';
  return text;
}

// Compares without regard to case: with "mdb" as the default, "x.MDB" does not differ, while
// "x.txt" and a bare "x" do. Without a default extension nothing differs.
bool extensionDiffers(const std::string& file, std::string_view defaultExt) {
  if (defaultExt.empty()) return false;
  std::string extension = fs::path(file).extension().string();
  // extension() includes the dot, which the default extension is expected to come without.
  if (!extension.empty()) extension.erase(0, 1);
  return !text::equalsNoCase(extension, defaultExt);
}

}  // namespace

// What one dialog call needs beyond the caller's references: the request, the flags known before
// the dialog runs, and the filter index to report when nothing is chosen.
struct clsFileDialog::Options {
  FileDialogRequest request;
  int32_t flags = 0;
  int32_t cancelledFilterIndex = 0;
};

bool clsFileDialog::DialogGetOpenFileName(std::string& Filename, std::string& FileTitle,
                                          bool FileMustExist, bool MultiSelect,
                                          std::string& Filter, int32_t& FilterIndex,
                                          std::string_view InitDir, std::string_view DlgTitle,
                                          std::string_view DefaultExt, QWidget* Owner,
                                          int32_t& flags) {
  Options options;
  // The request holds its own copies of the texts, so run can overwrite Filename and Filter while
  // still reading what was asked.
  options.request = {.save = false,
                     .owner = Owner,
                     .title = std::string(DlgTitle),
                     .initialFolder = std::string(InitDir),
                     .initialFile = Filename,
                     .defaultExtension = std::string(DefaultExt),
                     .filters = parseFileFilter(Filter),
                     .filterIndex = FilterIndex,
                     .fileMustExist = FileMustExist,
                     .multiSelect = MultiSelect};
  options.flags = (FileMustExist ? ofn::FileMustExist : 0) |
                  (MultiSelect ? ofn::AllowMultiSelect | ofn::Explorer : 0);
  // Open reports -1 on a cancel and Save As reports 0; callers can tell them apart, so the two
  // values must stay different.
  options.cancelledFilterIndex = -1;
  return run(options, Filename, FileTitle, Filter, FilterIndex, flags);
}

bool clsFileDialog::DialogGetSaveFileName(std::string& Filename, std::string& FileTitle,
                                          bool OverWritePrompt, std::string& Filter,
                                          int32_t& FilterIndex, std::string_view InitDir,
                                          std::string_view DlgTitle, std::string_view DefaultExt,
                                          QWidget* Owner, int32_t& flags) {
  Options options;
  options.request = {.save = true,
                     .owner = Owner,
                     .title = std::string(DlgTitle),
                     .initialFolder = std::string(InitDir),
                     .initialFile = Filename,
                     .defaultExtension = std::string(DefaultExt),
                     .filters = parseFileFilter(Filter),
                     .filterIndex = FilterIndex,
                     .overwritePrompt = OverWritePrompt};
  options.flags = OverWritePrompt ? ofn::OverwritePrompt : 0;
  options.cancelledFilterIndex = 0;
  return run(options, Filename, FileTitle, Filter, FilterIndex, flags);
}

bool clsFileDialog::run(const Options& options, std::string& Filename, std::string& FileTitle,
                        std::string& Filter, int32_t& FilterIndex, int32_t& flags) {
  // Cleared before the dialog runs, so that an earlier failure does not show through after a
  // success.
  extendedError_ = 0;
  const FileDialogAnswer answer = fileDialogs().run(options.request);
  // An accepted answer without files counts as a cancel, which also keeps front() below valid.
  if (!answer.accepted || answer.files.empty()) {
    extendedError_ = answer.extendedError;
    Filename.clear();
    FileTitle.clear();
    Filter.clear();
    flags = 0;
    FilterIndex = options.cancelledFilterIndex;
    return false;
  }
  const std::string& first = answer.files.front();
  if (options.request.multiSelect) {
    Filename = multipleFileText(answer.files);
  } else {
    Filename = first;
    FileTitle = fs::path(first).filename().string();
  }
  // Only the first file is compared with the default extension, even when several were chosen.
  flags = options.flags |
          (extensionDiffers(first, options.request.defaultExtension) ? ofn::ExtensionDifferent : 0);
  FilterIndex = answer.filterIndex;
  // Built from the filters parsed for the request, as the caller's Filter text is being replaced
  // here.
  Filter = filterPairText(options.request.filters, answer.filterIndex);
  return true;
}

std::string clsFileDialog::DialogGetFileTitle(std::string_view vsFile) const {
  const std::string name = fs::path(vsFile).filename().string();
  // A path ending in a slash, such as "/d/", has an empty file name, and "." and ".." name
  // folders.
  if (name.empty() || name == "." || name == "..") return {};
  return name;
}

std::string clsFileDialog::BrowseForFolder(QWidget* hwnd, std::string_view vsTitle) {
  return fileDialogs().browseForFolder(hwnd, std::string(vsTitle));
}

void clsFileDialog::NavigateTo(std::string_view WebPageURL, QWidget* hWndParent) {
  try {
    shellOpen(hWndParent, WebPageURL);
  } catch (...) {
    const Error failure = *currentError();
    throw Error(failure.number(), failure.source(),
                "Trying to open " + std::string(WebPageURL) + " " + failure.description(),
                failure.helpFile(), failure.helpContext());
  }
}

}  // namespace pc
