#pragma once
#include "tools/pcprobe/ProbeOptions.h"
#include "tools/pcprobe/ValueText.h"

namespace pc::probe {

// The commands that go through the components the way the program does:
// the engine ("QVRPCalc25.PCalc") and the data component named by --link,
// both created by ProgID through the component registry.
Items runVersion(const ProbeOptions& options);
Items runParams(const ProbeOptions& options);
Items runData(const ProbeOptions& options);
Items runCase(const ProbeOptions& options);

}  // namespace pc::probe
