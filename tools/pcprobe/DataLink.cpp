/*
 * Creates the component whose ProgID is options.link and sets its password before the database is
 * named.
 */
#include "tools/pcprobe/DataLink.h"

#include "common/core/ComponentRegistry.h"

namespace pc::probe {

std::unique_ptr<PCData> openDataLink(const ProbeOptions& options) {
  auto link = ComponentRegistry::instance().createAs<PCData>(options.link);
  link->setPassword(options.password);
  link->setPensionDatabase(options.data);
  return link;
}

}  // namespace pc::probe
