#pragma once
#include <cstdint>
#include <span>

namespace pc::claimantdb {

class Database;

// The layout a claimant database is brought to: the last upgrade step.
inline constexpr int16_t kCurrentSchemaStep = 26;

// One upgrade step: its number and what it changes. The caller runs it with
// the record of its number in one transaction.
struct UpgradeStep {
  int16_t number;
  void (*run)(Database& db);
};

// The steps in the order they run: 1 to 12, 14 to 20, 25 and 26.
std::span<const UpgradeStep> upgradeSteps();

}  // namespace pc::claimantdb
