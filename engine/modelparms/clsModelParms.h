#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/Date.h"
#include "common/core/PropertyTable.h"
#include "common/core/Variant.h"
#include "engine/api/ModelParmsInterface.h"
#include "engine/core/MemberList.h"
#include "engine/modelparms/ModelParmList.h"

namespace pc::engine {

// The model parameters of the pension data: key dates, rates, multipliers,
// limits, lists, version data and support addresses. The engine makes an
// empty one at every binding; the data component fills it by name through
// setProperty; everybody else reads it through the typed accessors.
//
// It holds values only: no ranges are checked and nothing is worked out
// except FULLVERSION, the two built-in defaults and the fixed CMCPS dates.
// Reading a parameter that was never given raises engine error 601.
class clsModelParms : public ModelParmsInterface {
 public:
  // Every parameter's name, in interface order.
  std::vector<std::string_view> propertyNames() const override;

  // EXPECTSTRIKETEXT when the data give none.
  static constexpr std::string_view kDefaultExpectStrikeText =
      "If Miner left mining pre 1984/85 strike; would miner have participated in strike?";
  // SUPPORTDATAURL when the data give none: the support site's page of data
  // versions. The host is this release's support site.
  static constexpr std::string_view kDefaultSupportDataUrl = "https://support.example.org/pension";

  // By name, as the data component writes and the probe reads. A value that
  // does not convert leaves the parameter unset and raises the conversion's
  // error (13, 6, 94 for Null).
  PC_DECLARE_MEMBERS(clsModelParms, PC_MODEL_PARMS)
};

}  // namespace pc::engine
