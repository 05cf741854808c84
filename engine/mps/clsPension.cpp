#include "engine/mps/clsPension.h"

#include "engine/util/clsPenUtil.h"

namespace pc::engine {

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

void clsPension::ClearResults() {
  using namespace initial;
  PC_PENSION_MEMBERS(PC_MEMBER_RESET)
}

const PropertyTable<clsPension>& clsPension::properties() {
  using Self = clsPension;
  using Entry = PropertyTable<Self>::Entry;
  static const PropertyTable<Self> table(std::vector<Entry>{PC_PENSION_MEMBERS(PC_MEMBER_ENTRY)});
  return table;
}

Variant clsPension::getProperty(std::string_view name) const {
  return properties().get(*this, name);
}

void clsPension::setProperty(std::string_view name, const Variant& value) {
  properties().set(*this, name, value);
}

}  // namespace pc::engine
