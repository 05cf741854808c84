#pragma once
#include <cstdint>

namespace pc {

// Enumerations of the engine's interface, shared by the engine and its
// hosts. The underlying type is fixed, so any 32-bit value can be passed,
// as hosts do; the record and the calculators decide what an unlisted value
// means.

// Outcome of a case validation. There is no member 3.
enum ValidationResults : int32_t {
  PC_ValidationUnchecked = 0,
  PC_ValidationOkay = 1,
  PC_ValidationWarnings = 2,
  PC_ValidationErrors = 4
};

enum MarriedOptions : int32_t {
  PC_MarriedNotSet = 0,
  PC_MarriedYes = 1,
  PC_MarriedNo = 2,
  PC_MarriedChildren = 3,
  PC_MarriedUnknown = 4
};

enum SpouseAliveOptions : int32_t {
  PC_SpAliveNotSet = 0,
  PC_SpAliveYes = 1,
  PC_SpAliveNo = 2,
  PC_SpAliveAssume = 3
};

// Expected reason for leaving the coal industry.
enum ERLOptions : int32_t {
  PC_SMERL_NotSet = 0,
  PC_SMERL_Age62 = 1,
  PC_SMERL_Closure = 2,
  PC_SMERL_Other = 3,
  PC_SMERL_Age65 = 4
};

enum LastEmployerOptions : int32_t {
  PC_LastEmp_NotSet = 0,
  PC_LastEmp_BritishCoal = 1,
  PC_LastEmp_SmallMine = 2,
  PC_LastEmp_Contractor = 3
};

// Which case an MPS calculator values; CalcBCSSS is the MPS to BCSSS transfer.
enum CalcTypes : int32_t { CalcActual = 0, CalcExpected = 1, CalcBCSSS = 2 };
enum BCSSSCalcTypes : int32_t { CalcBCSSSActual = 0, CalcBCSSSExpected = 1 };
enum CMCPSCalcTypes : int32_t { CalcCMCPSActual = 0, CalcCMCPSExpected = 1 };

// SERPS: lost or actual pension, over standard or coal-industry (CI) service,
// and the five periods a SERPS calculator can value.
enum SERPSCalcTypes : int32_t { CalcSERPSActual = 0, CalcSERPSLost = 1 };
enum SERPSCalcModes : int32_t { CalcSERPSStd = 0, CalcSERPSCI = 1 };
enum SERPSModes : int32_t { Mode1 = 1, Mode2 = 2, Mode3 = 3, Mode4 = 4, Mode5 = 5 };

// What the statement writer produces: RTF in table rows, rows for the print
// preview, HTML, or RTF laid out with tab stops.
enum OutputModes : int32_t { OM_RTFBox = 0, OM_VSView = 1, OM_HTML = 2, OM_RTFTabs = 3 };
// Alignment of a statement column or of the page header.
enum HorAlign : int32_t { HA_Left = 0, HA_Centre = 1, HA_Right = 2, HA_Justified = 3 };
enum VertAlign : int32_t { VA_Top = 0, VA_Centre = 1, VA_Bottom = 2 };

}  // namespace pc
