#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Currency.h"
#include "common/core/PropertyTable.h"
#include "engine/api/PCalcInterface.h"
#include "engine/bcsss/clsBCSSS.h"
#include "engine/cmcps/clsCMCPS.h"
#include "engine/core/MemberList.h"
#include "engine/losstables/LossArray.h"
#include "engine/losstables/LossTableRows.h"
#include "engine/member/MemberScheme.h"
#include "engine/mps/clsPension.h"
#include "engine/pcalc/index/IndexTableCache.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"
#include "engine/view/PCalcMemberLists.h"
#include "pensiondata/api/DataTypes.h"

namespace pc::engine {

class clsInput;
class clsModelParms;
class clsOutput;
class clsPenUtil;
class clsQVROutput;

// The engine facade: the one creatable class of the engine. It owns the
// data link it is bound to, the model parameters, the case input record,
// the utility object and the eleven scheme calculators, and holds every
// value of a case and its results as a declared member
// (view/PCalcMemberLists.h). It implements EngineView.
//
// Where its parts live (engine/README.md says more):
//   engine/pcalc/          the facade itself, one concern a file: lifecycle
//                          and binding, the input record, reset, versions,
//                          state and by-name access, case validation
//   engine/pcalc/index/    the PCalc members that load the index tables of
//                          the calculation date and look values up in them
//   engine/phases/         the calculation: PCalcCalculate.cpp runs the
//                          phases in order, each phase a file of its own
//                          (PCalc<Phase>.cpp); a phase's pure arithmetic is
//                          free functions beside it, tested directly
//   engine/view/           EngineView, what the calculators, the loss
//                          tables and the statement's values see of this
//                          class, and the member lists it reads them from
//   engine/losstables/     the loss tables' rows and the walk over them
//   engine/output/         the statement: report values and the writer
//   engine/member/         the member's scheme with its calculators
//   engine/scheme/         what the scheme calculators share; the
//                          calculators in engine/mps, bcsss, cmcps, serps
class PCalc final : public PCalcInterface, public EngineView {
 public:
  PCalc();
  ~PCalc() override;
  PCalc(const PCalc&) = delete;
  PCalc& operator=(const PCalc&) = delete;

  // Host interface (see PCalcInterface).
  void setPCDataLink(std::shared_ptr<PCData> link) override;
  std::shared_ptr<PCData> PCDataLink() const override;
  void setPensionDatabase(const std::string& path) override;
  void setDataEntryVersion(const std::string& version) override;
  void ReleaseObjects() override;

  std::shared_ptr<InputRecord> DataInput() override;
  void setDataInput(const std::shared_ptr<InputRecord>& ignored) override;
  std::shared_ptr<InputRecord> GetNewDataInput() override;
  void Reset() override;
  bool Validate() override;
  bool Calculate() override;

  std::string ReleaseMap(const std::string& engineVer, const std::string& dataVer,
                         const std::string& dataEntryVer = {}) const override;

  std::string GradeList() override;
  std::string GradeListForUser() override;

  // The statement (PCalcOutput.cpp).
  void SetupOutput() override;
  void LoadOutputDefinition() override;
  std::vector<OutputLine> OutputDefinition(bool vbDetailed,
                                           pc::Scheme scheme = PC_SchemeMPS) override;
  std::string ReturnAllOutput(bool Detailed = false,
                              OutputModes FileOutputMode = OM_HTML) override;
  bool SaveOutputToFile(const std::string& vsFileName, bool Detailed = false,
                        OutputModes FileOutputMode = OM_HTML) override;
  std::shared_ptr<Dispatchable> OutputUtil() const override;
  std::shared_ptr<Dispatchable> Output() const override;
  std::shared_ptr<StatementWriter> OutputUtilWriter() const override;

  std::shared_ptr<Dispatchable> Object(std::string_view name) override;

  // Rows of the loss tables; subscript out of range (9) outside a table.
  LossArray aMPS(int16_t index) const override;
  LossArray aBCSSS(int16_t index) const override;
  LossArray aCMCPS(int16_t index) const override;
  LossArray ASERPS(int16_t index) const override;    // of SERPSLost
  LossArray ACISERPS(int16_t index) const override;  // of CISERPSLost

