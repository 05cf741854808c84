// The engine component: hosts create the engine by ProgID through this factory.
#include "common/core/ComponentRegistry.h"
#include "engine/pcalc/PCalc.h"

PC_COMPONENT_FACTORY(pcCreatePCalc, pc::engine::PCalc)
