// The pension data reports component: hosts create "QVRPenDR.Application"
// by ProgID through this factory.
#include "common/core/ComponentRegistry.h"
#include "reports/Application.h"

PC_COMPONENT_FACTORY(pcCreateApplication, pc::reports::Application)
