/*
 * Setting one of four key dates stores it, then refreshes the members derived from the stored
 * value.
 */
#include "engine/mps/clsPension.h"

#include "engine/util/clsPenUtil.h"

namespace pc::engine {

PC_DEFINE_MEMBERS(clsPension, PC_PENSION_MEMBERS)

// The four dates that carry members derived from them.
void clsPension::setDPLM(Date value) {
  storeDPLM(value);
  storeYoDPLM(penUtil().YearOf(DPLM_));
  storeYPLP(yearLeftFrom(DPLM_));
}

void clsPension::setNRD(Date value) {
  storeNRD(value);
  storeDBNRD(penUtil().DayBefore(NRD_));
  storeNRDYear(penUtil().YearOf(NRD_));
  // Reads DBNRD_, so it must follow storeDBNRD: an NRD of 1 January 1990 gives 1989 here, 1990 in
  // NRDYear.
  storeDBNRDYear(penUtil().YearOf(DBNRD_));
}

void clsPension::setDPC(Date value) {
  storeDPC(value);
  storeDBDPC(penUtil().DayBefore(DPC_));
  storeYBCP(yearLeftFrom(DPC_));
}

void clsPension::setDoL(Date value) {
  storeDoL(value);
  storeYMLP(yearLeftFrom(DoL_));
}

}  // namespace pc::engine
