#pragma once
#include <optional>
#include <type_traits>

#include "common/core/Checked.h"
#include "common/core/Date.h"
#include "engine/bcsss/clsBCSSS.h"
#include "engine/cmcps/clsCMCPS.h"
#include "engine/mps/clsPension.h"
#include "pensiondata/api/DataTypes.h"

namespace pc::engine {

// Which calculator of a scheme: the pension as it is (Actual) or as it
// would have been without COPD (Expected).
enum class SchemeSide { Actual, Expected };

// The dates and sums every scheme calculator holds, each under its own
// scheme's name: one row a scheme.
template <class Calculator>
struct SchemeTerms;
template <>
struct SchemeTerms<clsCMCPS> {
  static constexpr auto paymentStart = &clsCMCPS::DPCC;  // payment of the pension begins
  static constexpr auto lossStart = &clsCMCPS::DPLC;     // the pension loss begins
  static constexpr auto headsStart = &clsCMCPS::DPCC;    // the heads of loss count from
  static constexpr auto leaving = &clsCMCPS::DoLC;       // the member left the scheme
  static constexpr auto pension = &clsCMCPS::P12C;       // the pension at the calculation date
  static constexpr auto lumpSumBase = &clsCMCPS::P14C;   // the lump sum before court interest
  static constexpr auto lumpSum = &clsCMCPS::LumpSumC;   // the lump sum with court interest
};
template <>
struct SchemeTerms<clsBCSSS> {
  static constexpr auto paymentStart = &clsBCSSS::DPCB;  // payment of the pension begins
  static constexpr auto lossStart = &clsBCSSS::DPLB;     // the pension loss begins
  // A BCSSS pension counts from the start of its loss, as it always has.
  static constexpr auto headsStart = &clsBCSSS::DPLB;    // the heads of loss count from
  static constexpr auto leaving = &clsBCSSS::DoLB;       // the member left the scheme
  static constexpr auto pension = &clsBCSSS::P19;        // the pension at the calculation date
  static constexpr auto lumpSumBase = &clsBCSSS::P18;    // the lump sum before court interest
  static constexpr auto lumpSum = &clsBCSSS::LumpSum;    // the lump sum with court interest
};
template <>
struct SchemeTerms<clsPension> {
  static constexpr auto paymentStart = &clsPension::DPC;  // payment of the pension begins
  static constexpr auto lossStart = &clsPension::DPLM;    // the pension loss begins
  static constexpr auto headsStart = &clsPension::DPC;    // the heads of loss count from
  static constexpr auto leaving = &clsPension::DoL;       // the member left the scheme
  static constexpr auto pension = &clsPension::P12;       // the pension at the calculation date
  static constexpr auto lumpSumBase = &clsPension::P14;   // the lump sum before court interest
  static constexpr auto lumpSum = &clsPension::LumpSum;   // the lump sum with court interest
};

// The six calculators of the three schemes. Not owning: whoever builds a
// view keeps them alive while it is used.
struct SchemeCalculators {
  clsPension* mpsActual = nullptr;      // MPS, Actual
  clsPension* mpsExpected = nullptr;    // MPS, Expected
  clsBCSSS* bcsssActual = nullptr;      // BCSSS, Actual
  clsBCSSS* bcsssExpected = nullptr;    // BCSSS, Expected
  clsCMCPS* cmcpsActual = nullptr;      // CMCPS, Actual
  clsCMCPS* cmcpsExpected = nullptr;    // CMCPS, Expected
};

// Lambdas of each scheme's calculator type as one visitor.
template <class... Each>
struct Overloaded : Each... {
  using Each::operator()...;
};

// One view of the member's scheme: the scheme that values his loss and its
// Actual and Expected calculators, so that the phases and the statement
// ask for a date or a sum by its meaning and never pick the scheme
// themselves. A calculator not set raises object not set (91) when read.
class MemberScheme {
 public:
  MemberScheme(pc::Scheme scheme, const SchemeCalculators& calculators)
      : scheme_(scheme), calculators_(calculators) {}

