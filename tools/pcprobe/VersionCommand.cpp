// `pcprobe version`: the versions of an engine bound to the data component
// named by --link, as the program binds it.
#include <memory>
#include <string>

#include "common/core/ComponentRegistry.h"
#include "engine/api/PCalcInterface.h"
#include "pensiondata/api/PCData.h"
#include "tools/pcprobe/ComponentCommands.h"
#include "tools/pcprobe/DataLink.h"

namespace pc::probe {

Items runVersionThroughEngine(const ProbeOptions& options) {
  requireArgumentCount(options.args, 0, "usage: pcprobe version");
  const auto engine = ComponentRegistry::instance().createAs<PCalcInterface>("QVRPCalc25.PCalc");
  const std::shared_ptr<PCData> link = openDataLink(options);
  engine->setPCDataLink(link);

  Items items = {
      {"EngineVersion", escapedText(engine->EngineVersion())},
      {"PensionDataVersion", escapedText(engine->PensionDataVersion())},
      {"MinimumPensionDataVersion", valueText(Variant(engine->MinimumPensionDataVersion()))},
      {"Release", escapedText(engine->Release())},
      {"Version", escapedText(link->Version())},
  };
  engine->ReleaseObjects();
  return items;
}

}  // namespace pc::probe
