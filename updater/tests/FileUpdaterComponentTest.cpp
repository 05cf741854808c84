// The component as hosts get it: created by ProgID from the program folder.
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/core/ComponentRegistry.h"
#include "common/tests/support/TempFolder.h"
#include "updater/api/FileUpdaterInterface.h"
#include "updater/tests/support/LoopbackServer.h"

namespace pc::updater {
namespace {

// Goes through the registry as a host does, so a wrong ProgID or interface shows up here. The
// caller owns the component.
std::unique_ptr<FileUpdaterInterface> createUpdater() {
  return ComponentRegistry::instance().createAs<FileUpdaterInterface>("QVRDL.FileUpdater");
}

TEST(FileUpdaterComponent, StartsWithItsDocumentedState) {
  const auto updater = createUpdater();
  EXPECT_EQ(updater->BufferSize(), 4096);
  EXPECT_EQ(updater->GetError(), "");
  updater->setBufferSize(-5);
  EXPECT_EQ(updater->BufferSize(), -5) << "not checked";
}

TEST(FileUpdaterComponent, SendsItsOwnAgentNameUntilTheHostGivesOne) {
  pc::testing::TempFolder served;
  pc::testing::LoopbackServer server(served.path());
  const auto updater = createUpdater();
  // /headers answers with the headers of the request before it.
  std::string page, headers;
  // The outcome of this request does not matter: it is made so that the server has headers to
  // report to the next one.
  updater->DownloadFile(server.url("/status/404"), page, "", false, 0);
  ASSERT_EQ(updater->DownloadFile(server.url("/headers"), headers, "", false, 0), DLR_Okay);
  // The line end in the searched text rules out a longer agent name that merely starts this way.
  EXPECT_NE(headers.find("User-Agent: QVR DOWNLOADER\n"), std::string::npos) << headers;
}

TEST(FileUpdaterComponent, TheConnectionCheckNeverRaises) {
  const auto updater = createUpdater();
  // The answer depends on the machine, so it is dropped; only an exception would fail the test
  // here.
  updater->IsConnected();  // the platform's answer, whatever it is
  updater->setConnectionCheck([] { return false; });
  EXPECT_FALSE(updater->IsConnected());
  // The return type is spelled out because a lambda that only throws would be deduced as void. The
  // exception must come back as "not connected".
  updater->setConnectionCheck([]() -> bool { throw std::runtime_error("no network service"); });
  EXPECT_FALSE(updater->IsConnected());
}

TEST(FileVersionComponent, IsCreatableByItsOwnProgId) {
  const auto version =
      ComponentRegistry::instance().createAs<clsFileVersionInterface>("QVRDL.clsFileVersion");
  EXPECT_EQ(version->VersionToString(version->StringToVersion("1,2,3,4")), "1.2.3.4");
}

}  // namespace
}  // namespace pc::updater
