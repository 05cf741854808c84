#pragma once
// What the engine facade's and the calculators' tests share: a data
// component that answers from memory, a reach into the classes' private
// state, error helpers, and names in other cases.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/core/Text.h"
#include "common/tests/support/Dates.h"
#include "common/tests/support/RaisedError.h"
#include "engine/pcalc/PCalc.h"
#include "pensiondata/api/PCData.h"

namespace pc::engine {

using namespace std::string_literals;

using pc::testing::ymd;

// The application number and texts of the error an action raises.
struct Raised {
  int32_t number = 0;
  std::string description;
  std::string source;
};
inline Raised raisedBy(const std::function<void()>& action) {
  const auto e = pc::testing::errorRaisedBy(action);
  if (!e) return {};
  return {realErrorNumber(e->number()), e->description(), e->source()};
}

// A value that is the zero of its kind: 0, False, "", no date.
inline bool isZero(const Variant& v) {
  switch (v.type()) {
    case Variant::Type::String: return v.toString().empty();
    case Variant::Type::Date: return v.toDate() == Date();
    default: return v.toDouble() == 0.0;
  }
}

// A name with every letter passed through `change` (::toupper, ::tolower):
// names resolve in any case.
inline std::string withCase(std::string name, int (*change)(int)) {
  for (char& c : name) c = static_cast<char>(change(static_cast<unsigned char>(c)));
  return name;
}

// Model parameters that bind: every one the binding and a new input record read.
inline std::map<std::string, Variant, text::LessNoCase> bindingParameters() {
  return {
      {"VERSION", "51.5"},
      {"VERSIONDATE", ymd(2024, 3, 1)},
      {"NEXTDATADATE", ymd(2024, 9, 1)},
      {"LUMPSUMCHECK", false},
      {"MAXAGE", int16_t{110}},
      {"MINDOE", ymd(1947, 1, 1)},
      {"MAXBIRTHDATE", ymd(1990, 12, 31)},
      {"MINBIRTHDATE", ymd(1900, 1, 1)},
      {"MAXEDOL", ymd(1994, 12, 31)},
      {"MAXSPOUSEAGEDIFF", int16_t{30}},
      {"MINBCSSSAGE", int16_t{16}},
      {"MINDEATHAGE", int16_t{20}},
      {"MINDEATHDATE", ymd(1950, 1, 1)},
      {"MINDOEB", ymd(1947, 1, 1)},
      {"MINMPSAGE", int16_t{15}},
      {"MINSERPSAGE", int16_t{16}},
      {"STATEPENSIONAGE", int16_t{65}},
      {"BCSSSGRADE", "Staff"},
      {"BCSSSGRADES", "[Staff][Manager]"},
      {"MINSPOUSEAGE", int16_t{16}},
      {"MPSLIVE", true},
      {"MPSDECEASED", true},
      {"BCSSSLIVE", true},
      {"BCSSSDECEASED", false},
      {"SPOUSEDODASSUME", true},
      {"DEFAULTLASTEMPLOYER", int16_t{1}},
      {"OGDENLIST", "4:5:6"},
      {"SPLIST", "0:50:100"},
      {"DEF_STRIKE", true},
      {"DEF_STRIKESTART", ymd(1984, 3, 12)},
      {"DEF_STRIKEEND", ymd(1985, 3, 3)},
  };
}

// A data component that answers from memory: it fills the model
// parameters from `parameters` and gives `grades` as its grade list.
class FakePCData : public PCData {
 public:
  std::map<std::string, Variant, text::LessNoCase> parameters = bindingParameters();
  std::string grades = "Face Worker\0Outside\0Staff\0"s;
  std::string version = "FAKE 1.0";

