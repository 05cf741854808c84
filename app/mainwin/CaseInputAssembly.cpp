#include "app/mainwin/CaseInputAssembly.h"

#include <QCheckBox>
#include <QLineEdit>
#include <array>

#include "app/shell/Assemble.h"
#include "app/shell/IniSettings.h"
#include "common/qt/QtText.h"
#include "common/core/Error.h"
#include "common/core/Locale.h"
#include "common/core/Text.h"
#include "controls/combo/QCombo.h"
#include "controls/datepick/DatePick.h"
#include "controls/yesno/BoolYN.h"
#include "engine/api/EngineEnums.h"
#include "engine/api/InputRecord.h"

namespace pc::app {
namespace {

// The engine's codes for the miner's sex.
constexpr int32_t kSexMale = -1, kSexFemale = 0;
// Standard-period percentage when the box holds no number.
constexpr double kDefaultOtherWorkPct = 30.0;
// Co-morbidity when the box is empty: none of the loss is put down to other illness.
constexpr double kNoCoMorbidity = 100.0;

// Reasons for leaving BCSSS by their text in the list; any other text is 0.
struct LeaveReasonCode {
  std::string_view text;
  int32_t code;
};
constexpr std::array kLeaveReasons = std::to_array<LeaveReasonCode>({
    {"Voluntary", 1},
    {"Redundancy", 2},
    {"Incapacity Retirement", 3},
    {"Death", 4},
});

int32_t leaveReason(std::string_view text) {
  for (const auto& reason : kLeaveReasons)
    if (reason.text == text) return reason.code;
  return 0;
}

double number(const std::string& text) { return Variant(text).toDouble(); }

bool isTrue(const Variant& value) { return !value.isNull() && value.toBool(); }

}  // namespace

void CaseInputAssembly::run() {
  step("Clearing data input");
  input_.Clear();
  input_.setALLOWALLCALC(settings_.AllowAllCalc);
  informationOnly();
  lastEmployerAndJurisdiction();
  minerAndLifeExpectancy();
  schemeService();
  gradeAndImpairments();
  marriage();
  death();
  lighterWork();
  otherWork();
  strike();
  step("Setting date of earnings loss");
  set("DoEL", ticked("chkDoEL") ? value("dtpDoEL") : Variant::null());
}

void CaseInputAssembly::informationOnly() {
  step("Setting up information only data");
  const std::array name{Variant(text("txtTitle")), Variant(text("txtFirstname")), Variant(text("txtMiddleNames")),
                        Variant(text("txtSurname"))};
  set("ClaimantName", Assemble(" ", name));
  set("ClaimantExtraLabel", "Claimant Address: ");
  const std::array address{Variant(text("txtAddress1")), Variant(text("txtAddress2")), Variant(text("txtAddress3")),
                           Variant(text("txtAddress4")), Variant(text("txtCounty")),   Variant(text("txtPostcode"))};
  set("ClaimantExtra", Assemble(", ", address));
  set("SolicitorRef", text("txtReference"));
  set("VORNARef", text("txtVORNAREF"));
}

void CaseInputAssembly::lastEmployerAndJurisdiction() {
  step("Setting up last employer");
  set("LastEmp", boundId("qcboLastEmployer"));
  step("Setting jurisdiction");
  auto& jurisdiction = static_cast<controls::QCombo&>(control("qcboJurisdiction"));
  const int16_t chosen = jurisdiction.ListIndex();
  set("Jurisdiction", chosen >= 0 ? jurisdiction.ItemData(chosen) : int32_t{settings_.Jurisdiction});
}

void CaseInputAssembly::minerAndLifeExpectancy() {
  step("Setting comorbidity");
  const std::string coMorbid = text("txtCoMorbid");
  set("CoMorbidPct", coMorbid.empty() ? kNoCoMorbidity : number(coMorbid));
  step("Setting life expectancy adjustment");
  if (const std::string adjustment = text("qcboLEAdj"); !adjustment.empty())
    set("LEAdj", Variant(adjustment).toInt16());
  step("Setting apportionment");
  if (const std::string quantum = text("txtQuantumPercent"); !quantum.empty() && !text("txtCalcDate").empty())
    set("RecoverableQuantum", number(quantum));
  step("Setting Ogden version");
  set("OgdenVersion", text("qcboOgden"));
  step("Setting miner's DoB");
  set("DoB", value("dtpDOB"));
  step("Setting miner's sex");
  set("CSex", text("qcboSex") == "Female" ? kSexFemale : kSexMale);
  step("Setting date of calculation");
  set("DoC", value("dtpDoC"));
}

void CaseInputAssembly::schemeService() {
  step("Setting MPS Service");
  // A contractor is never an MPS member, whatever the tick says.
  if (ticked("chkMPS") && get("LastEmp").toInt32() != PC_LastEmp_Contractor) {
    set("MMPS", true);
    dates({{"Setting date entered MPS", "DoEM", "dtpDOE"}, {"Setting date left MPS", "DoLMA", "dtpADoL"}});
  } else {
    set("MMPS", false);
  }
  contractorAndSmallMine();
  step("Setting BCSSS Service");
  if (ticked("chkBCSSS")) {
    set("MBCSSS", true);
    dates({{"Setting date entered BCSSS", "DoEB", "dtpBCSSSDoE"},
           {"Setting date left BCSSS", "DoLBA", "dtpBCSSSDoL"}});
    step("Setting reason for leaving BCSSS");
    set("RfLBA", leaveReason(text("qcboBCSSSReason")));
  } else {
    set("MBCSSS", false);
  }
  step("Setting SERPS Service");
  if (ticked("chkSerps")) {
    set("MSERPS", true);
    dates({{"Setting date entered SERPS", "DoES", "dtpSerpsDoE"},
           {"Setting date left SERPS", "DoLSA", "dtpSerpsDoL"}});
  } else {
    set("MSERPS", false);
  }
}

void CaseInputAssembly::contractorAndSmallMine() {
  // The two leaving-date pickers serve both the contractor and the Small Mine.
  if (get("LastEmp").toInt32() == PC_LastEmp_Contractor) {
    if (ticked("chkCMCPS")) {
      set("MCMCPS", true);
      dates({{"Setting date entered CMCPS", "DoECMC", "dtpDoECMC"},
             {"Setting date left CMCPS", "DoLCMCA", "dtpDoLCMCA"}});
    } else {
      set("MCMCPS", false);
      set("DoECE", value("dtpDoECE"));
    }
    set("ERLCI", int32_t{PC_SMERL_Other});
    set("DoLCIA", value("dtpDoLCIA"));
    set("InputDoLCIE", value("dtpDoLCIE"));
  }
  step("Setting Small Mine details");
  if (get("LastEmp").toInt32() == PC_LastEmp_SmallMine) {
    set("ERLCI", boundId("qcboSmallMineERL"));
    set("DoLCIA", value("dtpDoLCIA"));
    set("InputDoLCIE", value("dtpDoLCIE"));
  }
}

void CaseInputAssembly::gradeAndImpairments() {
  step("Setting grade for loss of earnings");
  set("Grade", text("qcboGrade"));
  // An impairment box of blanks counts as empty.
  step("Setting reduction in life expectancy due to COPD");
  const std::string copd = text("txtImpC");
  set("ImpC", text::trim(copd).empty() ? 0.0 : number(copd));
  step("Setting reduction in life expectancy due to other conditions");
  const std::string other = text("txtImpO");
  set("ImpO", text::trim(other).empty() ? 0.0 : number(other));
}

void CaseInputAssembly::marriage() {
  step("Setting marriage details");
  set("Married", boundId("qcboMarried"));
  const int32_t married = get("Married").toInt32();
  if (married == PC_MarriedNotSet || married == PC_MarriedNo) return;
  step("Setting spouse's date of birth");
  set("SpDoB", value("dtpSDOB"));
  set("SpouseAlive", boundId("qcboSpAlive"));
  if (get("SpouseAlive").toInt32() != PC_SpAliveYes) {
    step("Setting spouse's date of death");
    set("SDoD", value("dtpSDOD"));
  }
}

void CaseInputAssembly::death() {
  step("Setting deceased details");
  if (!isTrue(value("bynCD"))) {
    set("CD", false);
    return;
  }
  set("CD", true);
  step("Setting date of death");
  set("DoD", value("dtpDOD"));
  step("Setting death due to COPD flag");
  if (const Variant dueToCopd = value("bynDC"); !dueToCopd.isNull()) set("DC", dueToCopd);
}

void CaseInputAssembly::lighterWork() {
  step("Setting up ligther work details");
  if (ticked("chkLW")) {
    set("LW", true);
    step("Setting date of move to lighter work");
    set("DoMLW", value("dtpLWD"));
    step("Setting grade after move to lighter work");
    set("GradeMLW", text("qcboGradeMLW"));
  } else {
    set("LW", false);
  }
  step("Setting if miner left due to COPD");
  if (const Variant left = value("bynLCOPD"); !left.isNull()) set("LC", left);
}

void CaseInputAssembly::otherWork() {
  step("Setting other work details");
  if (!ticked("chkOW")) {
    set("OW", false);
    set("SP", true);
    return;
  }
  set("OW", true);
  step("Setting other work standard period %");
  const std::string proportion = text("qcboSP");
  const auto parsed = locale::parseNumber(proportion);
  set("OEProp", parsed ? *parsed : kDefaultOtherWorkPct);
  step("Setting other work standard period details");
  if (ticked("chkOWStd")) {
    set("SP", true);
    return;
  }
  set("SP", false);
  dates({{"Setting other work period start date", "NSEDoJOE", "dtpOWS"},
         {"Setting other work period end date", "NSEDoLOE", "dtpOWE"}});
}

void CaseInputAssembly::strike() {
  step("Setting strike details");
  if (const Variant struck = value("bynStrike"); !struck.isNull()) {
    if (struck.toBool()) {
      set("Strike", true);
      strikeDates();
    } else {
      set("Strike", false);
      set("StrikeStart", Variant::null());
      set("StrikeEnd", Variant::null());
    }
  }
  if (const Variant expected = value("bynExpectedStrike"); !expected.isNull()) {
    if (expected.toBool()) {
      set("ForceNoExpectedStrike", false);
      strikeDates();
    } else {
      set("ForceNoExpectedStrike", true);
    }
  }
}

void CaseInputAssembly::strikeDates() {
  const bool useDefault = ticked("chkStrikeDefault");
  set("StrikeStart", useDefault ? Variant::null() : value("dtpSS"));
  set("StrikeEnd", useDefault ? Variant::null() : value("dtpSE"));
}

void CaseInputAssembly::dates(std::initializer_list<DateStep> steps) {
  for (const DateStep& date : steps) {
    step(date.text);
    set(date.field, value(date.picker));
  }
}

void CaseInputAssembly::set(std::string_view field, const Variant& value) { input_.setProperty(field, value); }

Variant CaseInputAssembly::get(std::string_view field) const { return input_.getProperty(field); }

QWidget& CaseInputAssembly::control(std::string_view name) const {
  auto* found = window_.findChild<QWidget*>(toQString(name));
  if (!found) raiseError(err::ObjectNotSet, "SetupDataInput", "No control " + std::string(name));
  return *found;
}

std::string CaseInputAssembly::text(std::string_view name) const {
  QWidget& widget = control(name);
  if (auto* box = qobject_cast<QLineEdit*>(&widget)) return box->text().toStdString();
  if (auto* combo = qobject_cast<controls::QCombo*>(&widget)) return combo->Text();
  raiseError(err::TypeMismatch, "SetupDataInput", "No text in " + std::string(name));
}

bool CaseInputAssembly::ticked(std::string_view name) const {
  auto* box = qobject_cast<QCheckBox*>(&control(name));
  if (!box) raiseError(err::TypeMismatch, "SetupDataInput", "No tick in " + std::string(name));
  return box->isChecked();
}

Variant CaseInputAssembly::value(std::string_view name) const {
  QWidget& widget = control(name);
  Variant held;
  if (auto* picker = qobject_cast<controls::DatePick*>(&widget))
    held = picker->Value();
  else if (auto* yesNo = qobject_cast<controls::BoolYN*>(&widget))
    held = yesNo->Value();
  else
    raiseError(err::TypeMismatch, "SetupDataInput", "No value in " + std::string(name));
  // A picker never assigned holds nothing: the case gets no date.
  return held.isEmpty() ? Variant::null() : held;
}

int32_t CaseInputAssembly::boundId(std::string_view name) const {
  auto* combo = qobject_cast<controls::QCombo*>(&control(name));
  if (!combo) raiseError(err::TypeMismatch, "SetupDataInput", "No list " + std::string(name));
  return combo->BoundID();
}

}  // namespace pc::app
