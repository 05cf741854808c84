#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/statement/StatementSource.h"
#include "engine/api/PCalcInterface.h"

namespace pc::app {

// The statement of the case the engine calculated last, as the main window
// reads it: each call goes to the engine bound at that moment, so a rebound
// engine is picked up. Without an engine, or before the engine has set its
// statement up, a call raises 91.
class EngineStatementSource : public StatementSource {
 public:
  // `engine` gives the bound engine, or null.
  explicit EngineStatementSource(std::function<PCalcInterface*()> engine)
      : engine_(std::move(engine)) {}

  StatementWriter& OutputUtil() override;
  std::string ReturnAllOutput(bool detail, OutputModes mode) override;
  bool SaveOutputToFile(const std::string& file, bool detail, OutputModes mode) override;
  // The definition of the case's own scheme.
  std::vector<OutputLine> OutputDefinition(bool detail) override;
  std::string ClaimantName() override;
  void LoadOutputDefinition() override;

 private:
  PCalcInterface& engine() const;

  std::function<PCalcInterface*()> engine_;
  // The engine's writer handed out last: kept so the reference stays valid.
  std::shared_ptr<StatementWriter> writer_;
};

}  // namespace pc::app
