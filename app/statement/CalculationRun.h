#pragma once
#include <functional>
#include <string>

#include "app/shell/modDataEntry.h"
#include "engine/api/PCalcInterface.h"

namespace pc::app {

// The road of one calculation in the main window: reset the engine, fill
// the case input, validate it (with boxes and questions unless silent),
// calculate, and store the loss totals.
class CalculationRun {
 public:
  // The window's parts the calculation uses.
  struct Parts {
    modDataEntry& state;
    // The window's step in progress, which error messages quote.
    std::string& stepText;
    // The bound engine; read when a calculation starts.
    std::function<PCalcInterface*()> engine;
    // The navigator stands on a record.
    std::function<bool()> hasCurrentRecord;
    // Fills the engine's case input from the window; a step that fails is
    // reported there and leaves the later fields cleared.
    std::function<void()> setupDataInput;
    // Empties the statement box and the preview.
    std::function<void()> clearCalcResults;
    // Stores the totals of the calculation just made (raises on failure).
    std::function<void()> saveCalcResults;
  };

  // The decision whether to go on, in the answers of a Yes/No box.
  static constexpr int kContinue = 6;
  static constexpr int kStop = 7;

  explicit CalculationRun(Parts parts) : parts_(std::move(parts)) {}

  // True when the case was calculated and its totals stored. Silent: no
  // validation box and no question (the error box still shows).
  bool DoCalculation(bool silent);

  int ContinueAnswer() const { return continueAnswer_; }
  const std::string& StepText() const { return parts_.stepText; }

 private:
  void validateInput(PCalcInterface& engine, bool silent);
  void validateEngine(PCalcInterface& engine, bool silent);
  // The first error trap: the error box with the offer of detail.
  void reportEngineError(PCalcInterface* engine);

  Parts parts_;
  int continueAnswer_ = kStop;
};

}  // namespace pc::app
