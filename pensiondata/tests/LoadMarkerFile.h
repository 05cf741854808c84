#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/tests/support/TempFolder.h"

namespace pc::pensiondata::testing {

// The marker library (LoadMarker.cpp) armed for one test: the file it
// leaves when loaded is in a temporary folder of this object's own.
class LoadMarkerFile {
 public:
  LoadMarkerFile() { ::setenv("PC_LOAD_MARKER", file().c_str(), 1); }
  ~LoadMarkerFile() { ::unsetenv("PC_LOAD_MARKER"); }
  LoadMarkerFile(const LoadMarkerFile&) = delete;
  LoadMarkerFile& operator=(const LoadMarkerFile&) = delete;

  // The library's path, as SQL would name it.
  static std::string library() { return PC_LOAD_MARKER_LIBRARY; }
  // True once anything has loaded the library.
  bool loaded() const { return std::filesystem::exists(file()); }

 private:
  std::string file() const { return (folder_.path() / "loaded").string(); }

  pc::testing::TempFolder folder_;  // holds the mark
};

}  // namespace pc::pensiondata::testing
