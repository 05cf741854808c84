#include "QtFileDialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace pc {
namespace {

// Qt reads a filter's patterns from the brackets at its end, separated by
// blanks; the caller's description is kept in front and shown alone.
QString qtNameFilter(const FileFilterPair& pair) {
  QStringList patterns;
  for (const QString& pattern :
       QString::fromStdString(pair.patterns).split(u';', Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    if (trimmed.isEmpty()) continue;
    // "*.*" means every file on the system the filters were written for;
    // here it would leave out names without a dot.
    patterns << (trimmed == u"*.*" ? QStringLiteral("*") : trimmed);
  }
  if (patterns.isEmpty()) patterns << QStringLiteral("*");
  return QString::fromStdString(pair.description) + QStringLiteral(" (") + patterns.join(u' ') +
         u')';
}

// The 1-based filter the user left selected, 0 when none. With the details
// hidden a dialog may give the selected filter without its patterns.
int32_t chosenFilterIndex(const QFileDialog& dialog) {
  const QString selected = dialog.selectedNameFilter();
  const QStringList filters = dialog.nameFilters();
  for (qsizetype i = 0; i < filters.size(); ++i) {
    const QString& filter = filters[i];
    if (selected == filter || selected == filter.left(filter.lastIndexOf(u" (")).trimmed())
      return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

}  // namespace

void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
  dialog.setWindowTitle(QString::fromStdString(request.title));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (request.save)
    dialog.setFileMode(QFileDialog::AnyFile);
  else if (request.multiSelect)
    dialog.setFileMode(QFileDialog::ExistingFiles);
  else
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.save && request.overwritePrompt));
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);

  QStringList filters;
  for (const FileFilterPair& pair : request.filters) filters << qtNameFilter(pair);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const bool inRange = request.filterIndex >= 1 && request.filterIndex <= filters.size();
    dialog.selectNameFilter(filters[inRange ? request.filterIndex - 1 : 0]);
  }
  dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  if (!request.initialFolder.empty())
    dialog.setDirectory(QString::fromStdString(request.initialFolder));
  if (!request.initialFile.empty()) dialog.selectFile(QString::fromStdString(request.initialFile));
}

FileDialogAnswer readFileDialog(const QFileDialog& dialog, bool accepted) {
  FileDialogAnswer answer;
  if (!accepted) return answer;
  answer.accepted = true;
  for (const QString& file : dialog.selectedFiles()) answer.files.push_back(file.toStdString());
  answer.filterIndex = chosenFilterIndex(dialog);
  return answer;
}

FileDialogAnswer QtFileDialogs::run(const FileDialogRequest& request) {
  QFileDialog dialog(request.owner);
  configureFileDialog(dialog, request);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  return readFileDialog(dialog, accepted);
}

std::string QtFileDialogs::browseForFolder(QWidget* owner, const std::string& title) {
  return QFileDialog::getExistingDirectory(owner, QString::fromStdString(title)).toStdString();
}

}  // namespace pc
