// DownloadFile of a 50 MB file from a loopback server with progress events
// on, against a bare libcurl transfer of the same file in the same run.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/tests/support/TempFolder.h"
#include "updater/core/FileUpdater.h"
#include "updater/tests/support/LoopbackServer.h"

namespace {

using namespace pc;

// 50 x 1,048,576 = 52,428,800 bytes, an exact number of the 1 MiB blocks written below, so the
// file does not overshoot this size.
constexpr size_t kFileBytes = 50u * 1024u * 1024u;

// The served folder with its 50 MB file and the server, for the whole run.
struct Served {
  // The stream closes when the constructor ends, so the file is complete before url() can start
  // the server.
  Served() {
    std::ofstream out(folder.path() / "big.bin", std::ios::binary);
    std::string block(1 << 20, '\0');
    // The cast keeps the low byte: i = 1 gives 131, i = 2 gives 262 - 256 = 6. As 131 is odd, the
    // pattern runs through all 256 values before repeating.
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 131);
    for (size_t written = 0; written < kFileBytes; written += block.size()) out << block;
  }
  testing::TempFolder folder;
  testing::TempFolder work;
  // Declared after the folders, so it is destroyed before the folder it serves.
  std::unique_ptr<testing::LoopbackServer> server;
  std::string url() {
    if (!server) server = std::make_unique<testing::LoopbackServer>(folder.path());
    return server->url("/files/big.bin");
  }
};

// Built on the first call, which both benchmarks make ahead of their timed loop.
Served& served() {
  static Served s;
  return s;
}

// A host that answers every progress event and never cancels.
class CountingEvents : public updater::FileUpdaterEvents {
 public:
  void VersionCheck(const std::string&, const std::string&, const std::string&,
                    updater::CompareResults, const std::string&, updater::Enum_ChangeLogType,
                    bool&) override {}
  // Leaving the bool untouched lets the download go on.
  void DownloadProgress(const std::string&, int32_t kRead, int32_t, bool&) override { last = kRead; }
  int32_t last = 0;
};

void BM_DownloadFileWithProgress(benchmark::State& state) {
  const std::string url = served().url();
  CountingEvents events;
  updater::FileUpdater updater;
  updater.setEvents(&events);
  for (auto _ : state) {
    std::string target = (served().work.path() / "a.bin").string();
    // Creates the target or cuts it to zero length, so no pass starts from the previous pass's
    // full file.
    std::ofstream(target).flush();
    if (updater.DownloadFile(url, target, "big.bin", true, 51200) != updater::DLR_Okay)
      state.SkipWithError("download failed");
  }
  // Set once after the loop as a total: 3 passes give 157,286,400 bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}

// libcurl expects the number of bytes taken, while fwrite counts items, hence the multiplication.
// A short write returns less than was delivered, which makes libcurl fail the transfer.
size_t writeToFile(char* data, size_t size, size_t count, void* file) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

void BM_BareCurlTransfer(benchmark::State& state) {
  const std::string url = served().url();
  for (auto _ : state) {
    const std::string target = (served().work.path() / "b.bin").string();
    std::FILE* file = std::fopen(target.c_str(), "wb");
    // A new handle each pass keeps connections from being reused, so connecting is part of every
    // timing.
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    if (curl_easy_perform(curl) != CURLE_OK) state.SkipWithError("transfer failed");
    curl_easy_cleanup(curl);
    std::fclose(file);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}

BENCHMARK(BM_DownloadFileWithProgress)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareCurlTransfer)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
