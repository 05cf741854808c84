// The mail command: what reaches its argument list, the attachment's copy,
// and its failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/mail/CommandMailClient.h"
#include "app/mail/MailAddress.h"
#include "app/mail/MailErrors.h"
#include "app/mail/tests/FakeMailCommand.h"
#include "common/tests/support/RaisedError.h"
#include "common/tests/support/ScopedEnv.h"
#include "common/tests/support/TempFolder.h"

namespace pc::app {
namespace {

using pc::testing::fileText;
using pc::testing::TempFolder;

// One address and the verdict expected for it.
struct AddressCase {
  const char* address;
  bool plain;
};

class PlainAddresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(PlainAddresses, AreThoseACommandLineCannotMistake) {
  EXPECT_EQ(isPlainMailAddress(GetParam().address), GetParam().plain) << GetParam().address;
}

// "a@b" passes because no dot is asked for in the domain; "a@b@c" fails on its second "@", and
// "a@b\n" on the newline, which counts as a control character.
INSTANTIATE_TEST_SUITE_P(Addresses, PlainAddresses,
                         ::testing::Values(AddressCase{"pension.support@example.org", true},
                                           AddressCase{"a@b", true}, AddressCase{"-x@y", false},
                                           AddressCase{"a b@example.org", false}, AddressCase{"a@b@c", false},
                                           AddressCase{"example.org", false}, AddressCase{"a@b\n", false},
                                           AddressCase{"a\t@b", false}, AddressCase{"", false}));

class MailCommand : public ::testing::Test {
 protected:
  TempFolder folder_;
  // Declared after the folder, so TMPDIR is restored before the folder is destroyed. Attachment
  // copies land inside it.
  pc::testing::ScopedEnv tmp_{"TMPDIR", folder_.path().string()};
};

TEST_F(MailCommand, AttachesAPrivateCopyUnderTheDisplayName) {
  testing::FakeMailCommand fake(folder_.path());
  // The extension is in capitals on purpose: the copy is expected to end in ".htm".
  pc::testing::writeFile(folder_ / "QVRPENL.HTM", "<html>statement</html>");
  auto client = CommandMailClient::connect(fake.command());
  ASSERT_NE(client, nullptr);
  client->Compose({"someone@example.org", "Subject line", (folder_ / "QVRPENL.HTM").string(), "Shown name"});

  const auto args = fake.arguments();
  // Stops the test before args[4] is read from a shorter list. The copy's path has index 4, after
  // --utf8, --subject, the subject and --attach.
  ASSERT_EQ(args.size(), 6u);
  const std::filesystem::path copy = args[4];
  EXPECT_EQ(args, (std::vector<std::string>{"--utf8", "--subject", "Subject line", "--attach", copy.string(),
                                            "someone@example.org"}));
  EXPECT_EQ(copy.filename(), "Shown name.htm");
  // Exactly one new folder lies between the copy and TMPDIR.
  EXPECT_EQ(copy.parent_path().parent_path(), folder_.path());
  EXPECT_EQ(fileText(copy), "<html>statement</html>");
  struct stat info {};
  ASSERT_EQ(::stat(copy.parent_path().c_str(), &info), 0);
  // The mask drops the file type bits, leaving the permissions: the owner has all three, group and
  // others none.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(MailCommand, WithoutRecipientOrFileOnlyTheSubjectIsPassed) {
  testing::FakeMailCommand fake(folder_.path());
  // The empty strings must vanish from the list; passed on, they would be recorded as blank lines.
  CommandMailClient::connect(fake.command())->Compose({"", "S", "", ""});
  EXPECT_EQ(fake.arguments(), (std::vector<std::string>{"--utf8", "--subject", "S"}));
}

TEST_F(MailCommand, AnAddressThatIsNotPlainStartsNothing) {
  testing::FakeMailCommand fake(folder_.path());
  auto client = CommandMailClient::connect(fake.command());
  EXPECT_EQ(pc::testing::errorNumberOf([&] { client->Compose({"-x@y", "S", "", ""}); }), mailerr::NotPlainAddress);
  // A start would have left a record file, since --utf8 is passed every time.
  EXPECT_FALSE(fake.started());
}

TEST_F(MailCommand, ExitCodesBecomeErrorsWithTheirMeaning) {
  // The fake ends with code 3. Each non-zero code raises the same error number, so the description
  // has to be checked to tell them apart.
  testing::FakeMailCommand fake(folder_.path(), 3);
  const auto error =
      pc::testing::errorRaisedBy([&] { CommandMailClient::connect(fake.command())->Compose({"", "S", "", ""}); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number(), mailerr::MailProgramFailed);
  EXPECT_NE(error->description().find("a required tool could not be found"), std::string::npos)
      << error->description();
}

TEST_F(MailCommand, IsFoundOnThePathOrNotAtAll) {
  testing::FakeMailCommand fake(folder_.path());
  // PATH now holds this folder alone, so the bare name can resolve only to the fake.
  pc::testing::ScopedEnv path("PATH", folder_.path().string());
  auto byName = CommandMailClient::connect("fake-xdg-email");
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->program(), fake.command());
  EXPECT_TRUE(byName->Responds());
  EXPECT_EQ(CommandMailClient::connect("no-such-mail-command"), nullptr);
  // The fake has not been started here, so its record file does not exist and the path leads to
  // nothing.
  EXPECT_EQ(CommandMailClient::connect((folder_ / "mail-arguments.txt").string()), nullptr);
  // The client keeps the full path and looks at the file on each call, so the removal shows
  // without connecting again.
  std::filesystem::remove(fake.command());
  EXPECT_FALSE(byName->Responds());
}

}  // namespace
}  // namespace pc::app
