/*
 * Fills the engine's case input from the window's controls in one pass: clear it, run the steps in
 * a fixed order, then make the copies that need no decision. Plain values go through `copy`, which
 * takes the case field from the control's table row, while converted or defaulted values go
 * straight to `set`. The order matters because later steps read back what earlier ones wrote: the
 * scheme and small mine branches depend on LastEmp, the spouse branch on Married and SpouseAlive.
 * A step that skips a field leaves it as `Clear` left it, so an early return is itself a result.
 */
#include "app/mainwin/CaseInputAssembly.h"

#include <QCheckBox>
#include <QLineEdit>
#include <array>

#include "app/mainwin/FieldControls.h"
#include "app/shell/Assemble.h"
#include "app/shell/IniSettings.h"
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

using F = Field;
namespace in = input;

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
// The match is exact, including case and spaces, so an entry reworded in the list without a change
// here would silently become code 0.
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

// Null is tested first, so an unanswered box counts as No.
bool isTrue(const Variant& value) { return !value.isNull() && value.toBool(); }

}  // namespace

void CaseInputAssembly::run() {
  step("Clearing data input");
  // Must come before every write: many branches below skip fields, and without this they would
  // keep the previous claimant's values.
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
  // The tick alone decides: when it is off the case gets Null, even if the picker still shows a
  // date.
  if (ticked(F::chkDoEL))
    copy(F::dtpDoEL);
  else
    set(in::DoEL, Variant::null());
  plainCopies();
}

void CaseInputAssembly::plainCopies() {
  for (const BoundField& row : fieldTable()) {
    // An empty step text marks a row whose copy, if it has one, is made by one of the steps.
    // Copying it here as well would undo their decisions, since this runs last.
    if (row.copyStep.empty()) continue;
    step(row.copyStep);
    copy(row.handle);
  }
}

void CaseInputAssembly::informationOnly() {
  step("Setting up information only data");
  const std::array name{Variant(text(F::txtTitle)), Variant(text(F::txtFirstname)),
                        Variant(text(F::txtMiddleNames)), Variant(text(F::txtSurname))};
  set(in::ClaimantName, Assemble(" ", name));
  set(in::ClaimantExtraLabel, "Claimant Address: ");
  const std::array address{Variant(text(F::txtAddress1)), Variant(text(F::txtAddress2)),
                           Variant(text(F::txtAddress3)), Variant(text(F::txtAddress4)),
                           Variant(text(F::txtCounty)),   Variant(text(F::txtPostcode))};
  set(in::ClaimantExtra, Assemble(", ", address));
  copy(F::txtReference);
  copy(F::txtVORNAREF);
}

void CaseInputAssembly::lastEmployerAndJurisdiction() {
  step("Setting up last employer");
  copy(F::qcboLastEmployer);
  step("Setting jurisdiction");
  auto& jurisdiction = fields_.list(F::qcboJurisdiction);
  // A negative index means no item is chosen, and the jurisdiction from the settings is used
  // instead. The item's data is what is stored, not its position or text.
  const int16_t chosen = jurisdiction.ListIndex();
  set(in::Jurisdiction, chosen >= 0 ? jurisdiction.ItemData(chosen) : int32_t{settings_.Jurisdiction});
}

void CaseInputAssembly::minerAndLifeExpectancy() {
  step("Setting comorbidity");
  const std::string coMorbid = text(F::txtCoMorbid);
  set(in::CoMorbidPct, coMorbid.empty() ? kNoCoMorbidity : number(coMorbid));
  step("Setting life expectancy adjustment");
  // An empty list writes nothing, so LEAdj stays as `Clear` left it.
  if (const std::string adjustment = text(F::qcboLEAdj); !adjustment.empty())
    set(in::LEAdj, Variant(adjustment).toInt16());
  step("Setting apportionment");
  // The percentage counts only together with a calculation date: "40" with an empty txtCalcDate is
  // not passed on.
  if (const std::string quantum = text(F::txtQuantumPercent); !quantum.empty() && !text(F::txtCalcDate).empty())
    set(in::RecoverableQuantum, number(quantum));
  step("Setting Ogden version");
  copy(F::qcboOgden);
  step("Setting miner's DoB");
  copy(F::dtpDOB);
  step("Setting miner's sex");
  set(in::CSex, text(F::qcboSex) == "Female" ? kSexFemale : kSexMale);
  step("Setting date of calculation");
  copy(F::dtpDoC);
}

