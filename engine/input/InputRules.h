#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/core/Variant.h"
#include "engine/api/EngineErrors.h"
#include "engine/core/CaseDate.h"
#include "engine/core/StoreRule.h"
#include "engine/core/Trap.h"
#include "engine/errors/ErrorHandler.h"

// The store rules of the case input record, beside the engine's own
// (engine/core/StoreRule.h): the given marks the validation asks about, and
// the date family.
namespace pc::engine::rule {

// Every write sets the given mark: the validation can tell a field the host
// never answered from one answered with its initial value.
struct Marked {
  static constexpr bool kGivenMark = true;
  template <class K>
  using Slot = Given<K>;

  template <class Record, class K>
  static K read(const Record&, const Given<K>& slot) {
    return slot.value;
  }
  template <class Record, class K>
  static void write(Record&, Given<K>& slot, K value, std::string_view) {
    slot.value = std::move(value);
    slot.given = true;
  }
};

// As Marked; reads -1 while never given.
struct MarkedElseMinusOne : Marked {
  template <class Record, class K>
  static K read(const Record&, const Given<K>& slot) {
    return slot.given ? slot.value : K(-1);
  }
};

// How a member of the date family treats what it is given.
enum class DateKind {
  Plain,               // nothing more
  NullRejected,        // Null is stored, then raises the member's error too
  SetsCD,              // a date first sets CD; reads raise DoesNotApply while CD is False
  EmptyWhenNull,       // reads an Empty value while Null
  MarkedByDate,        // given mark True after a date only
  MarkedByDateOrNull,  // given mark True after a date or Null
};

// The date family: Null or a date (no time of day, as dateIn reads it) is
// stored; anything else stores Null and raises `Error`, which leaves the
// record under "clsInput:<name> Let".
template <int32_t Error, DateKind Kind>
struct InputDateRule {
  static constexpr int32_t kError = Error;
  static constexpr bool kGivenMark =
      Kind == DateKind::MarkedByDate || Kind == DateKind::MarkedByDateOrNull;
  template <class K>
  using Slot = Given<Variant>;

  template <class Record>
  static Variant read(const Record& record, const Given<Variant>& slot) {
    if constexpr (Kind == DateKind::SetsCD) {
      // The date of death means nothing for a living miner.
      if (!record.CD()) {
        errorHandler().Raise(errors::DoesNotApply, {}, "Miner's Date of Death");
        return {};
      }
    } else if constexpr (Kind == DateKind::EmptyWhenNull) {
      if (slot.value.isNull()) return {};
    }
    return slot.value;
  }

  template <class Record>
  static void write(Record& record, Given<Variant>& slot, Variant value, std::string_view name) {
    try {
      slot.given = false;
      if (value.isNull()) {
        slot.value = Variant::null();
        if constexpr (Kind == DateKind::MarkedByDateOrNull) slot.given = true;
        if constexpr (Kind == DateKind::NullRejected) errorHandler().Raise(Error);
        return;
      }
      const std::optional<pc::Date> date = dateIn(value);
      if (!date) {
        slot.value = Variant::null();
        errorHandler().Raise(Error);
        return;
      }
      if constexpr (Kind == DateKind::SetsCD) record.setCD(true);
      slot.value = Variant(*date);
      if constexpr (kGivenMark) slot.given = true;
    } catch (...) {
      errorHandler().Raise(0, errorSource("clsInput", std::string(name) + " Let"));
    }
  }
};

template <int32_t Error>
using InputDate = InputDateRule<Error, DateKind::Plain>;
template <int32_t Error>
using RequiredDate = InputDateRule<Error, DateKind::NullRejected>;
template <int32_t Error>
using DeathDate = InputDateRule<Error, DateKind::SetsCD>;
template <int32_t Error>
using EmptyWhenNullDate = InputDateRule<Error, DateKind::EmptyWhenNull>;
template <int32_t Error>
using MarkedDate = InputDateRule<Error, DateKind::MarkedByDate>;
template <int32_t Error>
using MarkedDateOrNull = InputDateRule<Error, DateKind::MarkedByDateOrNull>;

}  // namespace pc::engine::rule
