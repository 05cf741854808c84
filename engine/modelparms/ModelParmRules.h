#pragma once
#include <string_view>
#include <utility>

#include "engine/api/EngineErrors.h"
#include "engine/core/StoreRule.h"
#include "engine/errors/ErrorHandler.h"

namespace pc::engine::rule {

// A model parameter: kept with a mark that the pension data gave it, since
// no value of its kind can stand for "not given". Reading one never given
// raises ParameterNotSet.
struct Required {
  template <class K>
  using Slot = Given<K>;

  template <class Self, class K>
  static K read(const Self&, const Given<K>& slot) {
    if (!slot.given) errorHandler().Raise(errors::ParameterNotSet);
    return slot.value;
  }
  template <class Self, class K>
  static void write(Self&, Given<K>& slot, K value, std::string_view) {
    slot.value = std::move(value);
    slot.given = true;
  }
};

}  // namespace pc::engine::rule
