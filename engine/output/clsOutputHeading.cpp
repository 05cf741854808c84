// The heading, title lines, echo of the case, status texts and case flags.
#include <exception>
#include <string>
#include "engine/input/clsInput.h"
#include "engine/member/MemberScheme.h"
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

PC_OUTPUT_HEADING_VALUES(PC_OUTPUT_VALUE_DEFINITION)

std::string clsOutput::pageHeaderText() const {
  return "ZORIQ - Calculation of Pension Loss for " + Scheme() + " Member at " +
         asDate(engine().DoC());
}

// On a line of three columns the second cell stays empty.
RowFragment clsOutput::title1Cells(const clsInput& in) {
  return {{"Name: " + in.ClaimantName(), "", "Reference: " + in.SolicitorRef()}};
}

// The label carries its own separator from the information.
RowFragment clsOutput::title2Cells(const clsInput& in) {
  return {{in.ClaimantExtraLabel() + in.ClaimantExtra(), "", "VORNA Reference: " + in.VORNARef()}};
}

std::string clsOutput::claimantStatusText() const {
  const EngineView& e = engine();
  if (e.CA()) return e.PIP() ? "alive, pension in payment" : "alive, pension in deferment";
  return "died in " + std::to_string(util().YearOf(e.DoD())) +
         (e.DC() ? " - due to COPD" : " - not due to COPD");
}

// The spouse's text reads the miner's pension-in-payment flag.
std::string clsOutput::spouseStatusText() const {
  const EngineView& e = engine();
  if (!e.CM()) return "No spouse";
  if (e.LSC()) return e.PIP() ? "alive, spouse's pension in payment" : "alive, contingent pension";
  return "died in " + std::to_string(util().YearOf(e.SDoD()));
}

// The one value that traps errors: a release that cannot be worked out is
// told in words, while the engine's own not-found texts pass through.
std::string clsOutput::releaseText() const {
  const EngineView& e = engine();
  try {
    return e.Release();
  } catch (const std::exception&) {
    return "Unable to determine";
  }
}

// The contractor test comes first and wins over both memberships, in the
// order that picks the statement's definition.
std::string clsOutput::schemeText() const {
  const EngineView& e = engine();
  if (e.IsContractor()) return "CMCPS";
  if (e.MBCSSS()) return "BCSSS";
  if (e.MMPS()) return "MPS";
  return "No MPS/BCSSS/CMCPS Service";
}

}  // namespace pc::engine
