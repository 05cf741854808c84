/*
 * Supplies the constants and the connect function that make the general PCDataComponent work over
 * ODBC: the constructor hands kFlavour to the base class, and connect passes connection string,
 * user and password unchanged to openOdbc.
 */
#include "pensiondata/odbc/OdbcPCData.h"

#include "pensiondata/odbc/OdbcConnection.h"

namespace pc::pensiondata {
namespace {

std::unique_ptr<Connection> connect(const std::string& connection, const std::string& user,
                                    const std::string& password) {
  return openOdbc(connection, user, password);
}

const ComponentFlavour kFlavour{
    .library = "QVRPADO2",
    .label = "PCDataA",
    .versionPrefix = "ADO ",
    .setupStepText = false,
    .outputQueries = {"qOutputMPS", "qOutputBCSSS", "qOutputCMCPS"},
    .standingQueries = odbcStandingQueries,
    .connect = connect,
};

}  // namespace

OdbcPCData::OdbcPCData() : PCDataComponent(kFlavour) {}

}  // namespace pc::pensiondata
