#pragma once
#include <memory>
#include <string>

#include "pensiondata/api/PCData.h"

namespace pc::engine {

class clsModelParms;

// The broker of the engine's older binding road: it creates a data
// component by ProgID and sets it up for a database path.
class clsDataLink {
 public:
  // Creates the component registered under `progId`, gives it the user and
  // the password when they are not empty, the database path (it opens the
  // database) and the model parameters (it fills them), and returns it.
  std::shared_ptr<PCData> GetPCDataLink(const std::string& pensionDatabase,
                                        const std::shared_ptr<clsModelParms>& modelParm,
                                        const std::string& user, const std::string& password,
                                        const std::string& progId);
};

}  // namespace pc::engine
