/*
 * Forwards three commands to functions defined in the files named beside each declaration. The
 * declarations are written by hand, so a parameter changed over there shows up only when linking.
 */
#include "tools/pcprobe/ComponentCommands.h"

namespace pc::probe {

Items runVersionThroughEngine(const ProbeOptions& options);  // VersionCommand.cpp
Items runVersion(const ProbeOptions& options) { return runVersionThroughEngine(options); }

Items runParamsThroughDataLink(const ProbeOptions& options);  // ParamsCommand.cpp
Items runParams(const ProbeOptions& options) { return runParamsThroughDataLink(options); }

Items runDataThroughDataLink(const ProbeOptions& options);  // DataCommand.cpp
Items runData(const ProbeOptions& options) { return runDataThroughDataLink(options); }

}  // namespace pc::probe
