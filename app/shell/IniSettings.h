#pragma once
#include <cstdint>
#include <string>

#include "common/core/Date.h"

namespace pc::app {

// Every setting of the settings file, one member per key, named by its key.
// The settings reader fills them at start-up; the program then works with
// these values and the settings writer stores the writable ones back.
struct IniSettings {
  // [Setup]
  std::string SystemIni;        // path of the system settings file, "" for none
  bool AllowAllCalc = false;    // let the engine calculate case types not yet ratified
  std::string MakerWebAddress;  // the maker's web page (read only)
  std::string UpdateServer;     // scheme and host of the maker's update server (read only)
  std::string MailCommand;      // the command that opens a new mail in the user's mail program (read only)
  std::string SysInfoCommand;   // the system-information program and its arguments, "" for none (read only)

  // [PensionModel]
  std::string UpdateInfURL;            // the update description file (read only)
  std::string PensionDatabase;         // path, or connection text, of the pension data database
  std::string LastPensionDataVersion;  // pension data version seen at the last start
  Date NextOldDataWarnDate;            // when the old-data warning is next due
  std::string DataLinkClass;           // ProgID of the pension-data component (read only)

  // [Data]
  std::string Database;        // path of the claimant database
  std::string TestResults;     // path of the test-results database, "" for none (read only)
  int16_t Jurisdiction = 0;    // default jurisdiction of a case: 1 England/Wales, 2 Scotland
  int32_t LastEmployer = 0;    // default last employer: 1 British Coal, 2 Small Mine, 3 Contractor
  bool AllowDustEdit = false;  // read and checked, used nowhere

  // [Output]
  std::string HTMLFile;         // temporary HTML statement file
  bool AutoCalc = false;        // calculate automatically
  bool RTFTables = false;       // tables in the on-screen RTF statement
  int32_t OutputMode = 0;       // statement output mode
  bool Detail = false;          // detailed rather than summary statement
  bool Navigate = false;        // open a saved statement file with its associated program
  bool BCSSSArrayClip = false;  // read and checked, used nowhere
};

}  // namespace pc::app
