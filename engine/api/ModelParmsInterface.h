#pragma once
#include <string_view>
#include <vector>

#include "common/core/ComponentRegistry.h"
#include "common/core/Export.h"
#include "common/core/PropertyTable.h"

namespace pc {

// The model parameters (`clsModelParms`) as tools outside the engine reach
// them through the component registry: a data component fills them by
// name, and a tool lists them in declaration order. Reading a parameter the
// data never gave raises engine error ParameterNotSet (EngineErrors.h).
class PC_EXPORT ModelParmsInterface : public Component, public Dispatchable {
 public:
  // Every parameter's name, in declaration order.
  virtual std::vector<std::string_view> propertyNames() const = 0;
};

}  // namespace pc
