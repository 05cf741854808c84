/*
 * Creates the calculation engine, links it to the pension data and decides whether the program may
 * go on with those data. InitialiseModel runs bind, which refuses a version below the minimum, and
 * then warnOfOldData, which may show the warning and fetch an update. The step text is shared by
 * reference, so the one handler can report where a failure happened. ModelParm and the lists of
 * grades, Ogden tables and periods read from the bound engine, so they need bind to have created
 * it and end with ReleaseObjects.
 */
#include "app/mainwin/EngineBinding.h"

#include "app/db/AppErrors.h"
#include "app/mainwin/frmOldData.h"
#include "app/shell/CaseLists.h"
#include "app/shell/ProgramFiles.h"
#include "app/shell/WindowTrap.h"
#include "common/core/Error.h"
#include "common/core/Locale.h"
#include "common/core/Services.h"
#include "common/core/ShowMode.h"
#include "common/core/Text.h"
#include "controls/combo/QCombo.h"
#include "pensiondata/query/Secrets.h"

namespace pc::app {
namespace {

constexpr int32_t kEngineDataTooOld = 930;  // the engine's refusal of old pension data
// Built by count because a literal "\0" would convert to an empty string; the grade list needs a
// separator of one NUL character.
const std::string kNul(1, '\0');

// The whole number at the head of a full version text ("60(01 Dec 2026)" gives 60); 0 when there is none.
int foundVersion(const std::string& fullVersion) {
  // Without a parenthesis find gives npos and substr keeps the whole text, so "60" also yields 60.
  const std::string head(text::trim(fullVersion.substr(0, fullVersion.find('('))));
  try {
    const Variant number = head;
    return head.empty() ? 0 : static_cast<int>(number.toDouble());
  } catch (const Error&) {
    // A head that is no number counts as version 0, which is below the minimum, so such data are
    // refused.
    return 0;
  }
}

}  // namespace

bool EngineBinding::InitialiseModel() {
  std::string step;
  try {
    const std::string fullVersion = bind(step);
    step = "Checking to see if data is up to date";
    const bool goOn = warnOfOldData(fullVersion);
    // Stored only after warnOfOldData, which compares the new text with the previous one. Stored
    // earlier, the two would always match, and a put-off warning would stay hidden for newly
    // installed data too.
    state_.Settings.LastPensionDataVersion = fullVersion;
    return goOn;
  } catch (const Error& e) {
    // The engine can refuse the data before bind has read their version, so the number is taken
    // from the message. A message that names none leaves DataVersion as it was.
    if (e.number() == comErrorNumber(kEngineDataTooOld)) {
      if (const auto version = refusedVersion(e.description()); !version.empty()) state_.DataVersion = version;
    }
    reportTrapped(state_, {ErrorSource("InitialiseModel"), step, show::HandlerDefault});
    throw;
  }
}

// Each step text is set before its action, so on an exception it names the action that failed.
// Keep that order when adding a step.
std::string EngineBinding::bind(std::string& step) {
  step = "Creating pension loss calculation engine object";
  objPCalc_ = ComponentRegistry::instance().createAs<PCalcInterface>(kEngineProgId);
  objPCalc_->setDataEntryVersion(AppVersion());

  step = "Creating pension data link object";
  std::shared_ptr<PCData> objDataLink = ComponentRegistry::instance().createAs<PCData>(state_.Settings.DataLinkClass);

  // An ODBC connection text may carry a password: the step text shows it masked.
  step = "Setting Pension Loss engine object database to: " +
         pensiondata::maskConnectionString(state_.Settings.PensionDatabase);
  objDataLink->setPassword(state_.PensionPassword);
  objDataLink->setPensionDatabase(state_.Settings.PensionDatabase);

  step = "Passing pension data link object to calculator";
  objPCalc_->setPCDataLink(std::move(objDataLink));
  // The statement's writer, value object and definitions, loaded once here.
  objPCalc_->SetupOutput();

  const std::string fullVersion = objPCalc_->PensionDataVersion();
  // Set before the minimum is checked, so the version is on record even when the data are refused.
  state_.DataVersion = ModelParm("VERSION").toString();
  const int found = foundVersion(fullVersion);
  // Version 51 itself passes; 50 is refused.
  if (found < kMinimumDataVersion) {
    try {
      // Raised and caught on the spot: reportTrapped takes no error argument and is called while
      // one is being handled. The rethrow then takes the error on to InitialiseModel.
      raiseError(apperr::PensionDataTooOld, "InitialiseModel");
    } catch (const Error&) {
      reportTrapped(state_, {"InitialiseModel",
                             "Need version " + std::to_string(kMinimumDataVersion) + " and found version " +
                                 std::to_string(found),
                             show::HandlerDefault});
      throw;
    }
  }
  return fullVersion;
}

bool EngineBinding::warnOfOldData(const std::string& fullVersion) {
  const std::string warning = objPCalc_->getProperty("DataAgeWarning").toString();
  if (text::trim(warning).empty()) return true;
  const auto& settings = state_.Settings;
  // The warning is skipped only for the same data version and before the chosen date; on that date
  // it appears again.
  if (fullVersion == settings.LastPensionDataVersion && clock().today() < settings.NextOldDataWarnDate) return true;
  // Set before the window is built, since the window is given state_.
  state_.CanUpdate = state_.Parts.updates && state_.Parts.updates->CanWeUpdate();
  frmOldData window(state_, owner_);
  const bool updateRequested = window.ShowWarning("Warning: \n\n" + warning, ModelParm("SUPPORTDATAURL").toString());
  // Only a requested update that GetUpdates reports as true stops the start; declining it, or a
  // false result, goes on with the old data.
  if (updateRequested && state_.Parts.updates &&
      state_.Parts.updates->GetUpdates(ModelParm("VERSION").toString()))
    return false;
  return true;
}

std::string EngineBinding::refusedVersion(const std::string& description) {
  // The message names the minimum "(which is 51)" first; the refused
  // version is the one in the step "... (which is 45) exceeds minimum".
  const std::string lower = text::lower(description);
  const std::string opening = "(which is ", closing = ") exceeds minimum";
  const auto end = lower.find(closing);
  if (end == std::string::npos) return {};
  // Searching backwards from the closing words finds the nearest opening, so of "(which is 51)"
  // and "(which is 45) exceeds minimum" the result is 45. Positions found in the lowered text are
  // used to cut the original, which needs both to have the same length.
  const auto start = lower.rfind(opening, end);
  if (start == std::string::npos) return {};
  const auto from = start + opening.size();
  const std::string version(text::trim(description.substr(from, end - from)));
  if (version.empty() || !locale::parseNumber(version)) return {};
  return version;
}

Variant EngineBinding::ModelParm(std::string_view name) const {
  return objPCalc_->Object("ModelParm")->getProperty(name);
}

void EngineBinding::LoadGrades(controls::QCombo& grade, controls::QCombo& gradeAfterMove) {
  const std::string grades = objPCalc_->GradeListForUser();
  grade.FillFromString(grades, kNul, true);
  gradeAfterMove.FillFromString(grades, kNul, true);
}

void EngineBinding::LoadOgden(controls::QCombo& ogden) { ogden.FillFromString(ModelParm("OGDENLIST").toString(), ":", true); }

void EngineBinding::LoadSP(controls::QCombo& standardPeriods) {
  standardPeriods.FillFromString(ModelParm("SPLIST").toString(), ":", true);
}

// Needs no engine: the entries come from a fixed table and keep its order, with positions from 0.
void EngineBinding::LoadLastEmployers(controls::QCombo& lastEmployer) {
  int32_t index = 0;
  for (const CodedItem& entry : kLastEmployers) lastEmployer.AddItemExtended(entry.text, entry.code, index++);
}

// May be called again or before a binding, since a null engine is skipped. Afterwards objPCalc()
// is null.
void EngineBinding::ReleaseObjects() {
  if (objPCalc_) objPCalc_->ReleaseObjects();
  objPCalc_.reset();
}

}  // namespace pc::app
