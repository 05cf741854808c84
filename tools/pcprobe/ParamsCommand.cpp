// `pcprobe params`: every model parameter, in declaration order, as the data
// component named by --link fills a new parameter object.
#include <memory>

#include "common/core/Error.h"
#include "engine/api/EngineErrors.h"
#include "tools/pcprobe/ComponentCommands.h"
#include "tools/pcprobe/DataLink.h"
#include "tools/pcprobe/EngineParts.h"

namespace pc::probe {

Items runParamsThroughDataLink(const ProbeOptions& options) {
  requireArgumentCount(options.args, 0, "usage: pcprobe params");
  const auto link = openDataLink(options);
  const std::shared_ptr<ModelParmsInterface> parms = createModelParms();
  link->setModelParm(parms);

  Items items;
  for (const std::string_view name : parms->propertyNames()) {
    std::string value;
    try {
      value = valueText(parms->getProperty(name));
    } catch (const Error& e) {
      if (realErrorNumber(e.number()) != engine::errors::ParameterNotSet) throw;
      value = "<unset>";
    }
    items.push_back({std::string(name), std::move(value)});
  }
  link->ReleaseObjects();
  return items;
}

}  // namespace pc::probe
