#pragma once
#include <cstdint>
#include <functional>

namespace pc::claimantdb {

class Database;

// The layout checks and the upgrade of a claimant database, as the program
// and the build of a new installation's file run them. Errors are raised as
// pc::Error: the program's numbers (800 to 805) with their texts, or the
// database's own.

// Raises one of the program's numbers with its text, from the layout checks.
[[noreturn]] void raiseLayoutError(int32_t number);

// The schema step in PARMS row PCVERSION, 0 without the row; 800 when the
// database has no PARMS table; the conversion's error (13, 6) for a value
// that is no 16-bit whole number.
int16_t readSchemaStep(Database& db);

// The layout version in PARMS row VERSION: 803 without the row, 804 when
// Null, 805 when not numeric, 801 below 3.
void checkLayoutVersion(Database& db);

// Runs every step above `fromStep`, in order, each with the record of its
// number in PCVERSION in one transaction, so a failing step leaves the file
// as the step before left it. `confirm` is asked before each step; its
// False ends the upgrade there with False. A file at a pre-release step
// (21 to 24) raises 801. True when the file is at the current step.
bool runUpgradeSteps(Database& db, int16_t fromStep, const std::function<bool()>& confirm);

}  // namespace pc::claimantdb
