// SERPS, CI SERPS and the state basic pension.
#include "engine/member/MemberScheme.h"
#include "engine/output/ReportGuards.h"
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

using report::anyFlag;

// A SERPS pension (lost or actual) ceased with a miner dead at the date of
// calculation, whose spouse was alive at his death. All four flags are read,
// in this order, before the answer.
bool spouseOutlivedSERPSMember(const EngineView& e) {
  const bool lostSERPS = e.SERPS();
  const bool actualSERPS = e.MSERPS();
  const bool aliveAtCalculation = e.CA();
  const bool spouseAliveAtDeath = e.LSD();
  return (lostSERPS || actualSERPS) && !aliveAtCalculation && spouseAliveAtDeath;
}

}  // namespace

PC_OUTPUT_STATE_PENSION_VALUES(PC_OUTPUT_VALUE_DEFINITION)

}  // namespace pc::engine
