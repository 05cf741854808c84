/*
 * Each data method first hands a closure over its arguments to one private filter, which stores it
 * only while recording is on, and then returns the wrapped component's own result, so a caller
 * gets the same values and reference outputs either way. The user switches recording on, runs the
 * work, switches it off and reads the list, whose closures can then be run in order on the wrapped
 * component. A closure copies its arguments and takes its target as a parameter, so it outlives
 * the call that made it. The flag and the list have no lock, so recording belongs to one thread.
 */
#pragma once
// A pension data component that passes every call on to another one and,
// while recording, keeps each data call with its arguments, so that the
// calls one calculation makes can be replayed on the bare component.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pensiondata/api/PCData.h"

namespace pc::bench {

// A data method added here needs the same pair of steps, keep and then forward. One that only
// forwards would be missing from the replay and make the raw cost look too small.
class CountingPCData final : public PCData {
 public:
  using Call = std::function<void(PCData&)>;

  // Ownership is shared with the caller. The pointer must not be null, because the forwarding
  // methods dereference it unchecked.
  explicit CountingPCData(std::shared_ptr<PCData> inner) : inner_(std::move(inner)) {}

  // Replaying on this reference bypasses the wrapper, so a replayed call is neither recorded again
  // nor charged for the forwarding.
  PCData& inner() { return *inner_; }
  // Only flips the flag: calls from a second recording are appended to the first unless clear()
  // comes between them.
  void record(bool on) { recording_ = on; }
  // This is the live list, so a caller that wants to keep one run's calls must copy it before
  // clearing or recording again.
  const std::vector<Call>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