void CaseInputAssembly::schemeService() {
  step("Setting MPS Service");
  // A contractor is never an MPS member, whatever the tick says.
  if (ticked(F::chkMPS) && get(in::LastEmp).toInt32() != PC_LastEmp_Contractor) {
    set(in::MMPS, true);
    dates({{"Setting date entered MPS", F::dtpDOE}, {"Setting date left MPS", F::dtpADoL}});
  } else {
    set(in::MMPS, false);
  }
  // Runs whether or not MPS is ticked, because it depends on the last employer alone.
  contractorAndSmallMine();
  step("Setting BCSSS Service");
  if (ticked(F::chkBCSSS)) {
    set(in::MBCSSS, true);
    dates({{"Setting date entered BCSSS", F::dtpBCSSSDoE}, {"Setting date left BCSSS", F::dtpBCSSSDoL}});
    step("Setting reason for leaving BCSSS");
    set(in::RfLBA, leaveReason(text(F::qcboBCSSSReason)));
  } else {
    set(in::MBCSSS, false);
  }
  step("Setting SERPS Service");
  if (ticked(F::chkSerps)) {
    set(in::MSERPS, true);
    dates({{"Setting date entered SERPS", F::dtpSerpsDoE}, {"Setting date left SERPS", F::dtpSerpsDoL}});
  } else {
    set(in::MSERPS, false);
  }
}

void CaseInputAssembly::contractorAndSmallMine() {
  // The two leaving-date pickers serve both the contractor and the Small Mine.
  if (get(in::LastEmp).toInt32() == PC_LastEmp_Contractor) {
    // The tick chooses which entry date is used: dtpDoECMC with its own leaving date, or dtpDoECE.
    // The two shared leaving dates after this are copied either way.
    if (ticked(F::chkCMCPS)) {
      set(in::MCMCPS, true);
      dates({{"Setting date entered CMCPS", F::dtpDoECMC}, {"Setting date left CMCPS", F::dtpDoLCMCA}});
    } else {
      set(in::MCMCPS, false);
      copy(F::dtpDoECE);
    }
    set(in::ERLCI, int32_t{PC_SMERL_Other});
    copy(F::dtpDoLCIA);
    copy(F::dtpDoLCIE);
  }
  step("Setting Small Mine details");
  // LastEmp holds one code, so this branch and the contractor one never both run, and the shared
  // pickers are copied at most once.
  if (get(in::LastEmp).toInt32() == PC_LastEmp_SmallMine) {
    copy(F::qcboSmallMineERL);
    copy(F::dtpDoLCIA);
    copy(F::dtpDoLCIE);
  }
}

void CaseInputAssembly::gradeAndImpairments() {
  step("Setting grade for loss of earnings");
  copy(F::qcboGrade);
  // An impairment box of blanks counts as empty.
  step("Setting reduction in life expectancy due to COPD");
  // The trimmed text serves only for the blank test: "   " gives 0, while "12" goes through
  // `number` and gives 12.
  const std::string copd = text(F::txtImpC);
  set(in::ImpC, text::trim(copd).empty() ? 0.0 : number(copd));
  step("Setting reduction in life expectancy due to other conditions");
  const std::string other = text(F::txtImpO);
  set(in::ImpO, text::trim(other).empty() ? 0.0 : number(other));
}

void CaseInputAssembly::marriage() {
  step("Setting marriage details");
  copy(F::qcboMarried);
  const int32_t married = get(in::Married).toInt32();
  // With no marriage, or none stated, the spouse's fields are left unwritten, whatever their
  // controls show.
  if (married == PC_MarriedNotSet || married == PC_MarriedNo) return;
  step("Setting spouse's date of birth");
  copy(F::dtpSDOB);
  copy(F::qcboSpAlive);
  // Anything but a clear Yes, including an unanswered status, takes the date of death; that date
  // may itself be Null.
  if (get(in::SpouseAlive).toInt32() != PC_SpAliveYes) {
    step("Setting spouse's date of death");
    copy(F::dtpSDOD);
  }
}

void CaseInputAssembly::death() {
  step("Setting deceased details");
  // No and unanswered both store False and stop here, so a date left in the death picker does not
  // reach the case.
  if (!isTrue(value(F::bynCD))) {
    set(in::CD, false);
    return;
  }
  set(in::CD, true);
  step("Setting date of death");
  copy(F::dtpDOD);
  step("Setting death due to COPD flag");
  copyAnswer(F::bynDC);
}

void CaseInputAssembly::lighterWork() {
  step("Setting up ligther work details");
  if (ticked(F::chkLW)) {
    set(in::LW, true);
    step("Setting date of move to lighter work");
    copy(F::dtpLWD);
    step("Setting grade after move to lighter work");
    copy(F::qcboGradeMLW);
  } else {
    set(in::LW, false);
  }
  step("Setting if miner left due to COPD");
  copyAnswer(F::bynLCOPD);
}

