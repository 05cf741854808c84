#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace pc::claimantdb {
class Database;
}

namespace pc::app {

// The five loss totals of a calculation, as the engine gives them.
struct LossTotals {
  double totalLoss = 0;
  double pastLoss = 0;
  double pastLossSpouse = 0;
  double futureLoss = 0;
  double totalLossA = 0;
};

// The error source of a failure to store the totals.
inline constexpr const char* kSavingResultsSource = "Saving pension loss calculator results";

// Stores a claimant's loss totals under an engine release in PENSIONRESULTS
// with the stored queries: added when the claimant has no row for the
// release, otherwise updated, and the update must change exactly one row.
// Anything else raises, so a total is never reported stored when it is not.
void storePensionResults(claimantdb::Database& db, int32_t claimantId, const std::string& release,
                         std::chrono::system_clock::time_point runDate, const LossTotals& totals);

}  // namespace pc::app

namespace pc {
class PCalcInterface;
}

namespace pc::app {
struct modDataEntry;

// Stores the totals of the engine's last calculation for the claimant under
// the engine's release, run now (the clock seam). A failure is logged,
// shown (source kSavingResultsSource) and raised again to the caller.
void SaveCalcResults(modDataEntry& state, claimantdb::Database& db, int32_t claimantId,
                     PCalcInterface& engine);

}  // namespace pc::app
