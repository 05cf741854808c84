// DownloadFile against a real web server on 127.0.0.1 that injects faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/tests/support/FileText.h"
#include "common/tests/support/TempFolder.h"
#include "updater/core/FileUpdater.h"
#include "updater/tests/support/LoopbackServer.h"
#include "updater/tests/support/RecordingEvents.h"

namespace pc::updater {
namespace {

namespace fs = std::filesystem;
using pc::testing::fileText;

// Gives each test its own served folder, work folder, server, event recorder and updater. Tests
// put files into the served folder, fetch them by URL, then compare the stored bytes, the recorded
// events and the error text. The recorder keeps its events across downloads, so a test that
// downloads twice clears them in between.
class DownloadFileTest : public ::testing::Test {
 protected:
  DownloadFileTest() {
    put("data.bin", pattern(10000));
    updater_.setEvents(&events_);
    updater_.setTransferLimits({5, 100, 2});
  }

  // Repeats the alphabet. Since 4096 leaves 14 over when divided by 26, the second buffer starts
  // at 'o' and not 'a', so a lost, doubled or swapped neighbouring buffer changes the content.
  static std::string pattern(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
    return s;
  }
  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(served_ / name, std::ios::binary) << bytes;
  }
  // A fresh empty target file, as the updater's own callers pass.
  std::string target() {
    const std::string path = (work_ / "target.tmp").string();
    // Opening for output truncates, so a repeated call in one test empties the same path again and
    // nothing of an earlier download can pass for the new one.
    std::ofstream(path, std::ios::binary).flush();
    return path;
  }
  // The kilobyte counts of the recorded events in order of arrival, so one comparison checks both
  // the number of events and their values.
  std::vector<int32_t> kReads() const {
    std::vector<int32_t> k;
    for (const auto& p : events_.progress) k.push_back(p.kRead);
    return k;
  }

  // Order matters here: the server is built from the served folder's path, and the updater holds a
  // pointer to the recorder. Destruction runs in reverse, so the updater goes before the recorder,
  // and the server before its folder.
  pc::testing::TempFolder served_;
  pc::testing::TempFolder work_;
  pc::testing::LoopbackServer server_{served_.path()};
  pc::testing::RecordingEvents events_;
  FileUpdater updater_;
};

TEST_F(DownloadFileTest, StoresTheFileWithOneProgressEventPerBufferAndOneAtTheEnd) {
  std::string file = target();
  EXPECT_EQ(updater_.DownloadFile(server_.url("/files/data.bin"), file, "data.bin", true, 10),
            DLR_Okay);
  EXPECT_EQ(fileText(file), pattern(10000));
  // 4096, 8192 and 10000 bytes read, then the final empty read.
  EXPECT_EQ(kReads(), (std::vector<int32_t>{4, 8, 10, 10}));
  // Stops the test here if nothing was recorded, as the next lines index the first event.
  ASSERT_FALSE(events_.progress.empty());
  EXPECT_EQ(events_.progress[0].tag, "data.bin");
  EXPECT_EQ(events_.progress[0].estK, 10);
  EXPECT_EQ(updater_.GetError(), "");

  // Received in large blocks and written through a buffer of a megabyte:
  // a file of several buffers still arrives whole, a piece per event.
  const size_t size = 2 * 1024 * 1024 + 512 * 1024 + 100;
  put("large.bin", pattern(size));
  events_.progress.clear();
  file = target();
  ASSERT_EQ(updater_.DownloadFile(server_.url("/files/large.bin"), file, "", true, 0), DLR_Okay);
  // Compared as a plain truth value, so a mismatch does not print megabytes of letters.
  EXPECT_TRUE(fileText(file) == pattern(size));
  // 2621540 bytes fill 640 buffers and part of another: 641 events, plus one for the final empty
  // read, 642 in all.
  ASSERT_EQ(events_.progress.size(), (size + 4095) / 4096 + 1);
  // Index 299 is the 300th event: 300 buffers of 4 KB make 1200 KB.
  EXPECT_EQ(events_.progress[299].kRead, 1200);
  EXPECT_EQ(events_.progress.back().kRead, 2560);
}

// 1536 bytes are 1.5 KB and 2560 bytes are 2.5 KB; both must report 2, where rounding halves up
// would give 3 for the second. Each count appears twice, once for the data and once for the final
// empty read.
TEST_F(DownloadFileTest, KilobytesRoundHalvesToEven) {
  put("1536", std::string(1536, 'x'));
  put("2560", std::string(2560, 'x'));
  std::string file = target();
  updater_.DownloadFile(server_.url("/files/1536"), file, "", true, 0);
  EXPECT_EQ(kReads(), (std::vector<int32_t>{2, 2}));
  events_.progress.clear();
  file = target();
  updater_.DownloadFile(server_.url("/files/2560"), file, "", true, 0);
  EXPECT_EQ(kReads(), (std::vector<int32_t>{2, 2}));
}

// The second argument has two roles: a non-empty string names the target file, an empty one is
// filled with the content itself.
TEST_F(DownloadFileTest, AnEmptyTargetReceivesTheContentAsText) {
  std::string text;
  EXPECT_EQ(updater_.DownloadFile(server_.url("/files/data.bin"), text, "", false, 0), DLR_Okay);
  EXPECT_EQ(text, pattern(10000));
  EXPECT_TRUE(events_.progress.empty()) << "no events without progress";
}

TEST_F(DownloadFileTest, AnEmptyResourceGivesOneEventAndAnEmptyFile) {
  put("empty", "");
  std::string file = target();
  EXPECT_EQ(updater_.DownloadFile(server_.url("/files/empty"), file, "", true, 0), DLR_Okay);
  // The very first read is already the empty one that ends the transfer, so its event is the only
  // one.
  EXPECT_EQ(kReads(), (std::vector<int32_t>{0}));
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::file_size(file), 0u);
}

