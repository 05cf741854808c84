// Saving the statement: the file holds exactly the statement's bytes, and a
// save that fails at any step leaves an earlier file as it was and no
// temporary file behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/tests/support/DocumentReaders.h"
#include "common/tests/support/FileText.h"
#include "common/tests/support/OrdinaryUser.h"
#include "common/tests/support/TempFolder.h"
#include "engine/tests/StatementTestSupport.h"

namespace pc::engine {
namespace {

namespace fs = std::filesystem;

class StatementSave : public StatementTest {
 protected:
  StatementSave() {
    caseOfScheme(PC_SchemeMPS);
    engine.DataInput()->setProperty("ClaimantName", Variant("Seán O'Brien"));
    data->definitions[{false, PC_SchemeMPS}] = {
        defRow("%PageHeader%", {}, {}, {}, "Header"),
        defRow("Loss in £|%ClaimantName%", {}, {}, "50|50", "Normal")};
  }

  // The names in the folder: the saved file and nothing else.
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const auto& entry : fs::directory_iterator(folder.path()))
      all.push_back(entry.path().filename().string());
    return all;
  }

  // A save to `path` in `mode` is refused with 75 naming the path, and the
  // file it would have written (`kept`, the path's own file or the one a
  // link there leads to) still holds `text`.
  void expectSaveRefused(const fs::path& path, OutputModes mode, const fs::path& kept, const std::string& text) {
    const Raised raised = raisedBy([&] { engine.SaveOutputToFile(path.string(), false, mode); });
    EXPECT_EQ(raised.number, err::PathFileAccess);
    EXPECT_NE(raised.description.find(path.string()), std::string::npos) << raised.description;
    EXPECT_EQ(pc::testing::fileText(kept), text);
  }

  pc::testing::TempFolder folder;
  const fs::path target = folder / "QVRPENL.HTM";
};

TEST_F(StatementSave, TheFileHoldsExactlyTheStatementsBytes) {
  for (OutputModes mode : {OM_RTFBox, OM_RTFTabs, OM_HTML}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(engine.SaveOutputToFile(target.string(), false, mode));
    const std::string saved = pc::testing::fileText(target);
    EXPECT_EQ(saved, engine.ReturnAllOutput(false, mode));
    ASSERT_FALSE(saved.empty());
    EXPECT_NE(saved.back(), '\n');
    EXPECT_EQ(names(), std::vector<std::string>{"QVRPENL.HTM"});
    if (mode == OM_HTML) {
      EXPECT_NE(saved.find("charset=utf-8"), std::string::npos) << saved;
      EXPECT_NE(saved.find("Loss in £"), std::string::npos);
      EXPECT_NE(saved.find("Seán O'Brien"), std::string::npos) << saved;
    } else {
      EXPECT_TRUE(std::all_of(saved.begin(), saved.end(),
                              [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
      EXPECT_NE(saved.find("Loss in \\u163?"), std::string::npos) << saved;
      EXPECT_NE(saved.find("Se\\u225?n"), std::string::npos) << saved;
    }
  }
}

TEST_F(StatementSave, ASavedStatementReplacesAnEarlierFile) {
  pc::testing::writeFile(target, "an earlier statement");
  ASSERT_TRUE(engine.SaveOutputToFile(target.string(), true, OM_HTML));
  EXPECT_EQ(pc::testing::fileText(target), engine.ReturnAllOutput(true, OM_HTML));
  EXPECT_EQ(names(), std::vector<std::string>{"QVRPENL.HTM"});
}

// A path that cannot be opened fails before the statement is built.
TEST_F(StatementSave, APathThatCannotBeOpenedFailsAtOpening) {
  fs::create_directory(folder / "a folder");
  for (const fs::path& path : {folder / "a folder", folder / "missing" / "QVRPENL.HTM"}) {
    SCOPED_TRACE(path.string());
    const Raised raised = raisedBy([&] { engine.SaveOutputToFile(path.string()); });
    EXPECT_EQ(raised.number, err::PathFileAccess);
    EXPECT_NE(raised.description.find("Opening output file"), std::string::npos)
        << raised.description;
    EXPECT_TRUE(raised.source.starts_with("PCalc:SaveOutputToFile")) << raised.source;
    EXPECT_EQ(engine.OutputUtil(), nullptr) << "no statement was built";
  }
  EXPECT_EQ(names(), std::vector<std::string>{"a folder"});
  EXPECT_TRUE(fs::is_empty(folder / "a folder"));
}

// A statement saved over a file the user may not write is refused before
// anything is built, whichever format, and the file stays as it was.
TEST_F(StatementSave, AFileTheUserMayNotWriteIsRefusedAndKept) {
  pc::testing::writeFile(target, "an earlier statement");
  pc::testing::keepFromOrdinaryUser(target);
  const pc::testing::AsOrdinaryUser user(folder.path());
  for (OutputModes mode : {OM_RTFBox, OM_RTFTabs, OM_HTML}) {
    SCOPED_TRACE(mode);
    expectSaveRefused(target, mode, target, "an earlier statement");
  }
  EXPECT_EQ(names(), std::vector<std::string>{"QVRPENL.HTM"});
}

// A link another user left in a shared folder (as /tmp is) is not followed:
// it would have the statement overwrite whatever it points at. The saver's
// own link, or the folder owner's, still leads to its file.
TEST_F(StatementSave, ALinkAnotherUserLeftInASharedFolderIsRefused) {
  pc::testing::writeFile(target, "an earlier statement");
  const fs::path planted = folder / "shared" / "planted.htm";
  const fs::path own = folder / "shared" / "own.htm";
  if (!pc::testing::plantLink(target, planted, pc::testing::kAnotherUser, 0) ||
      !pc::testing::plantLink(target, own, pc::testing::nobodyUid(), 0))
    GTEST_SKIP() << "only root can give a link to another user";
  // The statement the links lead to is the saver's own.
  ASSERT_EQ(::chown(target.c_str(), pc::testing::nobodyUid(), 0), 0);
  const pc::testing::AsOrdinaryUser user(folder.path());
  expectSaveRefused(planted, OM_HTML, target, "an earlier statement");

  ASSERT_TRUE(engine.SaveOutputToFile(own.string(), false, OM_HTML));
  EXPECT_EQ(pc::testing::fileText(target), engine.ReturnAllOutput(false, OM_HTML));
  EXPECT_TRUE(fs::is_symlink(own));
}

// Root saving the statement (a claimant's personal data) over a file another
// user left in a shared folder would hand it to them: the new file would
// take their ownership and mode 0666. It is refused, whatever the format,
// and their file stays as it was; root's own file there is replaced.
TEST_F(StatementSave, AFileAnotherUserLeftInASharedFolderIsRefused) {
  const fs::path planted = folder / "shared" / "QVRPENL.HTM";
  const fs::path own = folder / "shared" / "OWN.HTM";
  if (!pc::testing::plantFile(planted, "planted", pc::testing::kAnotherUser, 0666, 0) ||
      !pc::testing::plantFile(own, "root's own", 0, 0640, 0))
    GTEST_SKIP() << "only root can give a file to another user";
  for (OutputModes mode : {OM_RTFBox, OM_RTFTabs, OM_HTML}) {
    SCOPED_TRACE(mode);
    expectSaveRefused(planted, mode, planted, "planted");
    struct stat after {};
    ASSERT_EQ(::stat(planted.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, pc::testing::kAnotherUser);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
  }
  ASSERT_TRUE(engine.SaveOutputToFile(own.string(), true, OM_HTML));
  EXPECT_EQ(pc::testing::fileText(own), engine.ReturnAllOutput(true, OM_HTML));
  struct stat saved {};
  ASSERT_EQ(::stat(own.c_str(), &saved), 0);
  EXPECT_EQ(saved.st_uid, 0u);
  EXPECT_EQ(saved.st_mode & 07777, 0640u);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder / "shared")) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"OWN.HTM", "QVRPENL.HTM"}));
}

