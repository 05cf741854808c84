#pragma once
// An engine holding a BCSSS case written straight into its members, on
// scheme data with the BCSSS parameters of the sample pension data and
// BCSSS rates, increases and bonuses a test can change, for the tests of
// the BCSSS calculator, the transfer from MPS and the BCSSS loss table.
#include <map>
#include <memory>
#include <string>

#include "engine/tests/SchemeCaseTestSupport.h"

namespace pc::engine::testing {

// The BCSSS key dates, grades and transfer terms as the sample data hold them.
inline void addBCSSSParameters(FakePCData& data) {
  auto& p = data.parameters;
  p["BCSSSPRE90TDATE"] = ymd(1990, 1, 1);
  p["BCSSSENHANCE1DATE"] = ymd(1986, 3, 31);
  p["BCSSSENHANCE2DATE"] = ymd(1989, 3, 31);
  p["BCSSSENHANCE3DATE"] = ymd(1994, 12, 31);
  p["BCSSSBONUS1DATE"] = ymd(1995, 4, 1);
  p["BCSSSBONUS2DATE"] = ymd(2001, 4, 1);
  p["BCSSSERDATE"] = ymd(1987, 4, 6);
  p["BCSSSGRADE"] = "Staff";
  p["BCSSSTRANGRADE"] = "Face Worker";
  p["BCSSSTRANMULT"] = 60.0;
  p["BCSSSTRANDIV"] = 80.0;
  p["BCSSSRLPFDATE1"] = ymd(1934, 1, 1);
  p["BCSSSRLPFDATE2"] = ymd(1939, 1, 1);
  p["BCSSSRLPFDATE3"] = ymd(1994, 12, 31);
  p["BCSSSRFLSHOULDER"] = ymd(1939, 12, 31);
  p["NRDIHRDATE1"] = ymd(1987, 4, 6);
  p["NRDIHRDATE2"] = ymd(1995, 1, 1);
}

// The yearly BCSSS increases of one year.
struct BCSSSIncreaseRow {
  double percentage = 0.0;  // NPIx
  double cash = 0.0;        // MCIx
  double spouse = 0.0;      // MSIx
};

// Scheme data with BCSSS answers: one pension and one lump-sum accrual
// rate (per cent), increases, bonuses and redundancy enhancements by year
// or age (0 where a test has given none), each question recorded. Bonuses
// for leaving in 1990 (PIF5 1.5%, PIF6 3%) and 2000 (PIF6 1%); 2 years
// for redundancy at 60.
class BCSSSData : public SchemeData {
 public:
  BCSSSData() {
    addBCSSSParameters(*this);
    weeklyPay["Staff"] = 400;
    pif5[1990] = 0.015;
    pif6[1990] = 0.03;
    pif6[2000] = 0.01;
    redundancyEnhancement[60] = 2;
  }

  double pensionRate = 1.6667;
  double lumpSumRate = 5;
  std::map<int16_t, BCSSSIncreaseRow> increases;
  std::map<int16_t, double> pif5, pif6, redundancyEnhancement;
  std::vector<std::string> asked;

  double GetBCSSSAccrualRate(Date, bool lumpSum) override {
    return lumpSum ? lumpSumRate : pensionRate;
  }
  bool GetBCSSSIncreases(int16_t year, double& npi, double& mci, double& msi) override {
    const BCSSSIncreaseRow row = found(increases, year, BCSSSIncreaseRow{});
    npi = row.percentage;
    mci = row.cash;
    msi = row.spouse;
    return increases.contains(year);
  }
  double GetBCSSSIncreasePIF5(int16_t year) override {
    asked.push_back("PIF5(" + std::to_string(year) + ")");
    return found(pif5, year, 0.0);
  }
  double GetBCSSSIncreasePIF6(int16_t year) override {
    asked.push_back("PIF6(" + std::to_string(year) + ")");
    return found(pif6, year, 0.0);
  }
  double GetBCSSSRedundEnhance(int16_t age, Date leaving) override {
    asked.push_back("Redund(" + std::to_string(age) + "," + leaving.iso() + ")");
    return found(redundancyEnhancement, age, 0.0);
  }

 private:
  template <class Map, class V>
  static V found(const Map& map, int16_t key, V otherwise) {
    const auto it = map.find(key);
    return it == map.end() ? otherwise : it->second;
  }
};

// A living miner born 15 Jun 1940 (55 on 15 Jun 1995, 65 on 15 Jun 2005)
// who joined BCSSS on 1 Apr 1980 and left it through COPD, retired on
// grounds of incapacity, on 31 Mar 1990; without it he would have left at
// 60 (15 Jun 2000), by redundancy as he was born after the shoulder date.
// Calculated on 30 Jun 2010; 8% court interest.
class BCSSSCase : public SchemeCase {
 protected:
  BCSSSCase() {
    data = bcsssData;
    engine.setPCDataLink(data);
    writeBCSSSCase();
  }

  void writeBCSSSCase() {
    writeCase();
    set("MBCSSS", true);
    set("DoEB", ymd(1980, 4, 1));
    set("RfLBA", int32_t{PC_LeaveIncapacity});
    set("Grade", "Staff");
    bcsssActual().setCalcType(CalcBCSSSActual);
    bcsssExpected().setCalcType(CalcBCSSSExpected);
  }

  // Binds the engine again to data without the parameter, with the case.
  void rebindWithoutBCSSS(const std::string& parameter) {
    bcsssData->parameters.erase(parameter);
    engine.setPCDataLink(data);
    writeBCSSSCase();
  }

  // The BCSSS pair as the driver runs it, Actual first.
  void calculateBCSSS() {
    bcsssActual().Calculate();
    bcsssExpected().Calculate();
  }

  clsBCSSS& bcsssActual() { return *engine.BCSSSActual(); }
  clsBCSSS& bcsssExpected() { return *engine.BCSSSExpected(); }

  std::shared_ptr<BCSSSData> bcsssData = std::make_shared<BCSSSData>();
};

}  // namespace pc::engine::testing
