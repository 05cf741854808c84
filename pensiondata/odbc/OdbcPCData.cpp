#include "pensiondata/odbc/OdbcPCData.h"

#include "pensiondata/odbc/OdbcConnection.h"

namespace pc::pensiondata {
namespace {

const ComponentFlavour kFlavour{
    .library = "QVRPADO2",
    .label = "PCDataA",
    .versionPrefix = "ADO ",
    .setupStepText = false,
    .outputQueries = {"qOutputMPS", "qOutputBCSSS", "qOutputCMCPS"},
    .standingQueries = odbcStandingQueries,
    .connect = openOdbc,
};

}  // namespace

OdbcPCData::OdbcPCData() : PCDataComponent(kFlavour) {}

}  // namespace pc::pensiondata