// A read of zero bytes looks the same as the end of the content, so the download ends at once with
// a success code and an empty file, although the server has 10000 bytes to give.
TEST_F(DownloadFileTest, ABufferOfNoBytesReadsNothing) {
  updater_.setBufferSize(0);
  std::string file = target();
  EXPECT_EQ(updater_.DownloadFile(server_.url("/files/data.bin"), file, "", true, 0), DLR_Okay);
  EXPECT_EQ(kReads(), (std::vector<int32_t>{0}));
  EXPECT_EQ(fileText(file), "");
}

TEST_F(DownloadFileTest, SendsTheAgentNameAndAsksForNoCachedCopy) {
  updater_.setAgentName("ZORIQ Pension Loss Calculator");
  std::string text;
  ASSERT_EQ(updater_.DownloadFile(server_.url("/files/data.bin"), text, "", false, 0), DLR_Okay);
  std::string headers;
  ASSERT_EQ(updater_.DownloadFile(server_.url("/headers"), headers, "", false, 0), DLR_Okay);
  // The newline belongs to the searched text: it pins the end of the value, so a longer agent name
  // would not match.
  EXPECT_NE(headers.find("User-Agent: ZORIQ Pension Loss Calculator\n"), std::string::npos) << headers;
  EXPECT_NE(headers.find("Cache-Control: no-cache\n"), std::string::npos) << headers;
}

// Faults: each gives its code and an error text. A transfer that began to
// write leaves no file behind; one that never opened the target leaves it.
struct FaultCase {
  const char* name;
  std::string path;
  Enum_DownloadResults result;
  const char* errorStart;
  bool targetKept;
};

TEST_F(DownloadFileTest, FaultsGiveTheirCodeAndLeaveNoFile) {
  const FaultCase cases[] = {
      {"missing resource", "/status/404", DLR_FailedURLOpen, "Error 404: Not Found", true},
      {"server error", "/status/500", DLR_FailedURLOpen, "Error 500: Internal Server Error", true},
      {"body cut short", "/short/data.bin", DLR_FailedInternetRead, "Error 18: ", false},
      {"stall past the time-out", "/stall/data.bin", DLR_FailedInternetRead, "Error 28: ", false},
      {"redirect to file:", "/redirect?to=file:///etc/passwd", DLR_FailedURLOpen, "Error 1: ", true},
      {"redirect to ftp:", "/redirect?to=ftp://127.0.0.1/x", DLR_FailedURLOpen, "Error 1: ", true},
  };
  for (const FaultCase& c : cases) {
    std::string file = target();
    // Known content tells an untouched target from one that was opened and truncated, which would
    // still exist but be empty.
    std::ofstream(file) << "kept";
    EXPECT_EQ(updater_.DownloadFile(server_.url(c.path), file, "", true, 0), c.result) << c.name;
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix and leaves the wording after it free.
    EXPECT_EQ(updater_.GetError().rfind(c.errorStart, 0), 0u) << c.name << ": " << updater_.GetError();
    EXPECT_EQ(fs::exists(file), c.targetKept) << c.name;
    if (c.targetKept) {
      EXPECT_EQ(fileText(file), "kept") << c.name;
    }
  }
}

