#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/core/Currency.h"
#include "common/core/Date.h"
#include "engine/core/MemberList.h"
#include "engine/core/SchemeRules.h"
#include "engine/losstables/LossArray.h"
#include "engine/losstables/LossTableRows.h"
#include "engine/view/PCalcMemberLists.h"

namespace pc {
class PCData;
}

namespace pc::engine {

class MemberScheme;
class clsBCSSS;
class clsCMCPS;
class clsInput;
class clsModelParms;
class clsPenUtil;
class clsPension;
class clsSERPS;

// What the scheme calculators, the loss tables and the statement's values
// see of the engine: the case and its results as the engine holds them
// (every member of its lists that can be read), its lookups in the pension
// data and the index tables, the model parameters and the objects it lends.
// The facade PCalc implements it; reading through it, these parts never
// need the facade's header, and a change to the facade rebuilds little.
class EngineView {
 public:
  // Every readable member of the engine's lists (view/PCalcMemberLists.h).
#define PC_VIEW_GET(name, K) virtual PC_MEMBER_KIND(K) name() const = 0;
#define PC_VIEW_GET_Private PC_VIEW_GET
#define PC_VIEW_GET_Friend PC_VIEW_GET
#define PC_VIEW_GET_Public PC_VIEW_GET
#define PC_VIEW_GET_Own PC_VIEW_GET
#define PC_VIEW_GET_PublicOwn PC_VIEW_GET
#define PC_VIEW_GET_OwnGet PC_VIEW_GET
#define PC_VIEW_GET_OwnAll PC_VIEW_GET
#define PC_VIEW_GET_OwnGetPublic PC_VIEW_GET
#define PC_VIEW_GET_None PC_VIEW_GET
#define PC_VIEW_GET_EngineSets PC_VIEW_GET
#define PC_VIEW_GET_HostSets PC_VIEW_GET
#define PC_VIEW_GET_Unlisted PC_VIEW_GET
#define PC_VIEW_GET_Computed PC_VIEW_GET
#define PC_VIEW_GET_Retired PC_VIEW_GET
#define PC_VIEW_GET_SetOnly(name, K)
#define PC_VIEW_GETTER(name, K, R, access, ...) PC_VIEW_GET_##access(name, K)
  PC_PCALC_MEMBERS(PC_VIEW_GETTER)
#undef PC_VIEW_GETTER

  // The objects the engine owns and lends.
  virtual std::shared_ptr<clsModelParms> ModelParm() const = 0;
  virtual PCData* DataLink() const = 0;
  virtual const clsPenUtil* PenUtil() const = 0;
  virtual const std::shared_ptr<clsPension>& Actual() const = 0;
  virtual const std::shared_ptr<clsPension>& Expected() const = 0;
  virtual const std::shared_ptr<clsBCSSS>& BCSSSActual() const = 0;
  virtual const std::shared_ptr<clsBCSSS>& BCSSSExpected() const = 0;
  virtual const std::shared_ptr<clsCMCPS>& CMCPSActual() const = 0;
  virtual const std::shared_ptr<clsCMCPS>& CMCPSExpected() const = 0;
  virtual const std::shared_ptr<clsSERPS>& SERPSLost() const = 0;
  virtual const std::shared_ptr<clsSERPS>& SERPSActual() const = 0;
  virtual const std::shared_ptr<clsSERPS>& CISERPSLost() const = 0;
  virtual const std::shared_ptr<clsSERPS>& CISERPSLostYears() const = 0;
  virtual const std::shared_ptr<clsSERPS>& CISERPSActual() const = 0;
  // The engine's case input record, made when there is none.
  virtual clsInput& input() = 0;
  // The grades of the pension data, as the statement lists them.
  virtual std::string GradeList() = 0;
  // The member's scheme with its calculators (member/MemberScheme.h).
  virtual MemberScheme memberScheme() const = 0;
  // Expires when the engine ends.
  virtual std::weak_ptr<const void> lifetime() const = 0;

  // Rows of the loss tables; subscript out of range (9) outside a table.
  virtual LossArray aMPS(int16_t index) const = 0;
  virtual LossArray aBCSSS(int16_t index) const = 0;
  virtual LossArray aCMCPS(int16_t index) const = 0;
  virtual LossArray ASERPS(int16_t index) const = 0;
  virtual LossArray ACISERPS(int16_t index) const = 0;

  // The walk that fills a loss table (losstables/LossTableRows.h).
  virtual LossTableCase lossTableCase() const = 0;
  virtual int16_t resetLossTable(std::vector<LossArray>& rows, int16_t startYear) const = 0;
  virtual void fillLossTable(std::vector<LossArray>& rows, int16_t startYear,
                             const SchemeLossTable& scheme,
                             const SpouseLossRule& spouseLoss = {}) const = 0;

  // Lookups in the index tables of the calculation date.
  virtual double GetIncreaseInDeferment(int16_t year, int32_t column) const = 0;
  virtual double GetIncreaseInPayment(Date date) const = 0;
  virtual double GetCMCPSIncreaseInPayment(Date date) const = 0;
  virtual double GetAdditionalIncrease(Date date) const = 0;
  virtual double GetExtraIncreaseInDeferment(Date fromDate, Date toDate) const = 0;
  virtual Currency GetSRF(Date date) const = 0;
  virtual Currency GetSRFData(int16_t year) const = 0;
  virtual double GetMPSPaymentIncrease(int16_t year) const = 0;
  virtual double GetMPSAdditionalIncrease(int16_t year) const = 0;
  virtual double GetCMCPSPaymentIncrease(int16_t year) const = 0;
  virtual double GetCMCPSSpecialIncrease(int16_t year) const = 0;
  virtual double GetBCSSSExtraPIF(int16_t year, Date fromDate, Date toDate) const = 0;

  // Lookups in the pension data (pcalc/PCalcLookups.cpp says more).
  virtual double GetAvgEarnings(Date atDate, std::string grade) const = 0;
  virtual Date GetExpectedLeavingDate(Date nrd) const = 0;
  virtual double GetCourtInterestFactor(Date startDate, Date endDate, double& years) const = 0;
  virtual double CourtInterestOver(Date startDate, Date endDate, double years) const = 0;

 protected:
  ~EngineView() = default;
};

// The case's strike as the scheme rules take it.
inline CaseStrike StrikeOfCase(const EngineView& engine) {
  return {engine.Strike(), engine.StrikeStart(), engine.StrikeEnd(),
          engine.ForceNoExpectedStrike()};
}

}  // namespace pc::engine