  // The engine view (view/EngineView.h): what the calculators, the loss
  // tables and the statement's values read of the engine, here and below.
  std::shared_ptr<clsModelParms> ModelParm() const override { return modelParm_; }
  PCData* DataLink() const override { return dataLink_.get(); }
  const clsPenUtil* PenUtil() const override { return penUtil_.get(); }
  const std::shared_ptr<clsPension>& Actual() const override { return Actual_; }
  const std::shared_ptr<clsPension>& Expected() const override { return Expected_; }
  const std::shared_ptr<clsBCSSS>& BCSSSActual() const override { return BCSSSActual_; }
  const std::shared_ptr<clsBCSSS>& BCSSSExpected() const override { return BCSSSExpected_; }
  const std::shared_ptr<clsCMCPS>& CMCPSActual() const override { return CMCPSActual_; }
  const std::shared_ptr<clsCMCPS>& CMCPSExpected() const override { return CMCPSExpected_; }
  const std::shared_ptr<clsSERPS>& SERPSLost() const override { return SERPSLost_; }
  const std::shared_ptr<clsSERPS>& SERPSActual() const override { return SERPSActual_; }
  const std::shared_ptr<clsSERPS>& CISERPSLost() const override { return CISERPSLost_; }
  const std::shared_ptr<clsSERPS>& CISERPSLostYears() const override {
    return CISERPSLostYears_;
  }
  const std::shared_ptr<clsSERPS>& CISERPSActual() const override { return CISERPSActual_; }
  // The scheme whose calculators value the loss, by membership (CMCPS,
  // else BCSSS, else MPS, else none), with its two calculators
  // (PCalcCaseDerived.cpp). Built afresh at each ask: the case's flags may
  // change between calculations.
  MemberScheme memberScheme() const override;
  // The engine's own case input record, made when there is none.
  clsInput& input() override;
  // Appends one warning, after "; " unless it is the first.
  void AddWarning(const std::string& text);
  // Whether the last binding ran to its end and nothing was released since.
  bool isBound() const { return binding_ == Binding::Bound; }
  // Expires when this engine ends: an object that keeps a plain pointer to
  // the engine (the statement's value object) checks it before each use.
  std::weak_ptr<const void> lifetime() const override { return lifetime_; }

  // Engine-internal lookups in the index tables of the calculation date
  // (engine/pcalc/index/), for the scheme calculators and the loss tables.
  double GetIncreaseInDeferment(int16_t year, int32_t column) const override;
  double GetIncreaseInPayment(Date date) const override;
  double GetCMCPSIncreaseInPayment(Date date) const override;
  double GetAdditionalIncrease(Date date) const override;
  double GetExtraIncreaseInDeferment(Date fromDate, Date toDate) const override;
  Currency GetSRF(Date date) const override;
  Currency GetSRFData(int16_t year) const override;
  double GetMPSPaymentIncrease(int16_t year) const override;
  double GetMPSAdditionalIncrease(int16_t year) const override;
  double GetCMCPSPaymentIncrease(int16_t year) const override;
  double GetCMCPSSpecialIncrease(int16_t year) const override;
  double GetBCSSSExtraPIF(int16_t year, Date fromDate, Date toDate) const override;

  // Engine-internal: the walk that fills every loss table, the engine's
  // and the SERPS objects' (engine/phases/PCalcLossTable.cpp). The rows
  // are filled from the calculation year back, each row's pension derived
  // from the next one's.
  LossTableCase lossTableCase() const override;
  // Rows of 0 for the years from `startYear` to the calculation year, none
  // when the loss starts later; the last index (negative for none).
  int16_t resetLossTable(std::vector<LossArray>& rows, int16_t startYear) const override;
  // `spouseLoss`, when given, replaces SpouseLoss.
  void fillLossTable(std::vector<LossArray>& rows, int16_t startYear,
                     const SchemeLossTable& scheme,
                     const SpouseLossRule& spouseLoss = {}) const override;

  // Engine-internal lookups for the scheme calculators (PCalcLookups.cpp).
  // Earnings of a grade at a date, blended with those a year earlier by
  // the share of the tax year gone.
  double GetAvgEarnings(Date atDate, std::string grade) const override;
  // When the miner would have left without COPD, never after `nrd` (the
  // calling calculator's normal retirement date) nor MAXEDOL.
  Date GetExpectedLeavingDate(Date nrd) const override;
  // 1 + rate x years; `years` is worked out (both end days counted) and
  // written back when it is 0 and the dates differ. No court interest data
  // for the period raises 936.
  double GetCourtInterestFactor(Date startDate, Date endDate, double& years) const override;
  // 1 + rate x years, the rate the data's for the period; the one check of
  // a period the data hold no rate for (936), which the single amounts and
  // the loss tables' rows share.
  double CourtInterestOver(Date startDate, Date endDate, double years) const override;