  bool CheckGrade(const std::string&) override { return false; }
  double GetMPSAccrualRate(Date, bool) override { return 0; }
  double GetBCSSSAccrualRate(Date, bool) override { return 0; }
  bool GetBCSSSIncreases(int16_t, double& a, double& b, double& c) override {
    a = b = c = 0;
    return true;
  }
  double GetBCSSSIncreasePIF5(int16_t) override { return 0; }
  double GetBCSSSIncreasePIF6(int16_t) override { return 0; }
  double GetBCSSSRedundEnhance(int16_t, Date) override { return 0; }
  double GetCourtInterestRate(Date, Date, std::string&, Jurisdiction) override { return 0; }
  double GetEarnings(Date, const std::string&) override { return 0; }
  Date GetExpectedDateOfLeaving(Date) override { return {}; }
  Currency GetSERPSLEL(Date) override { return {}; }
  Date GetNormalRetirementDate(Date, Scheme) override { return {}; }
  bool GetSERPSAccrual(int16_t, double& a, double& b) override {
    a = b = 0;
    return true;
  }
  Currency GetStatePension(Date) override { return {}; }
  std::string GradeList() override { return grades; }
  double LifeExpectancy(double, Sex, const std::string&) override { return 0; }
  void setModelParm(std::shared_ptr<Dispatchable> parms) override {
    modelParm_ = parms;
    for (const auto& [name, value] : parameters) parms->setProperty(name, value);
  }
  std::shared_ptr<Dispatchable> ModelParm() const override { return modelParm_; }
  void SetupOutputObject(OutputWriter*) override {}
  OutputDefinitionRows OutputDefinition(bool, Scheme) override { return {}; }
  void setPassword(const std::string& value) override { password_ = value; }
  std::string Password() const override { return password_; }
  void setPensionDatabase(const std::string& value) override { database_ = value; }
  std::string PensionDatabase() const override { return database_; }
  void setUser(const std::string& value) override { user_ = value; }
  std::string User() const override { return user_; }
  std::string Version() const override { return version; }
  DeferIncreaseTable LoadDeferIncrease(int16_t, int16_t&) override { return {}; }
  std::vector<IndexType> LoadMPSPaymentIncrease(Date) override { return {}; }
  std::vector<MPSAdditionalIncreaseType> LoadMPSAdditionalIncrease(Date) override { return {}; }
  std::vector<IndexType> LoadSERPSRF(int16_t, int16_t&) override { return {}; }
  std::vector<IndexType> LoadBCSSSExtraPIF(Date) override { return {}; }
  std::vector<IndexType> LoadMPSExtraDeferIncrease(Date) override { return {}; }
  std::vector<IndexType> LoadCMCPSPaymentIncrease(Date) override { return {}; }
  void ReleaseObjects() override { modelParm_.reset(); }

 private:
  std::shared_ptr<Dispatchable> modelParm_;
  std::string password_, database_, user_;
};

// A fake data component with one parameter changed, or left out when `value`
// is Empty.
inline std::shared_ptr<FakePCData> fakeDataWith(const std::string& name, const Variant& value) {
  auto data = std::make_shared<FakePCData>();
  if (value.isEmpty())
    data->parameters.erase(name);
  else
    data->parameters[name] = value;
  return data;
}

// A value unlike any initial value of its kind.
template <class T>
T dirtyValue() {
  if constexpr (std::is_same_v<T, Date>)
    return ymd(2001, 2, 3);
  else if constexpr (std::is_same_v<T, std::string>)
    return "dirty";
  else if constexpr (std::is_same_v<T, bool>)
    return true;
  else if constexpr (std::is_same_v<T, double>)
    return 12.5;
  else
    return static_cast<T>(3);
}

// Reaches the private state of the engine's classes.
struct TestPeer {
#define PC_PEER_DIRTY(name, K, R, access, init, ...) o.store##name(dirtyValue<kinds::K>());
  // Every declared member and every kept table away from its initial value.
  static void dirty(PCalc& o) {
    PC_PCALC_STATE(PC_PEER_DIRTY)
    o.validated_ = true;
    setDoC(o, ymd(2010, 6, 30));
    o.factors_.fill(1.5);
    o.factorSet_.fill(true);
    o.DiscountBase_ = 1.025;
    o.aMPS_.resize(2);
    o.aBCSSS_.resize(2);
    o.aCMCPS_.resize(2);
    o.DeferIncreaseTable_.resize(1);
    o.DeferIncreaseOffset_ = 1990;
    o.MPSPaymentIncreaseTable_.resize(1);
    o.SERPSRFTable_.resize(1);
    o.SERPSRFOffset_ = 1978;
  }
  static void dirty(clsPension& o) { PC_PENSION_MEMBERS(PC_PEER_DIRTY) }
  static void dirty(clsBCSSS& o) { PC_BCSSS_MEMBERS(PC_PEER_DIRTY) }
  static void dirty(clsCMCPS& o) { PC_CMCPS_MEMBERS(PC_PEER_DIRTY) }
  static void dirty(clsSERPS& o) {
    PC_SERPS_MEMBERS(PC_PEER_DIRTY)
    o.lossTable_.resize(4);
    o.storeSERPSArraySize(3);
  }
#undef PC_PEER_DIRTY

