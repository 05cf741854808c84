/*
 * Turns a ProgID into a configured data component in one pass, with every step run under a single
 * error source.
 */
#include "engine/pcalc/clsDataLink.h"

#include "common/core/ComponentRegistry.h"
#include "engine/core/Trap.h"
#include "engine/modelparms/clsModelParms.h"

namespace pc::engine {

std::shared_ptr<PCData> clsDataLink::GetPCDataLink(const std::string& pensionDatabase,
                                                   const std::shared_ptr<clsModelParms>& modelParm,
                                                   const std::string& user,
                                                   const std::string& password,
                                                   const std::string& progId) {
  return trapped(errorSource("clsDataLink", "GetPCDataLink"), [&] {
    std::shared_ptr<PCData> link = ComponentRegistry::instance().createAs<PCData>(progId);
    // Credentials precede the path because setting the path opens the database; an empty one is
    // skipped, leaving the component's own value.
    if (!user.empty()) link->setUser(user);
    if (!password.empty()) link->setPassword(password);
    link->setPensionDatabase(pensionDatabase);
    // Follows the opening, as the component fills this object, which the caller shares.
    link->setModelParm(modelParm);
    return link;
  });
}

}  // namespace pc::engine
