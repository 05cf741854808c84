#include "engine/input/clsInput.h"

#include "common/core/Text.h"
#include "engine/core/MemberKinds.h"
#include "engine/errors/ErrorHandler.h"

namespace pc::engine {

clsInput::clsInput() {
  ValidateMsgSeparator_.value = "\r\n";
  Clear();
}

template <clsInput::Mark M, class T>
T clsInput::readField(const Slot<T>& slot) {
  if constexpr (M == Mark::MarkedElseMinusOne)
    return slot.given ? slot.value : T(-1);
  else
    return slot.value;
}

template <clsInput::Mark M, class T>
void clsInput::storeField(Slot<T>& slot, T value) {
  slot.value = std::move(value);
  if constexpr (M != Mark::NoMark) slot.given = true;
}

#define PC_IN_FIELD(name, kind, initial, mark)                                  \
  kinds::kind clsInput::name() const { return readField<Mark::mark>(name##_); }     \
  void clsInput::set##name(kinds::kind value) { storeField<Mark::mark>(name##_, std::move(value)); }
PC_INPUT_MEMBERS(PC_IN_FIELD, PC_IN_IGNORE, PC_IN_IGNORE, PC_IN_IGNORE, PC_IN_IGNORE, PC_IN_IGNORE,
                 PC_IN_IGNORE, PC_IN_IGNORE)
#undef PC_IN_FIELD

void clsInput::Clear() {
#define PC_IN_CLEAR(name, kind, initial, ...) name##_ = {initial, false};
#define PC_IN_CLEAR_DATE(name, ...) name##_ = {Variant::null(), false};
  PC_INPUT_MEMBERS(PC_IN_CLEAR, PC_IN_CLEAR_DATE, PC_IN_CLEAR, PC_IN_IGNORE, PC_IN_CLEAR,
                   PC_IN_CLEAR, PC_IN_IGNORE, PC_IN_IGNORE)
#undef PC_IN_CLEAR
#undef PC_IN_CLEAR_DATE
}

std::string clsInput::LastError() const { return errorHandler().LastError(); }

std::string clsInput::errorSource(std::string_view label) {
  return "clsInput:" + std::string(label);
}

bool clsInput::IsInList(std::string_view item, std::string_view list) {
  return text::lower(list).find("[" + text::lower(item) + "]") != std::string::npos;
}

bool clsInput::IsValidLastEmployer(LastEmployerOptions value) {
  return value == PC_LastEmp_BritishCoal || value == PC_LastEmp_SmallMine ||
         value == PC_LastEmp_Contractor;
}

const PropertyTable<clsInput>& clsInput::properties() {
  using Entry = PropertyTable<clsInput>::Entry;
  static const PropertyTable<clsInput> table(std::vector<Entry>{
#define PC_IN_GET(name) [](const clsInput& r) { return kinds::toVariant(r.name()); }
#define PC_IN_SET(name, kind) \
  [](clsInput& r, const Variant& v) { r.set##name(kinds::fromVariant<kinds::kind>(v)); }
#define PC_IN_READ_WRITE(name, kind, ...) Entry{#name, PC_IN_GET(name), PC_IN_SET(name, kind)},
#define PC_IN_DATE_ENTRY(name, ...) \
  Entry{#name, PC_IN_GET(name), [](clsInput& r, const Variant& v) { r.set##name(v); }},
#define PC_IN_READ_ONLY(name, kind, ...) Entry{#name, PC_IN_GET(name), nullptr},
#define PC_IN_WRITE_ONLY(name, kind, ...) Entry{#name, nullptr, PC_IN_SET(name, kind)},
      PC_INPUT_MEMBERS(PC_IN_READ_WRITE, PC_IN_DATE_ENTRY, PC_IN_READ_WRITE, PC_IN_READ_WRITE,
                       PC_IN_READ_ONLY, PC_IN_WRITE_ONLY, PC_IN_READ_WRITE, PC_IN_READ_ONLY)
#undef PC_IN_GET
#undef PC_IN_SET
#undef PC_IN_READ_WRITE
#undef PC_IN_DATE_ENTRY
#undef PC_IN_READ_ONLY
#undef PC_IN_WRITE_ONLY
  });
  return table;
}

Variant clsInput::getProperty(std::string_view name) const {
  return properties().get(*this, name);
}

void clsInput::setProperty(std::string_view name, const Variant& value) {
  properties().set(*this, name, value);
}

}  // namespace pc::engine
