/*
 * Looks up the text of an application error number in the table of one component. errorMessage
 * picks the table through tableOf, searches it with findMessage and puts a general text in place
 * of a missing one. The tables are constants that live as long as the program, so the spans and
 * views passed between these steps stay valid.
 */
#include "MessageTables.h"

#include <algorithm>

namespace pc {
namespace {

constexpr MessageEntry kMainProgram[] = {
    {800, "The PARMS table cannot be found in the claimant database - this indicates it is a "
          "pre-release version and should not be being used"},
    {801, "The version of the claimant database indicates it is a pre-release version and "
          "should not be being used"},
    {803, "Unable to determine claimant database version - VERSION row missing from PARMS table"},
    {804, "Unable to determine claimant database version - VERSION value in PARMS table is Null"},
    {805, "Unable to determine claimant database version - VERSION value in PARMS table is not "
          "numeric"},
    {806, "Failed to update database to allow for recording of Pension Loss information. You "
          "could try exiting program and re-entering"},
    {807, "Failed to find the data database"},
    {808, "Pension Data is below minimum version"},
};

constexpr MessageEntry kPensionData[] = {
    {920, kNoRetirementDateData},
};

constexpr MessageEntry kReports[] = {
    {2000, "Failed to connect to Pension Data database"},
    {2001, "Failed to load report definitions"},
    {2002, "Failed to locate report definitions"},
};

std::span<const MessageEntry> tableOf(MessageTable table) {
  switch (table) {
    case MessageTable::MainProgram: return kMainProgram;
    case MessageTable::PensionData: return kPensionData;
    case MessageTable::Reports: return kReports;
  }
  // Reached only by a value that is not one of the enumerators; the empty span then holds no
  // match.
  return {};
}

}  // namespace

// A linear search, so rows need no particular order and the first of two equal numbers would win.
// The view returned borrows the table's text.
std::optional<std::string_view> findMessage(std::span<const MessageEntry> table, int32_t number) {
  const auto it = std::ranges::find(table, number, &MessageEntry::number);
  if (it == table.end()) return std::nullopt;
  return it->text;
}

// For example, 802 has no row in the main program's table and gives "Unexpected error".
std::string errorMessage(MessageTable table, int32_t number) {
  return std::string(findMessage(tableOf(table), number).value_or(kUnexpectedError));
}

}  // namespace pc
