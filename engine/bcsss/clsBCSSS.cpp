/*
 * Defines the members and takes the loss year from the stored DPLB_.
 */
#include "engine/bcsss/clsBCSSS.h"

namespace pc::engine {

PC_DEFINE_MEMBERS(clsBCSSS, PC_BCSSS_MEMBERS)

void clsBCSSS::setDPLB(Date value) {
  storeDPLB(value);
  storeYoDPLB(static_cast<int16_t>(DPLB_.year()));
}

}  // namespace pc::engine
