// PCalc: the engine's and the data's versions and the release they make up.
#include <string>

#include "common/core/Module.h"
#include "engine/core/Trap.h"
#include "engine/errors/PCError.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/pcalc/EngineVersion.h"
#include "engine/pcalc/PCalc.h"
#include "engine/pcalc/ReleaseMapFile.h"

namespace pc::engine {
namespace {

// Any object of the engine: its address locates the engine's own folder.
const char kModuleAnchor = 0;

}  // namespace

// Joins the three numbers with dots, so 2, 1 and 0 give "2.1.0". The data link's version follows
// after " - " only when a link is held. Release puts this whole text in its key, so the link's
// version affects which map line matches.
std::string PCalc::EngineVersion() const {
  return trapped(source("EngineVersion Get"), [&] {
    std::string version = std::to_string(kEngineMajor) + "." + std::to_string(kEngineMinor) + "." +
                          std::to_string(kEngineRevision);
    if (dataLink_) version += " - " + dataLink_->Version();
    return version;
  });
}

std::string PCalc::PensionDataVersion() const {
  return trapped(source("PensionDataVersion Get"),
                 [&] { return modelParmRef().FULLVERSION().toString(); });
}

int16_t PCalc::MinimumPensionDataVersion() const { return kMinimumDataVersion; }

// An empty dataEntryVersion_ leaves the key with two parts, engine and data.
std::string PCalc::Release() const {
  return trapped(source("Release Get"), [&] {
    return ReleaseMap(EngineVersion(), PensionDataVersion(), dataEntryVersion_);
  });
}

// Takes the versions as arguments, so a combination other than the running one can be looked up.
// The map is sought in the module's own folder, whatever the working directory.
std::string PCalc::ReleaseMap(const std::string& engineVer, const std::string& dataVer,
                              const std::string& dataEntryVer) const {
  return trapped(source("ReleaseMap"), [&] {
    return releaseName(moduleFolder(&kModuleAnchor) / "RELEASE.MAP",
                       releaseKey(engineVer, dataVer, dataEntryVer));
  });
}

}  // namespace pc::engine
