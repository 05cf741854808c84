/*
 * Forwards each statement request to the engine supplied at that moment, and checkedRef stops a
 * null engine or writer before it is used.
 */
#include "app/statement/EngineStatementSource.h"

#include "common/core/Checked.h"

namespace pc::app {

PCalcInterface& EngineStatementSource::engine() const { return checkedRef(engine_()); }

StatementWriter& EngineStatementSource::OutputUtil() {
  // Replacing the kept writer drops this object's hold on the previous one, so callers should
  // fetch the writer again rather than store the reference.
  writer_ = engine().OutputUtilWriter();
  return checkedRef(writer_.get());
}

std::string EngineStatementSource::ReturnAllOutput(bool detail, OutputModes mode) {
  return engine().ReturnAllOutput(detail, mode);
}

bool EngineStatementSource::SaveOutputToFile(const std::string& file, bool detail,
                                             OutputModes mode) {
  return engine().SaveOutputToFile(file, detail, mode);
}

std::vector<OutputLine> EngineStatementSource::OutputDefinition(bool detail) {
  // Fetched once, so the scheme and the definition come from the same engine.
  PCalcInterface& pcalc = engine();
  return pcalc.OutputDefinition(detail, static_cast<Scheme>(pcalc.getProperty("Scheme").toInt32()));
}

std::string EngineStatementSource::ClaimantName() {
  return checkedRef(engine().Output().get()).getProperty("ClaimantName").toString();
}

void EngineStatementSource::LoadOutputDefinition() { engine().LoadOutputDefinition(); }

}  // namespace pc::app