void CaseInputAssembly::otherWork() {
  step("Setting other work details");
  if (!ticked(F::chkOW)) {
    set(in::OW, false);
    set(in::SP, true);
    return;
  }
  set(in::OW, true);
  step("Setting other work standard period %");
  const std::string proportion = text(F::qcboSP);
  // Unlike `number`, this parse yields nothing for a bad text instead of raising: "45" gives 45,
  // while an empty box or "abc" gives 30.
  const auto parsed = locale::parseNumber(proportion);
  set(in::OEProp, parsed ? *parsed : kDefaultOtherWorkPct);
  step("Setting other work standard period details");
  // With the standard period ticked the two period dates are not copied, even if their pickers
  // hold some.
  if (ticked(F::chkOWStd)) {
    set(in::SP, true);
    return;
  }
  set(in::SP, false);
  dates({{"Setting other work period start date", F::dtpOWS}, {"Setting other work period end date", F::dtpOWE}});
}

void CaseInputAssembly::strike() {
  step("Setting strike details");
  // Unanswered differs from No: it writes nothing, whereas No stores False and sets both dates to
  // Null.
  if (const Variant struck = value(F::bynStrike); !struck.isNull()) {
    if (struck.toBool()) {
      set(in::Strike, true);
      strikeDates();
    } else {
      set(in::Strike, false);
      set(in::StrikeStart, Variant::null());
      set(in::StrikeEnd, Variant::null());
    }
  }
  // Must follow the block above, as both write the same two dates. With a past strike of No and an
  // expected one of Yes, Strike stays False but the Nulls are replaced by what `strikeDates`
  // writes.
  if (const Variant expected = value(F::bynExpectedStrike); !expected.isNull()) {
    if (expected.toBool()) {
      set(in::ForceNoExpectedStrike, false);
      strikeDates();
    } else {
      set(in::ForceNoExpectedStrike, true);
    }
  }
}

void CaseInputAssembly::strikeDates() {
  if (ticked(F::chkStrikeDefault)) {
    set(in::StrikeStart, Variant::null());
    set(in::StrikeEnd, Variant::null());
    return;
  }
  copy(F::dtpSS);
  copy(F::dtpSE);
}

void CaseInputAssembly::dates(std::initializer_list<DateStep> steps) {
  for (const DateStep& date : steps) {
    // Set before each copy, so a refused date is reported under its own step rather than the first
    // of the list.
    step(date.text);
    copy(date.picker);
  }
}

void CaseInputAssembly::copy(Field control) {
  const BoundField& row = fieldRow(control);
  // Catches a handle whose table row names no case field, before anything is written under an
  // empty name.
  if (row.input.empty())
    raiseError(err::ObjectNotSet, "SetupDataInput", "No case field for " + std::string(row.control));
  // The row's kind decides the form of the value: a ListValue gives its item's number, a ListText
  // or GradeList its text. Changing a row's kind therefore changes what the engine receives.
  switch (row.kind) {
    case ControlKind::Text:
    case ControlKind::ListText:
    case ControlKind::GradeList:
      set(row.input, text(control));
      break;
    case ControlKind::Date:
    case ControlKind::YesNo:
      set(row.input, value(control));
      break;
    case ControlKind::ListValue:
      set(row.input, boundId(control));
      break;
    case ControlKind::Tick:
      set(row.input, ticked(control));
      break;
  }
}

void CaseInputAssembly::copyAnswer(Field control) {
  // An unanswered box leaves the field as `Clear` left it, where `copy` alone would write Null
  // over it.
  if (!value(control).isNull()) copy(control);
}

void CaseInputAssembly::set(input::InputName field, const Variant& value) { input_.setProperty(field.text, value); }

Variant CaseInputAssembly::get(input::InputName field) const { return input_.getProperty(field.text); }

std::string CaseInputAssembly::text(Field control) const {
  // Every kind but Text is looked up as a list, so only text boxes and lists may be passed here.
  if (fieldRow(control).kind == ControlKind::Text) return fields_.edit(control).text().toStdString();
  return fields_.list(control).Text();
}

bool CaseInputAssembly::ticked(Field control) const { return fields_.tick(control).isChecked(); }

// For Yes/No boxes and date pickers only: any kind other than YesNo is looked up as a picker.
Variant CaseInputAssembly::value(Field control) const {
  const Variant held =
      fieldRow(control).kind == ControlKind::YesNo ? fields_.yesNo(control).Value() : fields_.date(control).Value();
  // A picker never assigned holds nothing: the case gets no date.
  return held.isEmpty() ? Variant::null() : held;
}

int32_t CaseInputAssembly::boundId(Field control) const { return fields_.list(control).BoundID(); }

}  // namespace pc::app
