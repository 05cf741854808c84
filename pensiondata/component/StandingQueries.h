#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "common/core/Date.h"
#include "common/core/Variant.h"

namespace pc::pensiondata {

// The stored queries the component keeps prepared from opening to release,
// one per data request.
enum class QueryId : size_t {
  Grade,
  ExpectedLeavingDate,
  NormalRetirementDate,
  LifeExpect,
  GetEarnings,
  DeferIncrease,
  MPSPaymentIncrease,
  MPSAdditionalIncrease,
  MPSExtraDeferIncrease,
  MPSAccrualRate,
  SERPSAccrual,
  SERPSLEL,
  SERPSRF,
  StatePension,
  BCSSSAccrual,
  BCSSSRedundEnhance,
  BCSSSIncreases,
  BCSSSIncreaseList,
  BCSSSExtraPIF,
  BCSSSPIF5,
  BCSSSPIF6,
  CourtInterest,
};
inline constexpr size_t kStandingQueryCount = 22;

// A parameter and the value the query first runs with.
struct ParameterStart {
  std::string_view name;
  Variant (*value)(Date today);
};

struct StandingQuerySpec {
  QueryId id;
  std::string_view name;      // the stored query
  std::string_view stepName;  // how the set-up step texts name it
  std::vector<ParameterStart> parameters;
};

// The standing queries in the order each component sets them up, with the
// initial values it gives them: the two components order the deferment
// and payment-increase queries differently and start three parameters
// differently.
const std::vector<StandingQuerySpec>& sqliteStandingQueries();
const std::vector<StandingQuerySpec>& odbcStandingQueries();

}  // namespace pc::pensiondata
