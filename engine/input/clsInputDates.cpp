// The date family: every Date-or-Null member of the record.
#include <optional>

#include "engine/api/EngineErrors.h"
#include "engine/core/CaseDate.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/input/clsInput.h"

namespace pc::engine {
// The rule is a template argument, so a member carries only the branch of its own rule; a rule
// with no branch here returns the slot as it stands.
template <clsInput::DateRule R>
Variant clsInput::readDate(const Slot<Variant>& slot) const {
  if constexpr (R == DateRule::SetsCD) {
    // The date of death means nothing for a living miner.
    if (!CD()) {
      errorHandler().Raise(errors::DoesNotApply, {}, "Miner's Date of Death");
      return {};
    }
  } else if constexpr (R == DateRule::EmptyWhenNull) {
    // A stored Null is handed out as a default-constructed Variant instead.
    if (slot.value.isNull()) return {};
  }
  return slot.value;
}

template <clsInput::DateRule R>
void clsInput::writeDate(Slot<Variant>& slot, const Variant& value, int32_t error,
                         std::string_view name) {
  try {
    // The mark is dropped first, so a write that fails leaves the member not given, whatever it
    // was before.
    slot.given = false;
    if (value.isNull()) {
      slot.value = Variant::null();
      if constexpr (R == DateRule::MarkedByDateOrNull) slot.given = true;
      // Null is stored before the error is raised, so the previous date does not survive a
      // rejected write.
      if constexpr (R == DateRule::NullRejected) errorHandler().Raise(error);
      return;
    }
    const std::optional<Date> date = dateIn(value);
    if (!date) {
      slot.value = Variant::null();
      errorHandler().Raise(error);
      return;
    }
    // readDate hands this date out only while CD() is true, so storing a date also sets CD.
    // Writing Null leaves CD as it was.
    if constexpr (R == DateRule::SetsCD) setCD(true);
    slot.value = Variant(*date);
    if constexpr (R == DateRule::MarkedByDate || R == DateRule::MarkedByDateOrNull)
      slot.given = true;
  } catch (...) {
    errorHandler().Raise(0, errorSource(std::string(name) + " Let"));
  }
}

#define PC_IN_DATE(name, error, rule)                                          \
  Variant clsInput::name() const { return readDate<DateRule::rule>(name##_); } \
  void clsInput::set##name(const Variant& value) {                             \
    writeDate<DateRule::rule>(name##_, value, error, #name);                   \
  }
// The list takes one macro for each kind of member; only the second place, the dates, defines
// accessors here.
PC_INPUT_MEMBERS(PC_IN_IGNORE, PC_IN_DATE, PC_IN_IGNORE, PC_IN_IGNORE, PC_IN_IGNORE, PC_IN_IGNORE,
                 PC_IN_IGNORE, PC_IN_IGNORE)
#undef PC_IN_DATE

}  // namespace pc::engine
