/*
 * Supplies the model parameters whose values are not simply read back from the pension data. Two
 * texts fall back to built-in defaults, the full version is put together from two other
 * parameters, and the CMCPS dates are constants or come from the special-increase table.
 */
#include "engine/modelparms/clsModelParms.h"

#include "common/core/Locale.h"
#include "engine/core/CMCPSSpecialIncreases.h"

namespace pc::engine {

PC_DEFINE_MEMBERS(clsModelParms, PC_MODEL_PARMS)

// Given, even as empty text, wins over the default question.
std::string clsModelParms::EXPECTSTRIKETEXT() const {
  // Looks at the slot directly, because Required::read would raise ParameterNotSet before the
  // default could be used.
  return EXPECTSTRIKETEXT_.given ? EXPECTSTRIKETEXT_.value : std::string(kDefaultExpectStrikeText);
}

// Empty text counts as not given here.
std::string clsModelParms::SUPPORTDATAURL() const {
  return SUPPORTDATAURL_.given && !SUPPORTDATAURL_.value.empty()
             ? SUPPORTDATAURL_.value
             : std::string(kDefaultSupportDataUrl);
}

Variant clsModelParms::FULLVERSION() const {
  const std::string version = VERSION();
  // A version "12" gains the bracketed date, while "12(x)" returns as it is, without VERSIONDATE
  // being read.
  if (version.find('(') != std::string::npos) return Variant(version);
  return Variant(version + "(" + locale::formatDate(VERSIONDATE(), "dd mmm yyyy") + ")");
}

// The deferred increases and the service enhancements are the scheme's
// special increases.
Date clsModelParms::CMCPSDI1DATE() const { return kCMCPSSpecialIncreases[0].date(); }
Date clsModelParms::CMCPSDI2DATE() const { return kCMCPSSpecialIncreases[1].date(); }
Date clsModelParms::CMCPSDI3DATE() const { return kCMCPSSpecialIncreases[2].date(); }
Date clsModelParms::CMCPSSERVICEPERIOD4START() const { return Date::fromYmd(1978, 4, 6); }
Date clsModelParms::CMCPSSERVICEPERIOD10END() const { return Date::fromYmd(1984, 12, 31); }
// Shares entry 0 with CMCPSDI1DATE, so changing that entry moves both dates.
Date clsModelParms::CMCPSENHANCE1DATE() const { return kCMCPSSpecialIncreases[0].date(); }
Date clsModelParms::CMCPSENHANCE2DATE() const { return kCMCPSSpecialIncreases[1].date(); }
Date clsModelParms::CMCPSENHANCE3DATE() const { return kCMCPSSpecialIncreases[2].date(); }

std::vector<std::string_view> clsModelParms::propertyNames() const {
  std::vector<std::string_view> names;
  // The views copy no text, so they depend on the registered names staying alive.
  for (const auto& entry : properties().entries()) names.push_back(entry.name);
  return names;
}

}  // namespace pc::engine
