/*
 * Runs one valuation under a single trap, storing DoLC first because strike, pay, service and
 * pension all read it.
 */
#include "engine/cmcps/clsCMCPS.h"
#include "engine/core/Trap.h"

namespace pc::engine {

void clsCMCPS::Calculate() {
  trapped(errorSourceOf("Calculate"), [&] {
    CalcDoL();
    CalcStrikeAdjustment();
    CalcLWAdjust();
    CalcServicePeriods();
    CalcPIFValues();
    CalcPension();
  });
}

}  // namespace pc::engine
