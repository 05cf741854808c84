// The library of "QVRPData2.PCData".
#include "pensiondata/sqlite/SqlitePCData.h"

PC_COMPONENT_FACTORY(pcCreatePCData, pc::pensiondata::SqlitePCData)
