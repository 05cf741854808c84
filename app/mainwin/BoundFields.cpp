#include "app/mainwin/BoundFields.h"

#include <array>

namespace pc::app {
namespace {

using K = ControlKind;

constexpr std::array kFields = std::to_array<BoundField>({
    // Claimant/Case Details
    {"dtpDOB", K::Date, 0, "elBase", "Date of birth:", "BIRTHDATE"},
    {"qcboSex", K::ListText, 0, "elBase", "Sex:", "SEX"},
    {"qcboJurisdiction", K::ListValue, 0, "elBase", "Jurisdiction:", "JURISDICTION"},
    {"bynCD", K::YesNo, 0, "elDeceased", "Miner deceased?:", "DECEASED"},
    {"dtpDOD", K::Date, 0, "elDeceased", "Date of death:", "DEATHDATE"},
    {"bynDC", K::YesNo, 0, "elDeceased", "Death due to COPD?:", "DEATHDUETOCOPD"},
    {"qcboLastEmployer", K::ListValue, 0, "elExtra", "Last coal mining employment:", "LASTEMPLOYER"},
    {"txtID", K::Text, 0, "elClaimant", "ID:", "CLAIMANT.ID", 0, true},
    {"txtReference", K::Text, 0, "elClaimant", "Solicitor's Reference:", "REF", 50},
    {"txtVORNAREF", K::Text, 0, "elClaimant", "VORNA Reference:", "VORNAREF", 50},
    {"txtTitle", K::Text, 0, "elClaimant", "Title:", "TITLE", 10},
    {"txtFirstname", K::Text, 0, "elClaimant", "First Name:", "FIRSTNAME", 50},
    {"txtMiddleNames", K::Text, 0, "elClaimant", "Middle Names:", "MIDDLENAMES", 50},
    {"txtSurname", K::Text, 0, "elClaimant", "Surname:", "SURNAME", 50},
    {"txtAddress1", K::Text, 0, "elClaimant", "Address:", "ADD1", 50},
    {"txtAddress2", K::Text, 0, "elClaimant", "", "ADD2", 50},
    {"txtAddress3", K::Text, 0, "elClaimant", "", "ADD3", 50},
    {"txtAddress4", K::Text, 0, "elClaimant", "", "ADD4", 50},
    {"txtCounty", K::Text, 0, "elClaimant", "County:", "COUNTY", 50},
    {"txtPostcode", K::Text, 0, "elClaimant", "Postcode:", "POSTCODE", 50},
    {"txtAddressee", K::Text, 0, "elClaimant", "Addressee:", "ADDRESSEE", 80},
    {"txtSalutation", K::Text, 0, "elClaimant", "Salutation:", "SALUTATION", 80},
    {"dtpDoC", K::Date, 0, "elClaimant", "Date of calculation:", "CALCBASEDATE"},
    // Read-only until the load makes it editable.
    {"txtQuantumPercent", K::Text, 0, "elClaimant", "Recoverable Quantum %:", "RECOVERABLEQUANTUM", 0, true},
    {"txtCalcDate", K::Text, 0, "elClaimant", "Date of Dust Calculation:", "CLAIMANT.CALCDATE", 0, true},
    {"txtEngineVersion", K::Text, 0, "elClaimant", "Dust Calc. Engine Version:", "CLAIMANT.ENGINEVERSION", 0, true},
    {"txtDustDataversion", K::Text, 0, "elClaimant", "Dust Data Version:", "DUSTDATAVERSION", 0, true},
    // Pension Data
    {"qcboMarried", K::ListValue, 1, "elMarried", "Was/is miner married?", "MARRIED"},
    {"qcboSpAlive", K::ListValue, 1, "elMarried", "Is the spouse alive?", "SPOUSEALIVE"},
    {"dtpSDOB", K::Date, 1, "elMarried", "Spouse's date of birth:", "SPOUSEBIRTHDATE"},
    {"dtpSDOD", K::Date, 1, "elMarried", "Spouse's date of death:", "SPOUSEDEATHDATE"},
    {"txtImpC", K::Text, 1, "elLE", "Reduction in life expectancy:  Due to COPD:", "IMPAIRCOPD"},
    {"txtImpO", K::Text, 1, "elLE", "Due to other conditions:", "IMPAIROTHER"},
    {"txtCoMorbid", K::Text, 1, "elLE", "Co-morbid %:", "COMORBIDPCT"},
    {"qcboOgden", K::ListText, 1, "elLE", "Ogden version at MAP:", "OGDENVER"},
    {"qcboLEAdj", K::ListText, 1, "elLE", "RS life expectancy adjustment", "LEADJ"},
    {"chkMPS", K::Tick, 1, "elMPS", "MPS Service", "MPSSERVICE"},
    {"dtpDOE", K::Date, 1, "elMPS", "Start:", "ENTERMPSDATE"},
    {"dtpADoL", K::Date, 1, "elMPS", "End:", "LEFTMPSDATE"},
    {"chkBCSSS", K::Tick, 1, "elBCSSS", "BCSSS Service", "BCSSSSERVICE"},
    {"dtpBCSSSDoE", K::Date, 1, "elBCSSS", "Start:", "ENTERBCSSSDATE"},
    {"dtpBCSSSDoL", K::Date, 1, "elBCSSS", "End:", "LEFTBCSSSDATE"},
    {"qcboBCSSSReason", K::ListText, 1, "elBCSSS", "Reason for leaving:", "BCSSSREASON"},
    {"chkCMCPS", K::Tick, 1, "elCMCPS", "CMCPS Service", "CMCPSSERVICE"},
    {"dtpDoECMC", K::Date, 1, "elCMCPS", "Start:", "ENTERCMCPSDATE"},
    {"dtpDoLCMCA", K::Date, 1, "elCMCPS", "End:", "LEFTCMCPSDATE"},
    {"dtpDoECE", K::Date, 1, "elCMCPS", "Date of entry to final period of employment with Contractor:", "DoECE"},
    {"dtpDoLCIA", K::Date, 1, "elSmallMine", "Date actually left Small Mine:", "DOLCIA"},
    {"qcboSmallMineERL", K::ListValue, 1, "elSmallMine", "Expected reason for leaving Small Mine:", "ERLCI"},
    {"dtpDoLCIE", K::Date, 1, "elSmallMine", "Expected date of leaving Small Mine:", "InputDOLCIE"},
    {"chkSerps", K::Tick, 1, "elSerps", "Outside Employment", "SERPSSERVICE"},
    {"dtpSerpsDoE", K::Date, 1, "elSerps", "Start:", "SERPSDOE"},
    {"dtpSerpsDoL", K::Date, 1, "elSerps", "End:", "SERPSDOL"},
    {"bynLCOPD", K::YesNo, 1, "elLeave", "Did miner leave mining due to COPD:", "LEFTDUETOCOPD"},
    {"dtpDoEL", K::Date, 1, "elLeave", "Date loss of earnings paid from:", "EARNINGSLOSSDATE"},
    {"qcboGrade", K::GradeList, 1, "elLeave", "Grade used for loss of earnings:", "GRADE"},
    {"chkLW", K::Tick, 1, "elLW", "COPD contributed to the miner moving to lighter work?", "LIGHTERWORK"},
    {"dtpLWD", K::Date, 1, "elLW", "Date of move:", "LIGHTERWORKDATE"},
    {"qcboGradeMLW", K::GradeList, 1, "elLW", "Grade after move:", "GRADEMLW"},
    {"bynStrike", K::YesNo, 1, "elStrike", "Did miner strike in 1984/85:", "STRIKE"},
    {"bynExpectedStrike", K::YesNo, 1, "elStrike",
     "If Miner left mining pre 1984/85 strike; would miner have participated in strike?:", "EXPECTEDSTRIKE"},
    {"chkStrikeDefault", K::Tick, 1, "elStrike", "Use default strike dates", "DEFAULTSTRIKE"},
    {"dtpSS", K::Date, 1, "elStrike", "Strike start:", "STRIKESTARTDATE"},
    {"dtpSE", K::Date, 1, "elStrike", "Strike end:", "STRIKEENDDATE"},
    {"chkOW", K::Tick, 1, "elOW", "Prevented from other work", "PREVENTEDFROMWORK"},
    {"chkOWStd", K::Tick, 1, "elOW", "Standard provisions", "OTHERWORKSTANDARD"},
    {"dtpOWS", K::Date, 1, "elOW", "Date would have started:", "OTHERWORKSTARTDATE"},
    {"dtpOWE", K::Date, 1, "elOW", "Date would have ended:", "OTHERWORKENDDATE"},
    {"qcboSP", K::ListText, 1, "elOW", "Proportion of other work period %:", "STDPERIODPCT"},
});

}  // namespace

std::span<const BoundField> boundFields() { return kFields; }

const BoundField* findBoundField(std::string_view control) {
  for (const auto& field : kFields)
    if (field.control == control) return &field;
  return nullptr;
}

}  // namespace pc::app
