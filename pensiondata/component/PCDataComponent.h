#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/ErrorHandler.h"
#include "pensiondata/api/PCData.h"
#include "pensiondata/component/ComponentFlavour.h"
#include "pensiondata/component/OpenedDatabase.h"

namespace pc::pensiondata {

// The data members, written once over the stored-query layer; a flavour
// says where the SQLite and ODBC components differ. Every member that can
// fail passes its error to the component's error handler with the source
// "<label>:<member>", which logs it and raises it on.
class PCDataComponent : public PCData {
 public:
  ~PCDataComponent() override;

  // Lookups (grades, rates, earnings, state pension).
  bool CheckGrade(const std::string& vsGrade) override;
  double GetMPSAccrualRate(Date vdtDate, bool vbLumpSum) override;
  double GetBCSSSAccrualRate(Date vdtDate, bool vbLumpSum) override;
  bool GetBCSSSIncreases(int16_t viYear, double& NPIx, double& MCIx, double& MSIx) override;
  double GetBCSSSIncreasePIF5(int16_t viYear) override;
  double GetBCSSSIncreasePIF6(int16_t viYear) override;
  double GetBCSSSRedundEnhance(int16_t viAge, Date LeaveDate) override;
  double GetEarnings(Date AtDate, const std::string& ForGrade) override;
  Currency GetSERPSLEL(Date AtDate) override;
  bool GetSERPSAccrual(int16_t ForAge, double& SAR1, double& SAR2) override;
  Currency GetStatePension(Date AtDate) override;
  std::string GradeList() override;
  std::string Version() const override;

  // Retirement dates, life expectancy, court interest.
  double GetCourtInterestRate(Date StartDate, Date EndDate, std::string& PeriodText,
                              Jurisdiction jurisdiction) override;
  Date GetExpectedDateOfLeaving(Date vdtDateOfBirth) override;
  Date GetNormalRetirementDate(Date vdtDateOfBirth, Scheme scheme) override;
  double LifeExpectancy(double InputAge, Sex ForSex, const std::string& OgdenVersion) override;

  // Index series.
  DeferIncreaseTable LoadDeferIncrease(int16_t viDoCYear, int16_t& IndexOffset) override;
  std::vector<IndexType> LoadMPSPaymentIncrease(Date vdtCalcDate) override;
  std::vector<IndexType> LoadCMCPSPaymentIncrease(Date vdtCalcDate) override;
  std::vector<MPSAdditionalIncreaseType> LoadMPSAdditionalIncrease(Date vdtCalcDate) override;
  std::vector<IndexType> LoadSERPSRF(int16_t viDoCTaxYear, int16_t& IndexOffset) override;
  std::vector<IndexType> LoadBCSSSExtraPIF(Date vdtDoC) override;
  std::vector<IndexType> LoadMPSExtraDeferIncrease(Date vdtDoC) override;

  // Statement definitions, fonts and styles.
  OutputDefinitionRows OutputDefinition(bool vbDetailed, Scheme scheme) override;
  void SetupOutputObject(OutputWriter* objOut) override;

  // Connection and model parameters.
  void setModelParm(std::shared_ptr<Dispatchable> rParmObject) override;
  std::shared_ptr<Dispatchable> ModelParm() const override { return modelParm_; }
  void setPassword(const std::string& vsPassword) override { password_ = vsPassword; }
  std::string Password() const override { return password_; }
  void setPensionDatabase(const std::string& vsPensionDatabase) override;
  std::string PensionDatabase() const override { return pensionDatabase_; }
  void setUser(const std::string& vsUser) override { user_ = vsUser; }
  std::string User() const override { return user_; }
  void ReleaseObjects() override;

  // The component's error object ("QVRPData2" for both components).
  ErrorHandler& errorHandler() { return errors_; }

 protected:
  explicit PCDataComponent(const ComponentFlavour& flavour);

 private:
  // Runs a member's body; a failure goes to the error handler under the
  // member's source text.
  template <class Body>
  auto trapped(std::string_view procedure, Body&& body) -> decltype(body()) {
    try {
      return body();
    } catch (...) {
      raiseTrapped(procedure, {});
    }
  }
  // Inside a catch block: raises the error being handled on, with this
  // component's source text and, when not empty, a step text.
  [[noreturn]] void raiseTrapped(std::string_view procedure, const std::string& step);
  // The passwords an error text must not show: the Password property and
  // the password items of the setting.
  std::vector<std::string> secrets() const;

  void setupDB();
  void loadParms();
  // The opened database; 91 (object not set) when none is open.
  OpenedDatabase& database();
  StoredQuery& standing(QueryId id) { return database().standing(id); }

  const ComponentFlavour& flavour_;
  ErrorHandler errors_;
  std::string pensionDatabase_;
  std::string user_;
  std::string password_;
  std::unique_ptr<OpenedDatabase> database_;
  std::shared_ptr<Dispatchable> modelParm_;
};

}  // namespace pc::pensiondata
