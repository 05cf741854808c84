#include "engine/cmcps/clsCMCPS.h"

#include "engine/util/clsPenUtil.h"

namespace pc::engine {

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
  storeDBNRDYear(penUtil().YearOf(DBNRD_));
}

void clsCMCPS::setDPCC(Date value) {
  storeDPCC(value);
  storeDBDPCC(penUtil().DayBefore(DPCC_));
  storeYBCP(yearLeftFrom(DPCC_));
}

void clsCMCPS::setDoLC(Date value) {
  storeDoLC(value);
  storeYMLP(yearLeftFrom(DoLC_));
}

void clsCMCPS::ClearResults() {
  using namespace initial;
  PC_CMCPS_MEMBERS(PC_MEMBER_RESET)
}

const PropertyTable<clsCMCPS>& clsCMCPS::properties() {
  using Self = clsCMCPS;
  using Entry = PropertyTable<Self>::Entry;
  static const PropertyTable<Self> table(std::vector<Entry>{PC_CMCPS_MEMBERS(PC_MEMBER_ENTRY)});
  return table;
}

Variant clsCMCPS::getProperty(std::string_view name) const {
  return properties().get(*this, name);
}

void clsCMCPS::setProperty(std::string_view name, const Variant& value) {
  properties().set(*this, name, value);
}

}  // namespace pc::engine
