#pragma once
#include <memory>

#include "pensiondata/api/PCData.h"
#include "tools/pcprobe/ProbeOptions.h"

namespace pc::probe {

// The data component named by --link, created by ProgID and opened on
// --data with --password, as the program does it.
std::unique_ptr<PCData> openDataLink(const ProbeOptions& options);

}  // namespace pc::probe
