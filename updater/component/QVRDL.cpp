// The download-and-update component: hosts create "QVRDL.FileUpdater" and
// "QVRDL.clsFileVersion" by ProgID through these factories.
#include "common/core/ComponentRegistry.h"
#include "updater/core/FileUpdater.h"
#include "updater/version/clsFileVersion.h"

PC_COMPONENT_FACTORY(pcCreateFileUpdater, pc::updater::FileUpdater)
PC_COMPONENT_FACTORY(pcCreateFileVersion, pc::updater::clsFileVersion)