 private:
  friend struct TestPeer;

  enum class Binding { None, Bound, Failed };
  enum class Factor {
#define PC_PCALC_FACTOR_ENUM(X, letter, ...) letter,
    PC_PCALC_FACTORS(PC_PCALC_FACTOR_ENUM, _)
#undef PC_PCALC_FACTOR_ENUM
        Count
  };
  static constexpr size_t kFactorCount = static_cast<size_t>(Factor::Count);

  // "PCalc:<procedure>".
  static std::string source(std::string_view procedure);

  // Lifecycle (PCalcLifecycle.cpp).
  void createObjects();
  void beginBinding();
  void DoInitialise();
  // Raises a clear object-not-set error unless the engine is bound.
  void requireBinding() const;
  template <class F>
  void forEachCalculator(F&& visit);
  template <class F>
  void forEachCalculatorInReleaseOrder(F&& visit);

  // The case input record (PCalcInput.cpp).
  std::shared_ptr<clsInput> newDataInput();

  // Validation (PCalcValidate.cpp, PCalcValidateSteps.cpp): each step
  // writes through the members' setters and reads the stored values back.
  void appendValidateMsg(const std::string& text);
  void copyCase(const clsInput& in);
  void deriveBirth(const clsInput& in);
  void deriveDeath(const clsInput& in);
  void checkDeathBeforeRetirement(Date retirement);
  void deriveSpouse(const clsInput& in);
  void copyStrike(const clsInput& in);
  void checkSchemeEntry(const clsInput& in, Date retirement);
  void deriveLeavingDates();
  // The retirement date of the case, which validation checks against.
  Date caseRetirementDate() const;

  // Life expectancy (PCalcOgden.cpp) and the spouse's estimated date of
  // death (PCalcLookups.cpp), run by validation.
  void OgdenAdjust();
  void CalcLifeExpectancy();
  void CalcSpouseEstimatedDoD();

  // The scheme loss tables (engine/phases/PCalc*Array.cpp): each replaces its
  // table, bounds and totals.
  void CalcMPSArray();
  void CalcCMCPSArray();
  // The BCSSS table runs the other way, from each object's pension at
  // leaving forward with the scheme's increases (PCalcBCSSSArray.cpp).
  void CalcBCSSSArray();
  // A row's court interest and the miner's loss with its value at the
  // calculation date, from the row's two pensions in payment.
  void valueMinerLoss(LossArray& row, const LossTableCase& c, const LossStart& loss) const;

  // The MPS service a BCSSS member brought with him, as a BCSSS service
  // credit (PCalcMPSToBCSSS.cpp).
  void CalcMPSToBCSSS();

  // The phases that follow the loss table (engine/phases/), in the order
  // the calculation runs them. Each reads what the phases before it
  // stored, as stored.
  // Heads of loss (PCalcHeadFlags.cpp): the 34 flags.
  void SetHeadFlags();
  bool IsSchemeMember() const;
  // When the member scheme's Expected pension would have started.
  Date expectedPensionStart() const;
  // When the miner would have left without COPD; none for a miner of a
  // British Coal mine in no scheme.
  std::optional<Date> expectedLeavingDate() const;
  // Past-loss rule of the state pension heads: state pension age reached
  // by the calculation date, and alive then or reached before death.
  bool pastStatePensionLoss() const;

  // Annual benefits (PCalcBenefits.cpp): the miner's pension at his
  // death, and the pensions and lump sum lost at the calculation date.
  void CalcBenefitsAtDoD();
  void CalcLostBenefitsAtDoC();
  // The actual BCSSS pension of the year of death, 0 outside the table.
  double bcsssPensionInYearOfDeath() const;

  // Loss due to lost earnings (PCalcLostEarnings.cpp), its steps in order.
  void CalcLostDueToLostEarnings();
  void lostEarningsOffsets();
  void lostEarningsPeriods();
  void lostEarningsPastLosses();
  void lostEarningsFutureLosses();
  void lostEarningsSpouseFuture();
  // The member scheme's loss-table total of the miner's or the spouse's loss.
  double schemePastTotal(bool spouse) const;

  // Lost years (PCalcLostYears.cpp).
  void CalcLostYears();

  // Dependency and posthumous claims (PCalcDependency.cpp).
  void CalcDependency();

  // The statement (PCalcOutput.cpp): where a definition is kept, and the
  // release of the writer and the value object.
  static size_t definitionIndex(bool detailed, pc::Scheme scheme);
  void releaseOutput();

