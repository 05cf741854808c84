#pragma once
#include <cstdint>

namespace pc::engine {

// One year's row of a scheme or SERPS loss table. A table is a vector of
// rows, row k standing for the table's start year plus k; the engine hands
// rows out by value.
struct LossArray {
  int16_t Year = 0;
  double NPIx = 0.0;       // increase in payment of the year, a fraction
  double MCIx = 0.0;       // BCSSS cash increase of the year, pounds
  double MSIx = 0.0;       // third BCSSS increase figure, for display
  double BPIAx = 0.0;      // extra increase of the year, Actual
  double BPIEx = 0.0;      // extra increase of the year, Expected
  double PBAx = 0.0;       // BCSSS pension of the year, Actual
  double PBEx = 0.0;       // BCSSS pension of the year, Expected
  double PBPAx = 0.0;      // pension in payment in the year, Actual
  double PBPEx = 0.0;      // pension in payment in the year, Expected
  double CLPx = 0.0;       // the miner's loss of the year
  double Interestx = 0.0;  // court interest factor to the calculation date
  double VCLPx = 0.0;      // CLPx valued at the calculation date
  double SLPx = 0.0;       // the spouse's loss of the year
  double VSLPx = 0.0;      // SLPx valued at the calculation date

  friend bool operator==(const LossArray&, const LossArray&) = default;
};

}  // namespace pc::engine
