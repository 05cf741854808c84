/*
 * Test code fills the public row fields, lets the code under test call the overridden loaders,
 * then reads back the call list to check which series were asked for and in what order. The index
 * loaders share one private helper that logs the call and then runs the hook, before any row is
 * returned. The court interest rate logs itself and does not pass through the hook. Two free
 * functions build rows whose year is taken from their date.
 */
#pragma once
// A data component that answers the seven index series of a calculation
// date with fixed rows, and the court interest rate with a fixed answer;
// it records each call, with the argument that picks the series, in order.
#include <functional>
#include <string>
#include <vector>

#include "engine/tests/PCalcTestSupport.h"

namespace pc::engine {

class IndexSeriesData : public FakePCData {
 public:
  DeferIncreaseTable defer;
  // Handed back through the loader's offset out-parameter, beside the rows; it stays 0 unless a
  // test sets it.
  int16_t deferOffset = 0;
  std::vector<IndexType> mpsPayment, cmcpsPayment, serpsRF, bcsssExtraPIF, mpsExtraDefer;
  int16_t serpsOffset = 0;
  std::vector<MPSAdditionalIncreaseType> additional;
  // Runs first in every loader, with the loader's name: a test makes one fail.
  std::function<void(const std::string&)> beforeLoad = [](const std::string&) {};

  double courtRate = 0;
  std::string courtPeriods;

  // Nothing here empties it, so entries from successive runs on one object add up.
  std::vector<std::string> calls;

  DeferIncreaseTable LoadDeferIncrease(int16_t year, int16_t& offset) override {
    // Comes before the offset is written: if the hook throws, the caller's offset keeps its old
    // value.
    load("LoadDeferIncrease", std::to_string(year));
    offset = deferOffset;
    return defer;
  }
  std::vector<IndexType> LoadMPSPaymentIncrease(Date doc) override {
    load("LoadMPSPaymentIncrease", doc.iso());
    return mpsPayment;
  }
  std::vector<IndexType> LoadCMCPSPaymentIncrease(Date doc) override {
    load("LoadCMCPSPaymentIncrease", doc.iso());
    return cmcpsPayment;
  }
  std::vector<MPSAdditionalIncreaseType> LoadMPSAdditionalIncrease(Date doc) override {
    load("LoadMPSAdditionalIncrease", doc.iso());
    return additional;
  }
  std::vector<IndexType> LoadSERPSRF(int16_t taxYear, int16_t& offset) override {
    load("LoadSERPSRF", std::to_string(taxYear));
    offset = serpsOffset;
    return serpsRF;
  }
  std::vector<IndexType> LoadBCSSSExtraPIF(Date doc) override {
    load("LoadBCSSSExtraPIF", doc.iso());
    return bcsssExtraPIF;
  }
  std::vector<IndexType> LoadMPSExtraDeferIncrease(Date doc) override {
    load("LoadMPSExtraDeferIncrease", doc.iso());
    return mpsExtraDefer;
  }

  double GetCourtInterestRate(Date start, Date end, std::string& periods,
                              Jurisdiction jurisdiction) override {
    // Logged before periods is overwritten, so the entry shows the text the caller passed in, not
    // the answer.
    calls.push_back("GetCourtInterestRate(" + start.iso() + "," + end.iso() + "," +
                    periods + "," + std::to_string(jurisdiction) + ")");
    periods = courtPeriods;
    return courtRate;
  }

 private:
  void load(const std::string& name, const std::string& argument) {
    // Recorded ahead of the hook, so a loader made to throw still leaves its entry, such as
    // LoadSERPSRF(2010) for tax year 2010.
    calls.push_back(name + "(" + argument + ")");
    beforeLoad(name);
  }
};

inline IndexType indexRow(Date date, double data, double value) {
  IndexType row;
  row.IndexDate = date;
  row.IndexYear = static_cast<int16_t>(date.year());
  row.IndexData = data;
  row.IndexValue = value;
  return row;
}

// Without the last argument the row carries a default-constructed AIPPIndexDate.
inline MPSAdditionalIncreaseType additionalRow(Date date, double data, int16_t mode,
                                               Date aippIndexDate = {}) {
  MPSAdditionalIncreaseType row;
  row.IndexDate = date;
  row.IndexYear = static_cast<int16_t>(date.year());
  row.IndexData = data;
  row.Mode = mode;
  row.AIPPIndexDate = aippIndexDate;
  return row;
}

}  // namespace pc::engine
