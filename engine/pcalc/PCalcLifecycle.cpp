// PCalc: creation, binding to a data component, and release.
#include <utility>

#include "common/core/Checked.h"
#include "common/core/Error.h"
#include "common/core/Locale.h"
#include "common/core/ShowMode.h"
#include "engine/api/EngineErrors.h"
#include "engine/core/MPSGlobal.h"
#include "engine/core/Trap.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/errors/PCError.h"
#include "engine/input/clsInput.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/pcalc/PCalc.h"
#include "engine/pcalc/clsDataLink.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

// The ProgID of the older binding road; no component of this system has it.
constexpr const char* kLegacyDataProgId = "QVRPData.PCData";

// VERSION as the number it must be; text that is none is a type mismatch.
double versionNumber(const std::string& version) {
  const auto number = locale::parseNumber(version);
  if (!number) raiseError(err::TypeMismatch);
  return *number;
}

}  // namespace

std::string PCalc::source(std::string_view procedure) { return errorSource("PCalc", procedure); }

PCalc::PCalc() {
  try {
    createObjects();
  } catch (...) {
    passOn(source("Class_Initialize"));
  }
}

PCalc::~PCalc() { ReleaseObjects(); }

// The engine's error object exists once per thread and raises every error
// on to the caller; the utility object is the engine's own.
void PCalc::createObjects() {
  errorHandler().setShowMode(show::Raise);
  if (!penUtil_) penUtil_ = std::make_unique<clsPenUtil>();
}

// A binding starts by leaving the engine unbound until it has run to its
// end. The calculators of the previous binding let go of what they borrowed
// (the link and parameters about to be replaced) but keep their results, so
// nothing a caller can read is lost if the binding fails, and nothing can
// calculate with a mix of old and new objects.
void PCalc::beginBinding() {
  if (!penUtil_) createObjects();
  binding_ = Binding::Failed;
  // The value object reads the calculators about to be replaced: a
  // statement after a new binding sets up afresh.
  releaseOutput();
  forEachCalculator([](std::string_view, auto& calculator) {
    if (calculator) calculator->ReleaseObjects();
  });
}

void PCalc::setPCDataLink(std::shared_ptr<PCData> link) {
  std::string step;
  try {
    beginBinding();
    step = "Setting old mPCDL to Nothing";
    dataLink_.reset();
    step = "Setting old ModelParm to Nothing";
    modelParm_.reset();
    step = "Getting mPCDL to passed object";
    dataLink_ = std::move(link);
    step = "Getting new ModelParm class";
    modelParm_ = std::make_shared<clsModelParms>();
    step = "Getting ModelParm in mPCDL object";
    checkedRef(dataLink_.get()).setModelParm(modelParm_);
    step = "In initialise routine";
    DoInitialise();
  } catch (...) {
    passOn(source("PCDataLink Set"), step);
  }
}

std::shared_ptr<PCData> PCalc::PCDataLink() const {
  return trapped(source("PCDataLink Get"), [&] { return dataLink_; });
}

void PCalc::setPensionDatabase(const std::string& path) {
  std::string step;
  try {
    beginBinding();
    pensionDatabase_ = path;
    step = "Setting new data link broker class";
    auto broker = std::make_unique<clsDataLink>();
    step = "Setting new ModelParm class";
    modelParm_ = std::make_shared<clsModelParms>();
    step = "Getting PC Data Link";
    dataLink_ = broker->GetPCDataLink(pensionDatabase_, modelParm_, {}, {}, kLegacyDataProgId);
    broker.reset();
    step = "Initialising";
    DoInitialise();
  } catch (...) {
    passOn(source("PensionDatabase Let"), step);
  }
}

std::string PCalc::PensionDatabase() const { return pensionDatabase_; }

void PCalc::setDataEntryVersion(const std::string& version) { dataEntryVersion_ = version; }

// The end of every binding: the data must be recent enough, then a fresh
// input record, fresh calculators that know the engine, and the default
// strike period of these data.
void PCalc::DoInitialise() {
  std::string step;
  try {
    const std::string version = modelParmRef().VERSION();
    step = "Checking pension data version (which is " + version + ") exceeds minimum";
    if (versionNumber(version) < kMinimumDataVersion) errorHandler().Raise(errors::DataTooOld);

    step = "Setting old DataInput to Nothing";
    dataInput_ = newDataInput();
    step = "Getting new DataInput class";

    forEachCalculator([&](std::string_view name, auto& calculator) {
      step = "Setting old " + std::string(name) + " to Nothing";
      if (calculator) calculator->ReleaseObjects();
      calculator.reset();
    });
    forEachCalculator([&](std::string_view name, auto& calculator) {
      step = "Getting new " + std::string(name) + " class";
      calculator = std::make_shared<typename std::decay_t<decltype(calculator)>::element_type>();
    });
    forEachCalculator([&](std::string_view name, auto& calculator) {
      step = "Setting reference to PCalc in " + std::string(name);
      calculator->CalcObject(*this);
    });

    step = "Setting default strike dates";
    const clsModelParms& parms = modelParmRef();
    parms.DEF_STRIKE();
    setDefaultStrikePeriod(parms.DEF_STRIKESTART(), parms.DEF_STRIKEEND());
    binding_ = Binding::Bound;
  } catch (...) {
    passOn(source("DoInitialise"), step);
  }
}

void PCalc::requireBinding() const {
  switch (binding_) {
    case Binding::Bound:
      return;
    case Binding::Failed:
      raiseError(err::ObjectNotSet, {},
                 runtimeErrorText(err::ObjectNotSet) +
                     " - the engine's last binding to pension data failed; bind it again");
    case Binding::None:
      raiseError(err::ObjectNotSet, {},
                 runtimeErrorText(err::ObjectNotSet) +
                     " - the engine is not bound to pension data");
  }
}

void PCalc::ReleaseObjects() {
  releaseOutput();
  forEachCalculatorInReleaseOrder([](std::string_view, auto& calculator) {
    if (calculator) calculator->ReleaseObjects();
    calculator.reset();
  });
  dataInput_.reset();
  modelParm_.reset();
  penUtil_.reset();
  dataLink_.reset();
  indexTableCache_.clear();
  binding_ = Binding::None;
}

}  // namespace pc::engine
