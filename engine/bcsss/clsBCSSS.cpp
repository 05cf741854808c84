#include "engine/bcsss/clsBCSSS.h"

namespace pc::engine {

void clsBCSSS::setDPLB(Date value) {
  storeDPLB(value);
  storeYoDPLB(static_cast<int16_t>(DPLB_.year()));
}

void clsBCSSS::ClearResults() {
  using namespace initial;
  PC_BCSSS_MEMBERS(PC_MEMBER_RESET)
}

const PropertyTable<clsBCSSS>& clsBCSSS::properties() {
  using Self = clsBCSSS;
  using Entry = PropertyTable<Self>::Entry;
  static const PropertyTable<Self> table(std::vector<Entry>{PC_BCSSS_MEMBERS(PC_MEMBER_ENTRY)});
  return table;
}

Variant clsBCSSS::getProperty(std::string_view name) const {
  return properties().get(*this, name);
}

void clsBCSSS::setProperty(std::string_view name, const Variant& value) {
  properties().set(*this, name, value);
}

}  // namespace pc::engine
