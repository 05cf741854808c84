#pragma once
#include <memory>

#include "engine/api/ModelParmsInterface.h"
#include "engine/api/PenUtilInterface.h"

namespace pc::probe {

// The engine's utility object and a fresh set of model parameters, made by
// the engine's own library through the component registry: the probe holds
// no copy of the engine's code, nor a second engine error handler.
std::unique_ptr<PenUtilInterface> createPenUtil();
std::shared_ptr<ModelParmsInterface> createModelParms();

}  // namespace pc::probe
