#include "engine/bcsss/clsBCSSS.h"

namespace pc::engine {

void clsBCSSS::setDPLB(Date value) {
  storeDPLB(value);
  storeYoDPLB(static_cast<int16_t>(DPLB_.year()));
}

}  // namespace pc::engine
