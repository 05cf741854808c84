#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/Date.h"
#include "common/core/PropertyTable.h"
#include "common/core/Variant.h"
#include "engine/api/ModelParmsInterface.h"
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
  // Value types of the parameter kinds.
  using DateType = Date;
  using DoubleType = double;
  using IntegerType = int16_t;
  using BooleanType = bool;
  using TextType = std::string;
  using VariantType = Variant;

#define PC_MP_SETTABLE(name, kind) \
  kind##Type name() const;         \
  void set##name(kind##Type value);
#define PC_MP_FIXED(name, kind) kind##Type name() const;
  PC_MODEL_PARMS(PC_MP_SETTABLE, PC_MP_SETTABLE, PC_MP_FIXED)
#undef PC_MP_SETTABLE
#undef PC_MP_FIXED

  // By name, as the data component writes and the probe reads; names
  // compare without regard to case. Unknown names and writes of read-only
  // members raise 438; a value that does not convert leaves the parameter
  // unset and raises the conversion's error (13, 6, 94 for Null).
  Variant getProperty(std::string_view name) const override;
  void setProperty(std::string_view name, const Variant& value) override;

  // Every member in interface order.
  static const PropertyTable<clsModelParms>& properties();
  std::vector<std::string_view> propertyNames() const override;

  // EXPECTSTRIKETEXT when the data give none.
  static constexpr std::string_view kDefaultExpectStrikeText =
      "If Miner left mining pre 1984/85 strike; would miner have participated in strike?";
  // SUPPORTDATAURL when the data give none: the support site's page of data
  // versions. The host is this release's support site.
  static constexpr std::string_view kDefaultSupportDataUrl = "https://support.example.org/pension";

 private:
  template <class T>
  struct Given {
    T value{};
    bool given = false;
  };
  // The value of a parameter that must have been given, else 601.
  template <class T>
  static const T& require(const Given<T>& slot);

#define PC_MP_SLOT(name, kind) Given<kind##Type> name##_;
#define PC_MP_NONE(name, kind)
  PC_MODEL_PARMS(PC_MP_SLOT, PC_MP_SLOT, PC_MP_NONE)
#undef PC_MP_SLOT
#undef PC_MP_NONE
};

}  // namespace pc::engine
