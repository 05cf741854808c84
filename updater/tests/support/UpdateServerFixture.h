#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "common/tests/support/TempFolder.h"
#include "updater/hash/clsHashFile.h"
#include "updater/tests/support/LoopbackServer.h"
#include "updater/tests/support/Szdd.h"

namespace pc::testing {

// An update server on 127.0.0.1 with a release of PENDATA.MDB (version 52,
// served SZDD-compressed) and a description that tells the truth about it,
// and a program folder holding the current PENDATA.MDB.
class UpdateServerFixture {
 public:
  UpdateServerFixture() {
    put("CHANGES.TXT", "New rates for 2026");
    setRelease(newData());
    write(currentFile(), currentData());
  }

  static std::string newData() { return std::string(9000, 'N') + "new pension data"; }
  static std::string currentData() { return "current pension data"; }

  // Serves `data` as the release, with a description that matches it. The
  // extra lines come first in the file's section, so their keys win.
  void setRelease(const std::string& data, const std::string& extra = {}) {
    put("PENDATA.MD_", szddLiterals(data));
    std::ofstream(served_ / "plain.mdb", std::ios::binary) << data;
    const auto digest = md5Of(served_ / "plain.mdb");
    describe(extra + "Version=52\nFileSize=" + std::to_string(data.size()) + "\nMD5=" + digest +
             "\nDownloadLocationURL=" + server_.url("/files/PENDATA.MD_") +
             "\nChangeLogURL=" + server_.url("/files/CHANGES.TXT") + "\nDownloadK=9\n");
  }
  // The description: one section for PENDATA.MDB holding `lines`.
  void describe(const std::string& lines) { put("PENUPDT.INF", "[PENDATA.MDB]\n" + lines); }
  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(served_ / name, std::ios::binary) << bytes;
  }
  static void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string md5Of(const std::filesystem::path& file) {
    return updater::clsHashFile().HashFile(file.string(), updater::clsHashFile::kMD5, false);
  }

  std::string infUrl() const { return server_.url("/files/PENUPDT.INF"); }
  std::filesystem::path programFolder() const { return program_.path(); }
  std::string currentFile() const { return (program_ / "PENDATA.MDB").string(); }
  std::string updateTarget() const { return (program_ / "UPDATES" / "PENDATA.MDB").string(); }
  std::string updateList() const { return (program_ / "UPDATES" / "Update.Ini").string(); }
  const LoopbackServer& server() const { return server_; }
  const std::filesystem::path& served() const { return served_.path(); }

 private:
  TempFolder served_;
  TempFolder program_;
  LoopbackServer server_{served_.path()};
};

}  // namespace pc::testing
