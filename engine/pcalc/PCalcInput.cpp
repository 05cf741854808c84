// PCalc: the case input record it hands out and keeps.
#include "engine/core/Trap.h"
#include "engine/input/clsInput.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/pcalc/PCalc.h"

namespace pc::engine {

// A new record carrying the current limits and lists of the model
// parameters; the engine keeps no reference to it.
std::shared_ptr<clsInput> PCalc::newDataInput() {
  std::string step;
  try {
    step = "Setting new Data Input object";
    auto input = std::make_shared<clsInput>();
    step = "Getting grade list";
    // Every grade name then stands between two NULs.
    input->setValidGrades(std::string(1, '\0') + GradeList());
    step = "Getting max/min dates";
    const clsModelParms& parms = modelParmRef();
    input->setMaxAge(parms.MAXAGE());
    input->setMinDoE(parms.MINDOE());
    input->setMaxBirthDate(parms.MAXBIRTHDATE());
    input->setMinBirthDate(parms.MINBIRTHDATE());
    input->setMaxEDoL(parms.MAXEDOL());
    input->setMaxSpouseAgeDiff(parms.MAXSPOUSEAGEDIFF());
    input->setMinBCSSSAge(parms.MINBCSSSAGE());
    input->setMinDeathAge(parms.MINDEATHAGE());
    input->setMinDeathDate(parms.MINDEATHDATE());
    input->setMinDoEB(parms.MINDOEB());
    input->setMinMPSAge(parms.MINMPSAGE());
    input->setMinSERPSAge(parms.MINSERPSAGE());
    input->setStatePensionAgeLimit(parms.STATEPENSIONAGE());
    input->setBCSSSGrade(parms.BCSSSGRADE());
    input->setBCSSSGrades(parms.BCSSSGRADES());
    input->setExpectStrikeText(parms.EXPECTSTRIKETEXT());
    input->setMinSpouseAge(parms.MINSPOUSEAGE());
    input->setMPSLive(parms.MPSLIVE());
    input->setMPSDeceased(parms.MPSDECEASED());
    input->setBCSSSLive(parms.BCSSSLIVE());
    input->setBCSSSDeceased(parms.BCSSSDECEASED());
    input->setSpouseDoDAssume(parms.SPOUSEDODASSUME());
    step = "Getting Last Employer values";
    input->setDefaultLastEmployer(parms.DEFAULTLASTEMPLOYER());
    step = "Getting Ogden list";
    input->setOgdenList(":" + parms.OGDENLIST() + ":");
    step = "Getting SP list";
    input->setSPList(":" + parms.SPLIST() + ":");
    step = "Returning data input object";
    return input;
  } catch (...) {
    passOn(source("GetNewDataInput"), step);
  }
}

std::shared_ptr<InputRecord> PCalc::GetNewDataInput() {
  try {
    requireBinding();
  } catch (...) {
    passOn(source("GetNewDataInput"), "Getting grade list");
  }
  return newDataInput();
}

clsInput& PCalc::input() {
  if (!dataInput_) dataInput_ = std::static_pointer_cast<clsInput>(GetNewDataInput());
  return *dataInput_;
}

std::shared_ptr<InputRecord> PCalc::DataInput() {
  input();
  return dataInput_;
}

// The record passed is not kept: the engine takes a fresh one of its own.
void PCalc::setDataInput(const std::shared_ptr<InputRecord>&) {
  try {
    dataInput_.reset();
    dataInput_ = std::static_pointer_cast<clsInput>(GetNewDataInput());
  } catch (...) {
    passOn(source("DataInput Set"));
  }
}

}  // namespace pc::engine
