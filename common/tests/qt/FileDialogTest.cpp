/*
 * Checks the parsing of file filter strings and the file dialog wrapper without showing a real
 * dialog. The fixture registers fake dialog and shell services; a test sets the answer the fake is
 * to give, calls through the open or save helper, and then compares the recorded request and the
 * fixture's variables. Those variables are both input and output of a call, so a second call in
 * the same test starts from what the first one left in them.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "RecordingServices.h"
#include "common/core/Error.h"
#include "common/qt/FileFilter.h"
#include "common/qt/clsFileDialog.h"

namespace pc {
namespace {

using namespace std::string_literals;
using testing::FakeFileDialogs;
using testing::FakeShellService;

// The bar parts a description from its patterns and the colon parts one pair from the next. The
// semicolons are ordinary text to the parser and come through unchanged.
constexpr const char* kClaimantFilter =
    "Claimant Data (ZORIQ.MDB; ZORIQPC.MDB)|ZORIQ.MDB;ZORIQPC.MDB:"
    "All Access databases (*.mdb)|*.mdb";

TEST(FileFilter, EitherSeparatorSplitsDescriptionsAndPatterns) {
  const auto pairs = parseFileFilter(kClaimantFilter);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0], (FileFilterPair{"Claimant Data (ZORIQ.MDB; ZORIQPC.MDB)",
                                      "ZORIQ.MDB;ZORIQPC.MDB"}));
  EXPECT_EQ(pairs[1], (FileFilterPair{"All Access databases (*.mdb)", "*.mdb"}));
  // The separators are interchangeable.
  EXPECT_EQ(parseFileFilter("A:a|B:b"), parseFileFilter("A|a:B|b"));
}

TEST(FileFilter, OddAndEmptyFilters) {
  EXPECT_TRUE(parseFileFilter("").empty());
  // A description without patterns is kept with empty ones, whereas the trailing colon in the next
  // case adds no pair.
  EXPECT_EQ(parseFileFilter("Text|*.txt:Lonely"),
            (std::vector<FileFilterPair>{{"Text", "*.txt"}, {"Lonely", ""}}));
  EXPECT_EQ(parseFileFilter("Text|*.txt:"), (std::vector<FileFilterPair>{{"Text", "*.txt"}}));
}

TEST(FileFilter, PairTextIsDescriptionNulPatternsOrEmpty) {
  const auto pairs = parseFileFilter(kClaimantFilter);
  // Pairs count from 1, so 2 is the last one here, and 0 and 3 both give an empty text. The s
  // suffix keeps the NUL in the expected string; a plain literal would be cut there.
  EXPECT_EQ(filterPairText(pairs, 2), "All Access databases (*.mdb)\0*.mdb"s);
  EXPECT_EQ(filterPairText(pairs, 0), "");
  EXPECT_EQ(filterPairText(pairs, 3), "");
  EXPECT_EQ(filterPairText({}, 1), "");
  EXPECT_EQ(trimAtNul("abc\0def"s), "abc");
}

class FileDialogTest : public ::testing::Test {
 protected:
  FakeFileDialogs dialogs;
  FakeShellService shell;
  // Declared after the two fakes it points to, so it is destroyed before them and its pointers
  // stay valid for its whole life.
  ScopedWindowServices services{WindowServices{.fileDialogs = &dialogs, .shell = &shell}};
  clsFileDialog fileDialog;

  std::string filename = "/data/ZORIQ.MDB";
  std::string fileTitle = "old title";
  std::string filter = kClaimantFilter;
  int32_t filterIndex = 1;
  // Starts non-zero, so that a test expecting 0 afterwards proves that the call wrote it.
  int32_t flags = 0x40;

  bool open(bool fileMustExist = true, bool multiSelect = false, QWidget* owner = nullptr) {
    return fileDialog.DialogGetOpenFileName(filename, fileTitle, fileMustExist, multiSelect, filter,
                                            filterIndex, "/data", "Claimant Data Database", "mdb",
                                            owner, flags);
  }
  bool save(bool overwritePrompt = true) {
    return fileDialog.DialogGetSaveFileName(filename, fileTitle, overwritePrompt, filter,
                                            filterIndex, "", "Save output", "mdb", nullptr, flags);
  }
};

TEST_F(FileDialogTest, ChoosingTheSecondPairGivesItsFilterAndIndex) {
  dialogs.answer = {.accepted = true, .files = {"/home/user/claims.mdb"}, .filterIndex = 2};
  ASSERT_TRUE(open());
  // The variable went in with the whole list and comes back with the chosen pair alone, so a
  // caller who wants the full list again must set it again.
  EXPECT_EQ(filter, "All Access databases (*.mdb)\0*.mdb"s);
  EXPECT_EQ(filterIndex, 2);
  EXPECT_EQ(filename, "/home/user/claims.mdb");
  EXPECT_EQ(fileTitle, "claims.mdb");
  EXPECT_EQ(flags, ofn::FileMustExist);
  EXPECT_EQ(fileDialog.ExtendedError(), 0);
}

TEST_F(FileDialogTest, TheRequestCarriesTheCallersChoices) {
  QWidget owner;
  open(true, false, &owner);
  ASSERT_EQ(dialogs.requests.size(), 1u);
  const FileDialogRequest& request = dialogs.requests.front();
  EXPECT_FALSE(request.save);
  EXPECT_EQ(request.owner, &owner);
  EXPECT_EQ(request.title, "Claimant Data Database");
  EXPECT_EQ(request.initialFolder, "/data");
  EXPECT_EQ(request.initialFile, "/data/ZORIQ.MDB");
  EXPECT_EQ(request.defaultExtension, "mdb");
  EXPECT_EQ(request.filters, parseFileFilter(kClaimantFilter));
  EXPECT_EQ(request.filterIndex, 1);
  EXPECT_TRUE(request.fileMustExist);
  EXPECT_FALSE(request.multiSelect);

  // Only the owner and the must-exist choice are compared this time, because the first call may
  // have changed the file name, filter and index that go into this request.
  open(false, false, nullptr);  // no owner window
  EXPECT_EQ(dialogs.requests.back().owner, nullptr);
  EXPECT_FALSE(dialogs.requests.back().fileMustExist);
}

TEST_F(FileDialogTest, CancelledDialogsGiveTheDocumentedResults) {
  struct Case {
    bool openDialog;
    int32_t filterIndexAfter;
  };
  for (const Case& c : {Case{true, -1}, Case{false, 0}}) {
    SCOPED_TRACE(c.openDialog ? "open" : "save");
    // A cancelled call empties these variables, so each round sets them again; otherwise the save
    // round would start with no filter and an index of -1.
    filename = "/data/ZORIQ.MDB";
    fileTitle = "title";
    filter = kClaimantFilter;
    filterIndex = 2;
    flags = 0x40;
    // An empty answer stands for the user cancelling: not accepted, and with no extended error.
    dialogs.answer = {};
    EXPECT_FALSE(c.openDialog ? open() : save());
    EXPECT_EQ(filename, "");
    EXPECT_EQ(fileTitle, "");
    EXPECT_EQ(filter, "");
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(filterIndex, c.filterIndexAfter);
    EXPECT_EQ(fileDialog.ExtendedError(), 0);
  }
}

TEST_F(FileDialogTest, AFailedDialogKeepsItsExtendedErrorUntilTheNext) {
  dialogs.answer = {.accepted = false, .extendedError = 0x3002};
  EXPECT_FALSE(save());
  // The return value is false here just as after a cancel, so this number is what tells a failure
  // from a cancel.
  EXPECT_EQ(fileDialog.ExtendedError(), 0x3002);
  dialogs.answer = {.accepted = true, .files = {"/tmp/out.mdb"}, .filterIndex = 1};
  EXPECT_TRUE(save());
  EXPECT_EQ(fileDialog.ExtendedError(), 0);
}

TEST_F(FileDialogTest, SaveAsksBeforeReplacingOnlyWhenTold) {
  dialogs.answer = {.accepted = true, .files = {"/tmp/out.mdb"}, .filterIndex = 1};
  ASSERT_TRUE(save(true));
  EXPECT_TRUE(dialogs.requests.back().save);
  EXPECT_TRUE(dialogs.requests.back().overwritePrompt);
  EXPECT_EQ(flags, ofn::OverwritePrompt);
  // The flags go in holding the overwrite bit from the first call and must come out as 0, which
  // shows that they are worked out afresh and not added to.
  ASSERT_TRUE(save(false));
  EXPECT_FALSE(dialogs.requests.back().overwritePrompt);
  EXPECT_EQ(flags, 0);
  EXPECT_EQ(filter, "Claimant Data (ZORIQ.MDB; ZORIQPC.MDB)\0ZORIQ.MDB;ZORIQPC.MDB"s);
}

TEST_F(FileDialogTest, AChosenNameWithAnotherExtensionIsFlagged) {
  dialogs.answer = {.accepted = true, .files = {"/tmp/out.txt"}, .filterIndex = 1};
  ASSERT_TRUE(save(false));
  EXPECT_EQ(flags, ofn::ExtensionDifferent);
  // The default extension passed by the helper is mdb in lower case, so this name shows that the
  // comparison ignores case.
  dialogs.answer.files = {"/tmp/OUT.MDB"};
  ASSERT_TRUE(save(false));
  EXPECT_EQ(flags, 0);
}

TEST_F(FileDialogTest, SeveralFilesComeAsFolderThenNamesEachEndedByNul) {
  dialogs.answer = {.accepted = true, .files = {"/data/a.mdb", "/data/b.mdb"}, .filterIndex = 1};
  ASSERT_TRUE(open(true, true));
  EXPECT_TRUE(dialogs.requests.back().multiSelect);
  // The folder and each name end with a NUL, and one more NUL closes the list. The literal's own
  // hidden terminator is not counted by the s suffix, so both final NULs have to be written out.
  EXPECT_EQ(filename, "/data\0a.mdb\0b.mdb\0\0"s);
  EXPECT_EQ(fileTitle, "old title");
  EXPECT_EQ(flags, ofn::FileMustExist | ofn::AllowMultiSelect | ofn::Explorer);

  dialogs.answer.files = {"/data/a.mdb"};
  // Multiple selection with one chosen file gives its plain full path, so callers must handle both
  // forms.
  ASSERT_TRUE(open(true, true));
  EXPECT_EQ(filename, "/data/a.mdb");
}

TEST_F(FileDialogTest, FileTitleIsTheNameWithoutItsFolder) {
  struct Case {
    const char* path;
    const char* title;
  };
  // A path that ends in a slash has no name, and two dots name a folder, so both give an empty
  // title.
  for (const Case& c : {Case{"/home/user/ZORIQ.MDB", "ZORIQ.MDB"}, Case{"report.pdf", "report.pdf"},
                        Case{"/home/user/", ""}, Case{"", ""}, Case{"/home/..", ""}}) {
    EXPECT_EQ(fileDialog.DialogGetFileTitle(c.path), c.title) << c.path;
  }
}

TEST_F(FileDialogTest, BrowseForFolderGivesTheChosenFolderOrNothing) {
  QWidget owner;
  dialogs.folder = "/home/user/backups";
  EXPECT_EQ(fileDialog.BrowseForFolder(&owner, "Choose a folder"), "/home/user/backups");
  ASSERT_EQ(dialogs.browses.size(), 1u);
  EXPECT_EQ(dialogs.browses[0].first, &owner);
  EXPECT_EQ(dialogs.browses[0].second, "Choose a folder");
  // An empty folder from the service means that nothing was chosen, and it is passed on as an
  // empty string without an error.
  dialogs.folder.clear();
  EXPECT_EQ(fileDialog.BrowseForFolder(), "");
}

TEST_F(FileDialogTest, NavigateToOpensWebAddresses) {
  fileDialog.NavigateTo("https://example.org/support");
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0], (ShellTarget{ShellTarget::Kind::WebAddress,
                                          "https://example.org/support"}));
}

TEST_F(FileDialogTest, NavigateToNamesTheAddressInItsFailure) {
  try {
    fileDialog.NavigateTo("ftp://example.org/x");
    // FAIL leaves the test at once, so the check after the handler runs only when the error was
    // thrown; it then shows that the shell was not asked to open the address.
    FAIL() << "an ftp address was opened";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::InvalidCall);
    EXPECT_EQ(e.source(), "ShellOpen");
    EXPECT_EQ(e.description(),
              "Trying to open ftp://example.org/x "
              "Only web (http, https) and mail (mailto) addresses are opened.");
  }
  EXPECT_TRUE(shell.opened.empty());
}

}  // namespace
}  // namespace pc
