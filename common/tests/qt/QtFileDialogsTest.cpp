/*
 * Tests how configureFileDialog writes a FileDialogRequest onto a QFileDialog and how
 * readFileDialog turns the dialog's state into a FileDialogAnswer. Each test configures first,
 * then checks the dialog's own properties or the answer; the second argument of readFileDialog
 * says whether the dialog counts as accepted. Filter numbers in requests and answers count from 1,
 * while Qt's filter list counts from 0.
 */
#include <gtest/gtest.h>

#include <QFileDialog>

#include "RecordingServices.h"
#include "common/qt/QtFileDialogs.h"

namespace pc {
namespace {

using testing::TempFolder;

// In the filter text a colon ends a filter, a bar parts its description from its patterns and a
// semicolon parts the patterns. That gives three filters, and filterIndex 2 picks the Access
// databases.
FileDialogRequest claimantRequest() {
  return {.title = "Claimant Data Database",
          .defaultExtension = "mdb",
          .filters = parseFileFilter("Claimant Data (ZORIQ.MDB; ZORIQPC.MDB)|ZORIQ.MDB;ZORIQPC.MDB:"
                                     "All Access databases (*.mdb)|*.mdb:All files|*.*"),
          .filterIndex = 2,
          .fileMustExist = true};
}

// The dialog is set up and read back without being shown.
class QtFileDialogsTest : public ::testing::Test {
 protected:
  QFileDialog dialog;
  void SetUp() override { dialog.setOption(QFileDialog::DontUseNativeDialog, true); }
};

TEST_F(QtFileDialogsTest, FiltersKeepTheirDescriptionsAndPatterns) {
  configureFileDialog(dialog, claimantRequest());
  // The patterns follow the description in brackets, parted by spaces as Qt expects, and *.*
  // becomes *.
  EXPECT_EQ(dialog.nameFilters(),
            (QStringList{"Claimant Data (ZORIQ.MDB; ZORIQPC.MDB) (ZORIQ.MDB ZORIQPC.MDB)",
                         "All Access databases (*.mdb) (*.mdb)", "All files (*)"}));
  EXPECT_EQ(readFileDialog(dialog, true).filterIndex, 2);
  EXPECT_TRUE(dialog.testOption(QFileDialog::HideNameFilterDetails));
  EXPECT_EQ(dialog.windowTitle(), "Claimant Data Database");
  EXPECT_EQ(dialog.defaultSuffix(), "mdb");
}

TEST_F(QtFileDialogsTest, AFilterIndexOutOfRangeSelectsTheFirst) {
  FileDialogRequest request = claimantRequest();
  request.filterIndex = 0;
  configureFileDialog(dialog, request);
  EXPECT_EQ(readFileDialog(dialog, true).filterIndex, 1);
}

TEST_F(QtFileDialogsTest, ModesFollowTheRequest) {
  struct Case {
    bool save, mustExist, multi, overwrite;
    QFileDialog::AcceptMode accept;
    QFileDialog::FileMode mode;
    bool confirmOverwrite;
  };
  // A file that need not exist gives AnyFile even when opening. The last two rows differ in the
  // overwrite prompt alone.
  const Case cases[] = {
      {false, true, false, false, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, false},
      {false, false, false, false, QFileDialog::AcceptOpen, QFileDialog::AnyFile, false},
      {false, true, true, false, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles, false},
      {true, false, false, true, QFileDialog::AcceptSave, QFileDialog::AnyFile, true},
      {true, false, false, false, QFileDialog::AcceptSave, QFileDialog::AnyFile, false},
  };
  for (const Case& c : cases) {
    // A new dialog for each row, so no option is left over from the row before.
    QFileDialog d;
    configureFileDialog(d, {.save = c.save,
                            .fileMustExist = c.mustExist,
                            .multiSelect = c.multi,
                            .overwritePrompt = c.overwrite});
    EXPECT_EQ(d.acceptMode(), c.accept);
    EXPECT_EQ(d.fileMode(), c.mode);
    // Qt's option is the negative one, so it is inverted before the comparison.
    EXPECT_EQ(!d.testOption(QFileDialog::DontConfirmOverwrite), c.confirmOverwrite);
  }
}

TEST_F(QtFileDialogsTest, TheInitialFolderAndFileAreShown) {
  TempFolder folder;
  FileDialogRequest request = claimantRequest();
  request.initialFolder = folder.path().string();
  request.initialFile = "ZORIQ.MDB";
  configureFileDialog(dialog, request);
  EXPECT_EQ(dialog.directory().absolutePath().toStdString(), folder.path().string());
  // The bare file name comes back joined to the initial folder.
  EXPECT_EQ(dialog.selectedFiles(),
            QStringList{QString::fromStdString((folder / "ZORIQ.MDB").string())});
}

TEST_F(QtFileDialogsTest, AnAcceptedDialogGivesItsFilesAndFilter) {
  TempFolder folder;
  FileDialogRequest request = claimantRequest();
  request.save = true;
  configureFileDialog(dialog, request);
  // Index 2 in Qt's list is the third filter, so the answer is 3 and not the 2 requested.
  dialog.selectNameFilter(dialog.nameFilters()[2]);
  dialog.selectFile(QString::fromStdString((folder / "claims.mdb").string()));

  const FileDialogAnswer answer = readFileDialog(dialog, true);
  EXPECT_TRUE(answer.accepted);
  EXPECT_EQ(answer.files, std::vector<std::string>{(folder / "claims.mdb").string()});
  EXPECT_EQ(answer.filterIndex, 3);

  // The file is still selected in the dialog; the false alone empties the list.
  const FileDialogAnswer cancelled = readFileDialog(dialog, false);
  EXPECT_FALSE(cancelled.accepted);
  EXPECT_TRUE(cancelled.files.empty());
  EXPECT_EQ(cancelled.extendedError, 0);
}

}  // namespace
}  // namespace pc
