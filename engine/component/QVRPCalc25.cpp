// The engine component: hosts create the engine by ProgID through this
// factory. The utility object and the model parameters have factories too,
// for tools that use them without an engine (pcprobe); hosts reach them
// through the engine.
#include "common/core/ComponentRegistry.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

PC_COMPONENT_FACTORY(pcCreatePCalc, pc::engine::PCalc)
PC_COMPONENT_FACTORY(pcCreatePenUtil, pc::engine::clsPenUtil)
PC_COMPONENT_FACTORY(pcCreateModelParms, pc::engine::clsModelParms)
