#include "engine/modelparms/clsModelParms.h"

#include "common/core/Locale.h"
#include "engine/api/EngineErrors.h"
#include "engine/errors/ErrorHandler.h"

namespace pc::engine {
namespace {

// Standard conversions of a by-name write to the member's declared type.
template <class T>
T convert(const Variant& value);
template <>
Date convert<Date>(const Variant& value) {
  return value.toDate();
}
template <>
double convert<double>(const Variant& value) {
  return value.toDouble();
}
template <>
int16_t convert<int16_t>(const Variant& value) {
  return value.toInt16();
}
template <>
bool convert<bool>(const Variant& value) {
  return value.toBool();
}
template <>
std::string convert<std::string>(const Variant& value) {
  return value.toString();
}

}  // namespace

template <class T>
const T& clsModelParms::require(const Given<T>& slot) {
  if (!slot.given) errorHandler().Raise(errors::ParameterNotSet);
  return slot.value;
}

// Plain parameters: the given rule and nothing else.
#define PC_MP_PLAIN(name, kind)                                                      \
  clsModelParms::kind##Type clsModelParms::name() const { return require(name##_); } \
  void clsModelParms::set##name(kind##Type value) {                                  \
    name##_.value = std::move(value);                                                \
    name##_.given = true;                                                            \
  }
// Parameters with a built-in default: only the setter is generated.
#define PC_MP_DEFAULT_SETTER(name, kind)            \
  void clsModelParms::set##name(kind##Type value) { \
    name##_.value = std::move(value);               \
    name##_.given = true;                           \
  }
#define PC_MP_NONE(name, kind)
PC_MODEL_PARMS(PC_MP_PLAIN, PC_MP_DEFAULT_SETTER, PC_MP_NONE)
#undef PC_MP_PLAIN
#undef PC_MP_DEFAULT_SETTER

// Given, even as empty text, wins over the default question.
std::string clsModelParms::EXPECTSTRIKETEXT() const {
  return EXPECTSTRIKETEXT_.given ? EXPECTSTRIKETEXT_.value : std::string(kDefaultExpectStrikeText);
}

// Empty text counts as not given here.
std::string clsModelParms::SUPPORTDATAURL() const {
  return SUPPORTDATAURL_.given && !SUPPORTDATAURL_.value.empty()
             ? SUPPORTDATAURL_.value
             : std::string(kDefaultSupportDataUrl);
}

Variant clsModelParms::FULLVERSION() const {
  const std::string& version = require(VERSION_);
  if (version.find('(') != std::string::npos) return Variant(version);
  return Variant(version + "(" + locale::formatDate(require(VERSIONDATE_), "dd mmm yyyy") + ")");
}

Date clsModelParms::CMCPSDI1DATE() const { return Date::fromYmd(1985, 12, 31); }
Date clsModelParms::CMCPSDI2DATE() const { return Date::fromYmd(1988, 12, 31); }
Date clsModelParms::CMCPSDI3DATE() const { return Date::fromYmd(1994, 12, 31); }
Date clsModelParms::CMCPSSERVICEPERIOD4START() const { return Date::fromYmd(1978, 4, 6); }
Date clsModelParms::CMCPSSERVICEPERIOD10END() const { return Date::fromYmd(1984, 12, 31); }
Date clsModelParms::CMCPSENHANCE1DATE() const { return Date::fromYmd(1985, 12, 31); }
Date clsModelParms::CMCPSENHANCE2DATE() const { return Date::fromYmd(1988, 12, 31); }
Date clsModelParms::CMCPSENHANCE3DATE() const { return Date::fromYmd(1994, 12, 31); }

const PropertyTable<clsModelParms>& clsModelParms::properties() {
  using Entry = PropertyTable<clsModelParms>::Entry;
  static const PropertyTable<clsModelParms> table(std::vector<Entry>{
#define PC_MP_ENTRY(name, kind)                                          \
  Entry{#name, [](const clsModelParms& p) { return Variant(p.name()); }, \
        [](clsModelParms& p, const Variant& v) { p.set##name(convert<kind##Type>(v)); }},
#define PC_MP_READONLY_ENTRY(name, kind) \
  Entry{#name, [](const clsModelParms& p) { return Variant(p.name()); }, nullptr},
      PC_MODEL_PARMS(PC_MP_ENTRY, PC_MP_ENTRY, PC_MP_READONLY_ENTRY)
#undef PC_MP_ENTRY
#undef PC_MP_READONLY_ENTRY
  });
  return table;
}

std::vector<std::string_view> clsModelParms::propertyNames() const {
  std::vector<std::string_view> names;
  for (const auto& entry : properties().entries()) names.push_back(entry.name);
  return names;
}

Variant clsModelParms::getProperty(std::string_view name) const {
  return properties().get(*this, name);
}

void clsModelParms::setProperty(std::string_view name, const Variant& value) {
  properties().set(*this, name, value);
}

#undef PC_MP_NONE

}  // namespace pc::engine
