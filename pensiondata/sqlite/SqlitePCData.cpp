#include "pensiondata/sqlite/SqlitePCData.h"

#include "pensiondata/sqlite/SqliteConnection.h"

namespace pc::pensiondata {
namespace {

// SQLite has no passwords: the user and password reach only the connect
// options of the set-up step text, and that never shows the password.
std::unique_ptr<Connection> connect(const std::string& database, const std::string&,
                                    const std::string&) {
  return openSqliteFile(database);
}

const ComponentFlavour kFlavour{
    .library = "QVRPData2",
    .label = "PCData",
    .versionPrefix = "DAO ",
    .setupStepText = true,
    .outputQueries = {"qOUTPUTMPS", "qOUTPUTBCSSS", "qOUTPUTCMCPS"},
    .standingQueries = sqliteStandingQueries,
    .connect = connect,
};

}  // namespace

SqlitePCData::SqlitePCData() : PCDataComponent(kFlavour) {}

}  // namespace pc::pensiondata
