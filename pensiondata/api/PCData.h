#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/ComponentRegistry.h"
#include "common/core/Currency.h"
#include "common/core/Date.h"
#include "common/core/Export.h"
#include "common/core/PropertyTable.h"
#include "pensiondata/api/DataTypes.h"
#include "pensiondata/api/OutputWriter.h"

namespace pc {

// The period text GetCourtInterestRate answers with when the data hold no
// court interest rate for any part of the period (the rate is then 0): the
// engine tells this from a real rate of 0 % by it.
inline constexpr std::string_view kNoCourtInterestText =
    "Error - failed to retrieve and court interest data";

// The contract between the engine and the pension data database: every
// rate, index, earnings figure, date, life expectancy, model parameter and
// output definition comes through here. Created by ProgID
// ("QVRPData2.PCData" over SQLite, "QVRPADO2.PCData" over ODBC); both
// answer alike. A failure is raised as pc::Error with the component's
// source text in front of the cause's.
//
// Binding order: optionally User, then Password, then PensionDatabase
// (opens the database at once), then ModelParm (fills it at once); then any
// data member, any number of times.
class PC_EXPORT PCData : public Component {
 public:
  // Grade, rate and earnings lookups; 0 (or false) when no row applies.
  virtual bool CheckGrade(const std::string& vsGrade) = 0;
  virtual double GetMPSAccrualRate(Date vdtDate, bool vbLumpSum = false) = 0;
  virtual double GetBCSSSAccrualRate(Date vdtDate, bool vbLumpSum = false) = 0;
  // Always true; a missing year gives three zero outputs.
  virtual bool GetBCSSSIncreases(int16_t viYear, double& NPIx, double& MCIx, double& MSIx) = 0;
  virtual double GetBCSSSIncreasePIF5(int16_t viYear) = 0;
  virtual double GetBCSSSIncreasePIF6(int16_t viYear) = 0;
  virtual double GetBCSSSRedundEnhance(int16_t viAge, Date LeaveDate) = 0;

  // Mean court interest rate in percent over the period, weighted by days;
  // PeriodText describes the pieces.
  virtual double GetCourtInterestRate(Date StartDate, Date EndDate, std::string& PeriodText,
                                      Jurisdiction jurisdiction = PC_JurEnglandWales) = 0;
  virtual double GetEarnings(Date AtDate, const std::string& ForGrade) = 0;
  // 380 when the data give no date.
  virtual Date GetExpectedDateOfLeaving(Date vdtDateOfBirth) = 0;
  virtual Currency GetSERPSLEL(Date AtDate) = 0;
  // 920 when no row covers the birth date, 380 when the row gives no date.
  virtual Date GetNormalRetirementDate(Date vdtDateOfBirth, Scheme scheme = PC_SchemeMPS) = 0;
  virtual bool GetSERPSAccrual(int16_t ForAge, double& SAR1, double& SAR2) = 0;
  virtual Currency GetStatePension(Date AtDate) = 0;
  // Every grade followed by one NUL character.
  virtual std::string GradeList() = 0;
  virtual double LifeExpectancy(double InputAge, Sex ForSex = PC_SexMale,
                                const std::string& OgdenVersion = "4") = 0;

  // Keeps the engine's model-parameter object and fills it by name at once.
  virtual void setModelParm(std::shared_ptr<Dispatchable> rParmObject) = 0;
  virtual std::shared_ptr<Dispatchable> ModelParm() const = 0;

  // Gives the writer the stored font sizes, fonts and styles.
  virtual void SetupOutputObject(OutputWriter* objOut) = 0;
  virtual OutputDefinitionRows OutputDefinition(bool vbDetailed, Scheme scheme) = 0;

  // Take effect at the next write of PensionDatabase.
  virtual void setPassword(const std::string& vsPassword) = 0;
  virtual std::string Password() const = 0;
  // Opens the database (a file path or an ODBC connection string, as the
  // component takes it) and sets up its standing queries; all or nothing.
  virtual void setPensionDatabase(const std::string& vsPensionDatabase) = 0;
  virtual std::string PensionDatabase() const = 0;
  virtual void setUser(const std::string& vsUser) = 0;
  virtual std::string User() const = 0;
  virtual std::string Version() const = 0;

  // Index series for a date of calculation, newest first.
  virtual DeferIncreaseTable LoadDeferIncrease(int16_t viDoCYear, int16_t& IndexOffset) = 0;
  virtual std::vector<IndexType> LoadMPSPaymentIncrease(Date vdtCalcDate) = 0;
  virtual std::vector<MPSAdditionalIncreaseType> LoadMPSAdditionalIncrease(Date vdtCalcDate) = 0;
  virtual std::vector<IndexType> LoadSERPSRF(int16_t viDoCTaxYear, int16_t& IndexOffset) = 0;
  virtual std::vector<IndexType> LoadBCSSSExtraPIF(Date vdtDoC) = 0;
  virtual std::vector<IndexType> LoadMPSExtraDeferIncrease(Date vdtDoC) = 0;
  virtual std::vector<IndexType> LoadCMCPSPaymentIncrease(Date vdtCalcDate) = 0;

  // Closes the database and drops the model-parameter object; never fails.
  virtual void ReleaseObjects() = 0;
};

}  // namespace pc