  bool CheckGrade(const std::string& grade) override {
    // The capture copies the string behind the reference, which may be gone by replay time.
    // Keeping comes before forwarding, so a call that throws is still listed.
    keep([=](PCData& d) { d.CheckGrade(grade); });
    return inner_->CheckGrade(grade);
  }
  double GetMPSAccrualRate(Date date, bool lumpSum) override {
    keep([=](PCData& d) { d.GetMPSAccrualRate(date, lumpSum); });
    return inner_->GetMPSAccrualRate(date, lumpSum);
  }
  double GetBCSSSAccrualRate(Date date, bool lumpSum) override {
    keep([=](PCData& d) { d.GetBCSSSAccrualRate(date, lumpSum); });
    return inner_->GetBCSSSAccrualRate(date, lumpSum);
  }
  bool GetBCSSSIncreases(int16_t year, double& npi, double& mci, double& msi) override {
    // The three outputs get fresh locals on replay, since references to the caller's variables
    // would dangle. Only the year is captured.
    keep([=](PCData& d) {
      double a = 0, b = 0, c = 0;
      d.GetBCSSSIncreases(year, a, b, c);
    });
    return inner_->GetBCSSSIncreases(year, npi, mci, msi);
  }
  double GetBCSSSIncreasePIF5(int16_t year) override {
    keep([=](PCData& d) { d.GetBCSSSIncreasePIF5(year); });
    return inner_->GetBCSSSIncreasePIF5(year);
  }
  double GetBCSSSIncreasePIF6(int16_t year) override {
    keep([=](PCData& d) { d.GetBCSSSIncreasePIF6(year); });
    return inner_->GetBCSSSIncreasePIF6(year);
  }
  double GetBCSSSRedundEnhance(int16_t age, Date leaving) override {
    keep([=](PCData& d) { d.GetBCSSSRedundEnhance(age, leaving); });
    return inner_->GetBCSSSRedundEnhance(age, leaving);
  }
  double GetCourtInterestRate(Date start, Date end, std::string& periodText,
                              Jurisdiction jurisdiction) override {
    // The text goes in as well as out, so it is copied before the real call can change it. The
    // closure's own copy is const, hence the second copy, which also starts each replay from the
    // same text.
    keep([=, text = periodText](PCData& d) {
      std::string copy = text;
      d.GetCourtInterestRate(start, end, copy, jurisdiction);
    });
    return inner_->GetCourtInterestRate(start, end, periodText, jurisdiction);
  }
  double GetEarnings(Date at, const std::string& grade) override {
    keep([=](PCData& d) { d.GetEarnings(at, grade); });
    return inner_->GetEarnings(at, grade);
  }
  Date GetExpectedDateOfLeaving(Date birth) override {
    keep([=](PCData& d) { d.GetExpectedDateOfLeaving(birth); });
    return inner_->GetExpectedDateOfLeaving(birth);
  }
  Currency GetSERPSLEL(Date at) override {
    keep([=](PCData& d) { d.GetSERPSLEL(at); });
    return inner_->GetSERPSLEL(at);
  }
  Date GetNormalRetirementDate(Date birth, Scheme scheme) override {
    keep([=](PCData& d) { d.GetNormalRetirementDate(birth, scheme); });
    return inner_->GetNormalRetirementDate(birth, scheme);
  }
  bool GetSERPSAccrual(int16_t age, double& sar1, double& sar2) override {
    keep([=](PCData& d) {
      double a = 0, b = 0;
      d.GetSERPSAccrual(age, a, b);
    });
    return inner_->GetSERPSAccrual(age, sar1, sar2);
  }
  Currency GetStatePension(Date at) override {
    keep([=](PCData& d) { d.GetStatePension(at); });
    return inner_->GetStatePension(at);
  }
  std::string GradeList() override {
    keep([](PCData& d) { d.GradeList(); });
    return inner_->GradeList();
  }
  double LifeExpectancy(double age, Sex sex, const std::string& version) override {
    keep([=](PCData& d) { d.LifeExpectancy(age, sex, version); });
    return inner_->LifeExpectancy(age, sex, version);
  }
  DeferIncreaseTable LoadDeferIncrease(int16_t year, int16_t& offset) override {
    // The offset is purely a result here, so the replay passes a throwaway zero rather than the
    // caller's value.
    keep([=](PCData& d) {
      int16_t o = 0;
      d.LoadDeferIncrease(year, o);
    });
    return inner_->LoadDeferIncrease(year, offset);
  }
  std::vector<IndexType> LoadMPSPaymentIncrease(Date at) override {
    keep([=](PCData& d) { d.LoadMPSPaymentIncrease(at); });
    return inner_->LoadMPSPaymentIncrease(at);
  }
  std::vector<MPSAdditionalIncreaseType> LoadMPSAdditionalIncrease(Date at) override {
    keep([=](PCData& d) { d.LoadMPSAdditionalIncrease(at); });
    return inner_->LoadMPSAdditionalIncrease(at);
  }
  std::vector<IndexType> LoadSERPSRF(int16_t taxYear, int16_t& offset) override {
    keep([=](PCData& d) {
      int16_t o = 0;
      d.LoadSERPSRF(taxYear, o);
    });
    return inner_->LoadSERPSRF(taxYear, offset);
  }
  std::vector<IndexType> LoadBCSSSExtraPIF(Date at) override {
    keep([=](PCData& d) { d.LoadBCSSSExtraPIF(at); });
    return inner_->LoadBCSSSExtraPIF(at);
  }
  std::vector<IndexType> LoadMPSExtraDeferIncrease(Date at) override {
    keep([=](PCData& d) { d.LoadMPSExtraDeferIncrease(at); });
    return inner_->LoadMPSExtraDeferIncrease(at);
  }
  std::vector<IndexType> LoadCMCPSPaymentIncrease(Date at) override {
    keep([=](PCData& d) { d.LoadCMCPSPaymentIncrease(at); });
    return inner_->LoadCMCPSPaymentIncrease(at);
  }
  OutputDefinitionRows OutputDefinition(bool detailed, Scheme scheme) override {
    keep([=](PCData& d) { d.OutputDefinition(detailed, scheme); });
    return inner_->OutputDefinition(detailed, scheme);
  }

  // Binding and settings: passed on, never replayed.
  void setModelParm(std::shared_ptr<Dispatchable> parms) override {
    inner_->setModelParm(std::move(parms));
  }
  std::shared_ptr<Dispatchable> ModelParm() const override { return inner_->ModelParm(); }
  void SetupOutputObject(OutputWriter* writer) override { inner_->SetupOutputObject(writer); }
  void setPassword(const std::string& value) override { inner_->setPassword(value); }
  std::string Password() const override { return inner_->Password(); }
  void setPensionDatabase(const std::string& value) override {
    inner_->setPensionDatabase(value);
  }
  std::string PensionDatabase() const override { return inner_->PensionDatabase(); }
  void setUser(const std::string& value) override { inner_->setUser(value); }
  std::string User() const override { return inner_->User(); }
  std::string Version() const override { return inner_->Version(); }
  // Kept calls survive this, as they hold argument values and no pointer to the component.
  void ReleaseObjects() override { inner_->ReleaseObjects(); }

 private:
  // The closure is already built when the flag is tested, so a forwarded call pays for its
  // captures even with recording off. Moving it into the list avoids copying captured strings
  // again.
  void keep(Call call) {
    if (recording_) calls_.push_back(std::move(call));
  }

  std::shared_ptr<PCData> inner_;
  // Off at first, so calls made while an engine is being set up stay out of the list.
  bool recording_ = false;
  // In call order with repeats kept: a lookup made 40 times is replayed 40 times.
  std::vector<Call> calls_;
};

}  // namespace pc::bench