  // The scheme step of a calculation (PCalcCalculate.cpp): the calculators
  // of the case's one scheme and its loss table, one function a scheme.
  // BCSSS comes between CMCPS and MPS.
  void calculateCMCPS();
  void calculateBCSSS();
  void calculateMPS();
  // A BCSSS object's pensions at payment and at the calculation date, and
  // its lump sum, from the table's column `pension` (PBAx or PBEx).
  void bcsssPensionsFromTable(clsBCSSS& b, double LossArray::*pension);
  // The MPS service the miner lost, before and after 1975; only an MPS
  // calculation has any.
  void lostMPSService(bool mpsRan);
  // Whether the miner had coal-industry SERPS service.
  void setCoalIndustrySERPS();
  // The eleven phases, each once, in the order of kPhases.
  void runPhases();
  // The two warnings the statement carries after a calculation.
  void addCalculationWarnings();

  // Totals and adjustments (PCalcTotals.cpp): the last phase, and its pass
  // for the lump sum offset issue.
  void CalcTotalsApplyCoMorbidityAndDust();
  void CalcTotalsLumpSumAdjusted();
  using StoreDouble = void (PCalc::*)(double);
  using StoreFlag = void (PCalc::*)(bool);
  // A total in whole pounds through its store.
  void storeTotal(StoreDouble store, double value);
  // A total held at 0 for a miner whose loss went negative: the twin holds
  // the total or 0, the flag whether it was below 0.
  void storeClamped(double total, StoreDouble twin, StoreFlag flag);
  // (CM x total + extra) x RQ, the order the statement has always used.
  double afterPercentages(double total, double extra = 0) const;

  // SERPS of outside work (PCalcSERPS.cpp): the values every SERPS object
  // shares, then the lost and the actual SERPS, each valued by its object.
  void CalcSERPSCommon();
  void CalcSERPS();
  void CalcSERPSLoss();
  void CalcSERPSActual();
  // The period of other employment COPD prevented: EDoJOE and EDoLOE.
  void expectedOtherEmployment();
  // The day after the later of the expected and actual leaving dates of
  // the first of CI, CMCPS, BCSSS and MPS the miner belonged to; none
  // without any.
  std::optional<Date> dayAfterLeavingFirstScheme() const;
  // `date`, or EDoD when it is later: no period runs past expected death.
  Date cappedAtExpectedDeath(Date date) const;
  // The pension valued from a SERPS object's NSPPT for a spouse: the
  // contingent spouse's multiplier while the miner lives, the widow's after.
  double spouseFutureValue(double spousePension) const;

  // Coal-industry SERPS (PCalcCISERPS.cpp): the lost service after the
  // scheme, the actual SERPS of the period and the lost-years claim.
  void CalcCISERPS();
  void CalcCISERPSLoss();
  void CalcCISERPSLostYears();
  void CalcCISERPSActual();
  // The periods the three coal-industry SERPS objects value.
  void calcCISERPSLostPeriod();
  void calcCISERPSActualPeriod();
  void calcCISERPSLostYearsPeriod();
  // The expected date of leaving the miner's scheme that the CI periods
  // follow: CMCPS, else MPS; none for neither.
  std::optional<Date> ciSchemeLeavingDate() const;

  // State basic pension (PCalcSBPLoss.cpp): lost years, dependency and
  // posthumous claims.
  void CalcSBPLoss();

  // Reset (PCalcReset.cpp).
  void DataChanged();
  void ClearResults();

  // State (PCalcState.cpp).
  double factor(Factor which, char letter) const;
  void setFactor(Factor which, double value);
  // The years from `from` to `to` as a factor, 0 when `to` is earlier.
  void setFactorYears(Factor which, Date from, Date to);
  PCData& dataLinkRef() const;
  clsModelParms& modelParmRef() const;

  // Declared members (PCalcMemberLists.h): validation state, warnings, case
  // properties, results, calculation values, and those worked out on each
  // read. Those of the host interface (ValidationResult, ValidateMsg,
  // ValidateWarning, Warnings, the totals, the versions) override it.
  PC_DECLARE_MEMBERS(PCalc, PC_PCALC_MEMBERS)