TEST_F(StatementSave, AStatementThatFailsLeavesTheEarlierFileAndNoTemporaryFile) {
  pc::testing::writeFile(target, "an earlier statement");
  data->definitions[{false, PC_SchemeMPS}].push_back(defRow("Broken", "NoSuchFlag"));
  const Raised raised = raisedBy([&] { engine.SaveOutputToFile(target.string()); });
  EXPECT_EQ(raised.number, err::NoSuchMember);
  EXPECT_NE(raised.description.find("Preparing output for file save"), std::string::npos)
      << raised.description;
  EXPECT_TRUE(raised.source.starts_with("PCalc:SaveOutputToFile->PCalc:ReturnAllOutput->"))
      << raised.source;
  EXPECT_EQ(pc::testing::fileText(target), "an earlier statement");
  EXPECT_EQ(names(), std::vector<std::string>{"QVRPENL.HTM"});
}

TEST_F(StatementSave, AFailedSaveCreatesNoFile) {
  data->definitions[{false, PC_SchemeMPS}].push_back(defRow("Broken", "NoSuchFlag"));
  EXPECT_EQ(raisedBy([&] { engine.SaveOutputToFile(target.string()); }).number,
            err::NoSuchMember);
  EXPECT_TRUE(names().empty());
}

// What the solicitor's programs make of the saved files: a name that is
// markup in every format reads as typed.
TEST_F(StatementSave, SavedStatementsOpenInTheirReaders) {
  const std::string name = "<b>O'Brien & \"Co\" | {\\b} \xC2\xA3";
  engine.DataInput()->setProperty("ClaimantName", Variant(name));
  const fs::path rtf = folder / "rows.rtf", tabs = folder / "tabs.rtf", html = folder / "page.htm";
  ASSERT_TRUE(engine.SaveOutputToFile(rtf.string(), false, OM_RTFBox));
  ASSERT_TRUE(engine.SaveOutputToFile(tabs.string(), false, OM_RTFTabs));
  ASSERT_TRUE(engine.SaveOutputToFile(html.string(), false, OM_HTML));

  const auto lint = pc::testing::xmllintHtml(html, folder.path());
  EXPECT_EQ(lint.out + lint.err, "");

  if (!pc::testing::onPath("soffice")) GTEST_SKIP() << pc::testing::kNoLibreOffice;
  for (const std::string& text : pc::testing::libreOfficeText({rtf, tabs}, folder.path())) {
    EXPECT_NE(text.find(name), std::string::npos) << text;
    EXPECT_NE(text.find("Loss in \xC2\xA3"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace pc::engine
