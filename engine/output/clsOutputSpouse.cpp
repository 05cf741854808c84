// The spouse assumptions and the case flags.
#include <string>

#include "common/core/Checked.h"
#include "engine/member/MemberScheme.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"
#include "engine/util/RegionalFormat.h"

namespace pc::engine {

PC_OUTPUT_SPOUSE_VALUES(PC_OUTPUT_VALUE_DEFINITION)

std::string clsOutput::marriedAssumptionText(int32_t married) {
  switch (married) {
    case PC_MarriedYes: return "Known to be married";
    case PC_MarriedNo: return "Not married";
    case PC_MarriedChildren: return "Children on record so assuming married";
    case PC_MarriedUnknown: return "Marriage unknown so assuming married";
    // The default also takes any code without a case, so the text does not prove that the field
    // was left empty.
    default: return "Information not entered";
  }
}

// The model parameter is read only for a married miner whose spouse's
// death is assumed, so only that case can meet its absence.
std::string clsOutput::spouseDeathAssumptionText() const {
  const EngineView& e = engine();
  if (!e.CM()) return "Miner not married";
  // Reached only for a married miner; the answer for an unmarried one is given above whatever the
  // spouse's code says.
  switch (e.SpouseAlive()) {
    case PC_SpAliveYes: return "Spouse is alive";
    case PC_SpAliveNo: return "Known to be deceased";
    case PC_SpAliveAssume:
      return spouseDeathEstimated() ? "Assumed Date of Death calculated"
                                    : "Assumed Date of Death entered";
    // An unlisted code is told as alive, whereas the assumed-death case above needs its code set
    // explicitly.
    default: return "Spouse assumed to be alive";
  }
}

std::string clsOutput::expectedLeavingText(int32_t reason) {
  switch (reason) {
    case PC_SMERL_Age62: return "Age 62";
    case PC_SMERL_Closure: return "Closure";
    case PC_SMERL_Other: return "Other rebuttal";
    default: return "Information not entered";
  }
}

// An employer that was not entered counts as British Coal, so only a different employer given
// explicitly answers False.
bool clsOutput::isBritishCoal(int32_t lastEmployer) {
  return lastEmployer == PC_LastEmp_NotSet || lastEmployer == PC_LastEmp_BritishCoal;
}

bool clsOutput::spouseOutlivedMiner() const {
  const EngineView& e = engine();
  return e.CM() && e.SD() && !e.CA();
}

bool clsOutput::spouseDeathEstimated() const {
  // Asks the engine for the model parameters at each call and raises when there are none.
  return checkedRef(engine().ModelParm().get()).SPOUSEDODASSUME();
}

// All four are read, in this order, whatever the first ones answer.
bool clsOutput::spouseDeathWasEstimated() const {
  const EngineView& e = engine();
  const bool married = e.CM();
  const bool alive = e.CA();
  const bool assumed = e.SpouseAlive() == PC_SpAliveAssume;
  // Called outside the final condition on purpose: missing model parameters raise here even for an
  // unmarried miner, which spouseDeathAssumptionText avoids. Moving the call behind the && would
  // skip that error whenever an earlier test is False.
  const bool estimated = spouseDeathEstimated();
  return married && !alive && assumed && estimated;
}

}  // namespace pc::engine
