#pragma once
#include <memory>
#include <string>

#include "app/shell/modDataEntry.h"
#include "engine/api/PCalcInterface.h"

class QWidget;

namespace pc::controls {
class QCombo;
}

namespace pc::app {

// The main window's calculation engine: created and bound to the pension
// data the settings name, checked for a usable data version, with the old
// data warning when the data are out of date; and the lists of the window
// that come from it.
class EngineBinding {
 public:
  // The data version below which the program refuses the pension data.
  static constexpr int kMinimumDataVersion = 51;
  static constexpr const char* kEngineProgId = "QVRPCalc25.PCalc";

  // `owner` owns the warning window.
  EngineBinding(modDataEntry& state, QWidget* owner) : state_(state), owner_(owner) {}

  // Binds the engine. False when an update was downloaded and the user chose
  // to exit now; every failure is reported through the program's error
  // object and raised, its step text in the description.
  bool InitialiseModel();

  // The bound engine; null before a binding.
  PCalcInterface* objPCalc() const { return objPCalc_.get(); }
  // A model parameter by name.
  Variant ModelParm(std::string_view name) const;

  void LoadGrades(controls::QCombo& grade, controls::QCombo& gradeAfterMove);
  void LoadOgden(controls::QCombo& ogden);
  void LoadSP(controls::QCombo& standardPeriods);
  static void LoadLastEmployers(controls::QCombo& lastEmployer);

  // Lets the engine drop what it holds; the engine goes with this object.
  void ReleaseObjects();

 private:
  // Creates and binds the engine; the full version text of its pension data.
  std::string bind(std::string& step);
  // Shows the warning when the data are old and the user has not put it off; false after an update to exit for.
  bool warnOfOldData(const std::string& fullVersion);
  // The refused version an engine error 930 names, "" when it names none.
  static std::string refusedVersion(const std::string& description);

  modDataEntry& state_;
  QWidget* owner_;
  std::unique_ptr<PCalcInterface> objPCalc_;
};

}  // namespace pc::app
