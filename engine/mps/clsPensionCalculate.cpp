/*
 * Runs the valuation's steps, dates first, because the strike, pay, service and pension steps read
 * the stored DoL.
 */
#include "engine/core/Trap.h"
#include "engine/mps/clsPension.h"

namespace pc::engine {

void clsPension::Calculate() {
  trapped(errorSourceOf("Calculate"), [&] {
    CalcDoL();
    CalcStrikeAdjustment();
    CalcLWAdjust();
    CalcServicePeriods();
    CalcPIFValues();
    CalcPrePension();
    CalcPostPension();
  });
}

}  // namespace pc::engine