  // The scheme by membership: CMCPS, else BCSSS, else MPS, else none.
  static pc::Scheme byMembership(bool cmcps, bool bcsss, bool mps) {
    if (cmcps) return PC_SchemeCMCPS;
    if (bcsss) return PC_SchemeBCSSS;
    if (mps) return PC_SchemeMPS;
    return PC_SchemeNone;
  }

  pc::Scheme scheme() const { return scheme_; }
  // Whether the member belongs to a scheme at all.
  bool any() const { return scheme_ != PC_SchemeNone; }
  // The same calculators, the MPS ones standing in when there is no scheme.
  MemberScheme orMPS() const { return {any() ? scheme_ : PC_SchemeMPS, calculators_}; }

  // `each(actual, expected)` with the scheme's two calculators, `none()`
  // when there is no scheme.
  template <class Each, class None>
  decltype(auto) visit(Each&& each, None&& none) const {
    return pick(
        [&](auto* actual, auto* expected) -> decltype(auto) {
          return each(checkedRef(actual), checkedRef(expected));
        },
        none);
  }

  // The dates and sums of one side; none without a scheme.
  std::optional<Date> nrd(SchemeSide side) const {
    return on<Date>(side, [](const auto& c) { return c.NRD(); });
  }
  std::optional<Date> paymentStart(SchemeSide side) const {
    return term<Date>(side, [](auto terms) { return terms.paymentStart; });
  }
  std::optional<Date> lossStart(SchemeSide side) const {
    return term<Date>(side, [](auto terms) { return terms.lossStart; });
  }
  std::optional<Date> headsStart(SchemeSide side) const {
    return term<Date>(side, [](auto terms) { return terms.headsStart; });
  }
  std::optional<Date> leaving(SchemeSide side) const {
    return term<Date>(side, [](auto terms) { return terms.leaving; });
  }
  std::optional<double> pension(SchemeSide side) const {
    return term<double>(side, [](auto terms) { return terms.pension; });
  }
  std::optional<double> lumpSumBase(SchemeSide side) const {
    return term<double>(side, [](auto terms) { return terms.lumpSumBase; });
  }
  std::optional<double> lumpSum(SchemeSide side) const {
    return term<double>(side, [](auto terms) { return terms.lumpSum; });
  }
  // Court interest on the lump sum.
  std::optional<double> interestFactor(SchemeSide side) const {
    return on<double>(side, [](const auto& c) { return c.IA(); });
  }
  // The shares of the year left at the payment start and at leaving.
  std::optional<double> yearShareAtPayment(SchemeSide side) const {
    return on<double>(side, [](const auto& c) { return c.YBCP(); });
  }
  std::optional<double> yearShareAtLeaving(SchemeSide side) const {
    return on<double>(side, [](const auto& c) { return c.YMLP(); });
  }

 private:
  // `each(actual, expected)` with the scheme's two calculators, as held
  // (either may be null), `none()` when there is no scheme. This is the
  // one place the scheme is chosen.
  template <class Each, class None>
  decltype(auto) pick(Each&& each, None&& none) const {
    switch (scheme_) {
      case PC_SchemeCMCPS: return each(calculators_.cmcpsActual, calculators_.cmcpsExpected);
      case PC_SchemeBCSSS: return each(calculators_.bcsssActual, calculators_.bcsssExpected);
      case PC_SchemeMPS: return each(calculators_.mpsActual, calculators_.mpsExpected);
      default: return none();
    }
  }
  // `read(calculator)` of one side; only that side need be set.
  template <class Value, class Read>
  std::optional<Value> on(SchemeSide side, Read read) const {
    return pick(
        [&](const auto* actual, const auto* expected) -> std::optional<Value> {
          return read(checkedRef(side == SchemeSide::Actual ? actual : expected));
        },
        [] { return std::optional<Value>(); });
  }
  // The member `pick(terms)` names in the calculator's row of SchemeTerms.
  template <class Value, class Pick>
  std::optional<Value> term(SchemeSide side, Pick pick) const {
    return on<Value>(side, [&](const auto& c) {
      using Terms = SchemeTerms<std::remove_cvref_t<decltype(c)>>;
      return (c.*pick(Terms{}))();
    });
  }

  pc::Scheme scheme_;
  SchemeCalculators calculators_;
};

}  // namespace pc::engine
