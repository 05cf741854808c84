/*
 * Stores each date first, then derives its dependent members from the stored field, not the
 * argument.
 */
#include "engine/cmcps/clsCMCPS.h"

#include "engine/util/clsPenUtil.h"

namespace pc::engine {

PC_DEFINE_MEMBERS(clsCMCPS, PC_CMCPS_MEMBERS)

// The four dates that carry members derived from them.
void clsCMCPS::setDPLC(Date value) {
  storeDPLC(value);
  storeYoDPLC(penUtil().YearOf(DPLC_));
  storeYPLP(yearLeftFrom(DPLC_));
}

void clsCMCPS::setNRD(Date value) {
  storeNRD(value);
  storeDBNRD(penUtil().DayBefore(NRD_));
  storeNRDYear(penUtil().YearOf(NRD_));
  // Reads DBNRD_, so storeDBNRD must run first; an NRD of 1 January 1990 gives 1989 here.
  storeDBNRDYear(penUtil().YearOf(DBNRD_));
}

void clsCMCPS::setDPCC(Date value) {
  storeDPCC(value);
  storeDBDPCC(penUtil().DayBefore(DPCC_));
  storeYBCP(yearLeftFrom(DPCC_));
}

void clsCMCPS::setDoLC(Date value) {
  storeDoLC(value);
  // Worked out only when DoLC is set, against PCalc.DoC at that moment.
  storeYMLP(yearLeftFrom(DoLC_));
}

}  // namespace pc::engine