TEST_F(DownloadFileTest, AnErrorAnswerNeverBecomesContent) {
  std::string text;
  EXPECT_EQ(updater_.DownloadFile(server_.url("/status/404"), text, "", false, 0), DLR_FailedURLOpen);
  EXPECT_EQ(text, "");
}

// Counterpart of the redirect cases among the faults: the same kind of answer is followed when it
// leads to http, and refused for file: and ftp:.
TEST_F(DownloadFileTest, AFollowedRedirectToHttpIsFetched) {
  std::string text;
  const std::string to = server_.url("/files/data.bin");
  EXPECT_EQ(updater_.DownloadFile(server_.url("/redirect?to=" + to), text, "", false, 0), DLR_Okay);
  EXPECT_EQ(text, pattern(10000));
}

TEST_F(DownloadFileTest, AnAddressNothingAnswersGivesURLOpenWithTheErrorNumber) {
  std::string text;
  EXPECT_EQ(updater_.DownloadFile("http://127.0.0.1:1/x", text, "", false, 0), DLR_FailedURLOpen);
  EXPECT_EQ(updater_.GetError().rfind("Error 7: ", 0), 0u) << updater_.GetError();
  // Only a later failure replaces the text.
  ASSERT_EQ(updater_.DownloadFile(server_.url("/files/data.bin"), text = "", "", false, 0), DLR_Okay);
  // The old text outlives a success, so callers must judge a download by its returned code and not
  // by whether GetError is empty.
  EXPECT_EQ(updater_.GetError().rfind("Error 7: ", 0), 0u);
}

TEST_F(DownloadFileTest, CancelDeletesTheFileAtAnyEvent) {
  // The first event, and the one after the final empty read.
  for (const size_t at : {size_t{1}, size_t{4}}) {
    events_.progress.clear();
    // Counted from 1 over the events recorded since the clear. This file gives four events, so 4
    // cancels after all its data has been read, and the target must still go.
    events_.cancelAtProgress = at;
    std::string file = target();
    EXPECT_EQ(updater_.DownloadFile(server_.url("/files/data.bin"), file, "", true, 0), DLR_UserAbort);
    EXPECT_EQ(events_.progress.size(), at) << "no event after the cancel";
    EXPECT_FALSE(fs::exists(file)) << at;
  }
  // After the first megabytes went to disk through the write buffer.
  put("large.bin", pattern(3 * 1024 * 1024));
  events_.progress.clear();
  // 600 buffers of 4096 bytes are about 2.3 MB of the 3 MB, so the cancel falls in the middle of
  // the transfer.
  events_.cancelAtProgress = 600;
  std::string file = target();
  EXPECT_EQ(updater_.DownloadFile(server_.url("/files/large.bin"), file, "", true, 0), DLR_UserAbort);
  EXPECT_EQ(events_.progress.size(), 600u);
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(DownloadFileTest, ATargetThatCannotBeOpenedGivesFileOpen) {
  // The parent folders do not exist, and the download is expected to report that rather than
  // create them.
  std::string file = (work_ / "no" / "folder" / "x").string();
  EXPECT_EQ(updater_.DownloadFile(server_.url("/files/data.bin"), file, "", false, 0),
            DLR_FailedFileOpen);
}

// Stands outside the fixture because it needs a server built with a certificate folder as well.
// The refusal must come before any content is handed over, so the text stays empty.
TEST(DownloadFileHttps, ASelfSignedCertificateIsRefused) {
  pc::testing::TempFolder served, tls;
  std::ofstream(served / "data.bin") << "secret";
  // The certificate is written before the server is constructed on its folder.
  pc::testing::makeSelfSignedCertificate(tls.path());
  pc::testing::LoopbackServer server(served.path(), tls.path());
  FileUpdater updater;
  updater.setTransferLimits({5, 100, 2});
  std::string text;
  EXPECT_EQ(updater.DownloadFile(server.url("/files/data.bin"), text, "", false, 0), DLR_FailedURLOpen);
  EXPECT_EQ(text, "");
  EXPECT_EQ(updater.GetError().rfind("Error 60: ", 0), 0u) << updater.GetError();
}

}  // namespace
}  // namespace pc::updater
