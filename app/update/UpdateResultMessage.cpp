/*
 * Turns an updater result, a set of bits, into the text the user reads by taking the first
 * matching row of a fixed table, and tells by exact comparison which results need no text.
 */
#include "app/update/UpdateResultMessage.h"

#include "updater/api/UpdaterTypes.h"

namespace pc::app {
namespace {

using namespace pc::updater;

struct ResultLine {
  int32_t bit;          // the result bit this line reports
  const char* line;     // what the user reads
  bool withErrorText;   // the updater's error text follows
};

// In the order the bits are tested.
const ResultLine kResultLines[] = {
    {DLR_FailedFileOpen, "Failed to open file on the internet to download", true},
    {DLR_FailedFileWrite, "Failed to write to local file while downloading", true},
    {DLR_FailedInternetOpen, "Failed to open a connection to the internet", true},
    {DLR_FailedInternetRead, "Failed to read data from the internet", true},
    {DLR_FailedURLOpen, "Failed to open URL on the internet", true},
    {DLR_HashMismatch, "Downloaded file's security hash key is not that expected", false},
    {DLR_SizeMismatch, "Downloaded file's size is not that expected", false},
    {DLR_UserAbort, "User cancelled update", false},
    {UPDT_FailedToGetINI, "Failed to retrieve the INF file with update version", true},
    {UPDT_FileIsCurrent, "Your current file is the latest", false},
    {UPDT_FileNewerThanUpdate, "Your current file is newer than the available update", false},
    {UPDT_NoNewVersionInfo, "Could not locate the version information about available updates", true},
};

}  // namespace

std::string updateFailureMessage(const std::string& fileName, int32_t result,
                                 const std::string& errorText) {
  std::string message = fileName + " has not been updated:\n";
  for (const ResultLine& row : kResultLines) {
    // Several bits can be set at once and the earliest row wins: 4 | 16 | 1 gives the file-open
    // line, though 1 is the lowest bit.
    if (!(result & row.bit)) continue;
    message += row.line;
    if (row.withErrorText) message += "\n" + errorText;
    return message;
  }
  // No row matched, as with 0 or a bit the table lacks, so the whole result is shown in decimal.
  return message + "Unexpected error " + std::to_string(result) + "\n" + errorText;
}

bool updateResultIsSilent(int32_t result) {
  // Equality, not a bit test: a result that also carries a failure bit, such as UPDT_FileIsCurrent
  // | DLR_HashMismatch, is still reported.
  return result == UPDT_FileIsCurrent || result == UPDT_FileNewerThanUpdate;
}

}  // namespace pc::app