  // Writes a member of the engine by name through its one writer: its
  // setter (store rule and side effects), or store<name> for a member that
  // has none. 438 for a name that is not declared.
#define PC_PEER_WRITER(name, K) o.set##name(kinds::fromVariant<kinds::K>(value))
#define PC_PEER_WRITER_Private(name, K) PC_PEER_WRITER(name, K)
#define PC_PEER_WRITER_Friend(name, K) PC_PEER_WRITER(name, K)
#define PC_PEER_WRITER_Public(name, K) PC_PEER_WRITER(name, K)
#define PC_PEER_WRITER_Own(name, K) PC_PEER_WRITER(name, K)
#define PC_PEER_WRITER_PublicOwn(name, K) PC_PEER_WRITER(name, K)
#define PC_PEER_WRITER_OwnGet(name, K) PC_PEER_WRITER(name, K)
#define PC_PEER_WRITER_None(name, K) o.store##name(kinds::fromVariant<kinds::K>(value))
#define PC_PEER_WRITE(name, K, R, access, init, ...) \
  if (text::equalsNoCase(member, #name)) return PC_PEER_WRITER_##access(name, K);
  static void write(PCalc& o, std::string_view member, const Variant& value) {
    PC_PCALC_STATE(PC_PEER_WRITE)
    raiseError(err::NoSuchMember, member);
  }
  static void write(clsPension& o, std::string_view member, const Variant& value) {
    PC_PENSION_MEMBERS(PC_PEER_WRITE)
    raiseError(err::NoSuchMember, member);
  }
  static void write(clsCMCPS& o, std::string_view member, const Variant& value) {
    PC_CMCPS_MEMBERS(PC_PEER_WRITE)
    raiseError(err::NoSuchMember, member);
  }
  static void write(clsBCSSS& o, std::string_view member, const Variant& value) {
    PC_BCSSS_MEMBERS(PC_PEER_WRITE)
    raiseError(err::NoSuchMember, member);
  }
  static void write(clsSERPS& o, std::string_view member, const Variant& value) {
    PC_SERPS_MEMBERS(PC_PEER_WRITE)
    raiseError(err::NoSuchMember, member);
  }
#undef PC_PEER_WRITE
#undef PC_PEER_WRITER_None
#undef PC_PEER_WRITER_OwnGet
#undef PC_PEER_WRITER_PublicOwn
#undef PC_PEER_WRITER_Own
#undef PC_PEER_WRITER_Public
#undef PC_PEER_WRITER_Friend
#undef PC_PEER_WRITER_Private
#undef PC_PEER_WRITER

  // What the engine's validation and calculation write in their own code.
  static void setDoC(PCalc& o, Date date) {
    o.DoC_ = date;
    o.DoCSet_ = true;
  }
  static void setFactor(PCalc& o, double value) { o.setFactor(PCalc::Factor::A, value); }
  static bool validated(const PCalc& o) { return o.validated_; }
  // A case written straight into the members counts as validated.
  static void setValidated(PCalc& o) { o.validated_ = true; }
  static double discountBase(const PCalc& o) { return o.DiscountBase_; }
  static size_t indexRows(const PCalc& o) {
    return o.DeferIncreaseTable_.size() + o.MPSPaymentIncreaseTable_.size() +
           o.CMCPSPaymentIncreaseTable_.size() + o.MPSAdditionalIncreaseTable_.size() +
           o.SERPSRFTable_.size() + o.BCSSSExtraPIFTable_.size() +
           o.MPSExtraDeferIncreaseTable_.size();
  }
  static int16_t indexOffsets(const PCalc& o) {
    return static_cast<int16_t>(o.DeferIncreaseOffset_ + o.SERPSRFOffset_);
  }
  static void setLossRows(PCalc& o, size_t rows) { o.aMPS_.resize(rows); }
  // The three tables the engine holds, as the table phases leave them.
  static std::vector<LossArray>& mpsTable(PCalc& o) { return o.aMPS_; }
  static std::vector<LossArray>& bcsssTable(PCalc& o) { return o.aBCSSS_; }
  static std::vector<LossArray>& cmcpsTable(PCalc& o) { return o.aCMCPS_; }
  static void setFactor(PCalc& o, char letter, double value) {
    static constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRS";
    const size_t i = kLetters.find(letter);
    if (i == std::string_view::npos) raiseError(err::NoSuchMember, std::string(1, letter));
    o.setFactor(static_cast<PCalc::Factor>(i), value);
  }
  static void addWarning(PCalc& o, const std::string& text) { o.AddWarning(text); }
  // The loss-table phases, as the calculation driver runs them.
  static void calcMPSArray(PCalc& o) { o.CalcMPSArray(); }
  static void calcCMCPSArray(PCalc& o) { o.CalcCMCPSArray(); }
  static void calcBCSSSArray(PCalc& o) { o.CalcBCSSSArray(); }
  static void calcMPSToBCSSS(PCalc& o) { o.CalcMPSToBCSSS(); }
  // The calculation's BCSSS scheme step, on its own.
  static void calculateBCSSS(PCalc& o) { o.calculateBCSSS(); }
  // The ill-health retirement date of a BCSSS calculator's DoLB.
  static Date bcsssNRDIHR(const clsBCSSS& c) { return c.NRDIHR(); }
  // The phases after the loss table, as the calculation driver runs them.
  static void setHeadFlags(PCalc& o) { o.SetHeadFlags(); }
  static bool isSchemeMember(const PCalc& o) { return o.IsSchemeMember(); }
  static void calcBenefitsAtDoD(PCalc& o) { o.CalcBenefitsAtDoD(); }
  static void calcLostBenefitsAtDoC(PCalc& o) { o.CalcLostBenefitsAtDoC(); }
  static void calcLostDueToLostEarnings(PCalc& o) { o.CalcLostDueToLostEarnings(); }
  static void calcLostYears(PCalc& o) { o.CalcLostYears(); }
  static void calcDependency(PCalc& o) { o.CalcDependency(); }
  static void calcTotals(PCalc& o) { o.CalcTotalsApplyCoMorbidityAndDust(); }
  static void calcTotalsLumpSumAdjusted(PCalc& o) { o.CalcTotalsLumpSumAdjusted(); }
  // Told the name of each phase of a calculation as it starts.
  static void onPhase(PCalc& o, std::function<void(std::string_view)> observer) {
    o.onPhase_ = std::move(observer);
  }
  static void calcSERPSCommon(PCalc& o) { o.CalcSERPSCommon(); }
  static void calcSERPS(PCalc& o) { o.CalcSERPS(); }
  static void calcCISERPS(PCalc& o) { o.CalcCISERPS(); }
  static void calcCISERPSLoss(PCalc& o) { o.CalcCISERPSLoss(); }
  static void calcCISERPSLostYears(PCalc& o) { o.CalcCISERPSLostYears(); }
  static void calcSBPLoss(PCalc& o) { o.CalcSBPLoss(); }
  static void calculateSERPS(clsSERPS& c, Date start, Date end) { c.CalculateSERPS(start, end); }
  static void setDiscountBase(PCalc& o, double base) { o.DiscountBase_ = base; }
  // Every factor's set mark, in the order A..S.
  static std::array<bool, PCalc::kFactorCount> factorsSet(const PCalc& o) { return o.factorSet_; }

  template <class Calculator>
  static void clearResults(Calculator& c) {
    c.ClearResults();
  }
  static void calcObject(SchemeCalculator& c, PCalc& engine) { c.CalcObject(engine); }
  static void setDataLink(SchemeCalculator& c, PCData* link) { c.setDataLink(link); }
  static const EngineView& parentOf(const SchemeCalculator& c) { return c.parent(); }
  static PCData& dataLinkOf(const SchemeCalculator& c) { return c.dataLink(); }

  // Stores through a private setter, with its store rule and side effects.
  template <class Calculator, class Setter, class V>
  static void set(Calculator& c, Setter setter, V value) {
    (c.*setter)(value);
  }
  static auto pensionSetDPLM() { return &clsPension::setDPLM; }
  static auto pensionSetNRD() { return &clsPension::setNRD; }
  static auto pensionSetPP() { return &clsPension::setPP; }
  static auto pensionSetS1() { return &clsPension::setS1; }
  static auto pensionSetStrikeStart() { return &clsPension::setStrikeStart; }
  static auto bcsssSetDPLB() { return &clsBCSSS::setDPLB; }
  static auto bcsssSetNRD() { return &clsBCSSS::setNRD; }
  static auto cmcpsSetNRD() { return &clsCMCPS::setNRD; }
  static auto cmcpsSetDPLC() { return &clsCMCPS::setDPLC; }
  static auto bcsssSetP15() { return &clsBCSSS::setP15; }
  static auto bcsssSetSB() { return &clsBCSSS::setSB; }
  static auto cmcpsSetDPCC() { return &clsCMCPS::setDPCC; }
  static auto serpsSetBERF() { return &clsSERPS::setBERF; }
  static std::vector<LossArray>& serpsTable(clsSERPS& o) { return o.lossTable_; }
  static void setSERPSTable(clsSERPS& o, int rows) {
    o.lossTable_.assign(static_cast<size_t>(rows), LossArray{});
    for (int i = 0; i < rows; ++i) o.lossTable_[static_cast<size_t>(i)].Year = int16_t(2000 + i);
    o.storeSERPSArraySize(static_cast<int16_t>(rows - 1));
  }
};

// A fixed "today" for the scope of a test.
class TodayIs {
 public:
  explicit TodayIs(Date today) : clock_(today), services_(Services{&clock_, nullptr}) {}

 private:
  FixedClock clock_;
  ScopedServices services_;
};

}  // namespace pc::engine
