#pragma once
#include <functional>
#include <string>
#include <vector>

#include "updater/api/FileUpdaterInterface.h"

namespace pc::testing {

// Records the updater's events; a test may answer them with Cancel.
class RecordingEvents : public updater::FileUpdaterEvents {
 public:
  struct Progress {
    std::string tag;
    int32_t kRead;
    int32_t estK;
  };
  struct Check {
    std::string file, newVersion, oldVersion;
    updater::CompareResults updateIs;
    std::string changeInfo;
    updater::Enum_ChangeLogType changeInfoType;
  };

  void VersionCheck(const std::string& file, const std::string& newVersion,
                    const std::string& oldVersion, updater::CompareResults updateIs,
                    const std::string& changeInfo, updater::Enum_ChangeLogType type,
                    bool& cancel) override {
    checks.push_back({file, newVersion, oldVersion, updateIs, changeInfo, type});
    cancel = cancelVersionCheck;
  }
  void DownloadProgress(const std::string& tag, int32_t kRead, int32_t estK, bool& cancel) override {
    progress.push_back({tag, kRead, estK});
    if (cancelAtProgress && progress.size() == cancelAtProgress) cancel = true;
    if (!cancelTag.empty() && tag == cancelTag) cancel = true;
  }

  std::vector<Progress> progress;
  std::vector<Check> checks;
  bool cancelVersionCheck = false;  // answer every version check with Cancel
  size_t cancelAtProgress = 0;      // answer the n-th progress event with Cancel (0 never)
  std::string cancelTag;            // answer every progress event of this tag with Cancel
};

}  // namespace pc::testing
