// The library of "QVRPADO2.PCData".
#include "pensiondata/odbc/OdbcPCData.h"

PC_COMPONENT_FACTORY(pcCreatePCData, pc::pensiondata::OdbcPCData)