  // The index tables of the calculation date (engine/pcalc/index/): the loaders,
  // in the order the DoC write runs them, and the clear that leaves no
  // calculation date, no table and no interest basis.
  void LoadDeferIncreaseTable();
  void LoadMPSPaymentIncreaseTable();
  void LoadCMCPSPaymentIncreaseTable();
  void LoadMPSAdditionalIncreaseTable();
  void LoadSERPSRFTable();
  void LoadBCSSSExtraPIFTable();
  void LoadMPSExtraDeferIncreaseTable();
  void clearCalculationDate();
  // Kept tables for the same data and date, else the seven loaders.
  void loadIndexTables();

  // Objects the engine owns. The data link is shared with the host.
  std::shared_ptr<PCData> dataLink_;
  std::shared_ptr<clsModelParms> modelParm_;
  std::shared_ptr<clsInput> dataInput_;
  std::unique_ptr<clsPenUtil> penUtil_;
  std::shared_ptr<clsPension> Actual_, Expected_;
  std::shared_ptr<clsBCSSS> BCSSSActual_, BCSSSExpected_;
  std::shared_ptr<clsCMCPS> CMCPSActual_, CMCPSExpected_;
  std::shared_ptr<clsSERPS> SERPSLost_, SERPSActual_, CISERPSLost_, CISERPSLostYears_,
      CISERPSActual_;
  Binding binding_ = Binding::None;
  std::shared_ptr<const void> lifetime_ = std::make_shared<const int>(0);

  std::string pensionDatabase_;
  std::string dataEntryVersion_;

  // The statement writer and its value object, from SetupOutput on.
  std::shared_ptr<clsQVROutput> OutputUtil_;
  std::shared_ptr<clsOutput> Output_;
  // The six statement definitions: summary and detailed for MPS, BCSSS
  // and CMCPS (definitionIndex).
  using OutputDefinitions = std::array<std::vector<OutputLine>, 6>;
  OutputDefinitions outputDefinitions_;

  // State without a by-name reader.
  bool validated_ = false;
  // The warnings a successful Validate left, which each Calculate starts from.
  std::string validatedWarnings_;
  // Told the name of each phase as it starts; tests record the order.
  std::function<void(std::string_view)> onPhase_;
  bool DoCSet_ = false;
  std::array<double, kFactorCount> factors_{};
  std::array<bool, kFactorCount> factorSet_{};
  double DiscountBase_ = 0.0;
  std::vector<LossArray> aMPS_, aBCSSS_, aCMCPS_;

  // Written by each read of CurrentInterest.
  mutable std::string RateBasis_;

  // The index tables of the calculation date.
  DeferIncreaseTable DeferIncreaseTable_;
  int16_t DeferIncreaseOffset_ = 0;
  std::vector<IndexType> MPSPaymentIncreaseTable_;
  std::vector<IndexType> CMCPSPaymentIncreaseTable_;
  std::vector<MPSAdditionalIncreaseType> MPSAdditionalIncreaseTable_;
  std::vector<IndexType> SERPSRFTable_;
  int16_t SERPSRFOffset_ = 0;
  std::vector<IndexType> BCSSSExtraPIFTable_;
  std::vector<IndexType> MPSExtraDeferIncreaseTable_;
  // The tables of recent dates, across cases.
  IndexTableCache indexTableCache_;
};

// The calculators in the order every operation walks them.
template <class F>
inline void PCalc::forEachCalculator(F&& visit) {
  visit("Actual", Actual_);
  visit("Expected", Expected_);
  visit("BCSSSActual", BCSSSActual_);
  visit("BCSSSExpected", BCSSSExpected_);
  visit("CMCPSActual", CMCPSActual_);
  visit("CMCPSExpected", CMCPSExpected_);
  visit("SERPSLost", SERPSLost_);
  visit("SERPSActual", SERPSActual_);
  visit("CISERPSLost", CISERPSLost_);
  visit("CISERPSLostYears", CISERPSLostYears_);
  visit("CISERPSActual", CISERPSActual_);
}

// The BCSSS pair first, then the MPS pair, then the rest in table order.
template <class F>
inline void PCalc::forEachCalculatorInReleaseOrder(F&& visit) {
  visit("BCSSSActual", BCSSSActual_);
  visit("BCSSSExpected", BCSSSExpected_);
  visit("Actual", Actual_);
  visit("Expected", Expected_);
  visit("CMCPSActual", CMCPSActual_);
  visit("CMCPSExpected", CMCPSExpected_);
  visit("SERPSLost", SERPSLost_);
  visit("SERPSActual", SERPSActual_);
  visit("CISERPSLost", CISERPSLost_);
  visit("CISERPSLostYears", CISERPSLostYears_);
  visit("CISERPSActual", CISERPSActual_);
}

}  // namespace pc::engine
