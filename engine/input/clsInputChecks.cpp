// The members of the record whose writes check the value by a rule of
// their own: the list checks, the range checks, the guarded override and
// the retired married flag.
#include "common/core/Error.h"
#include "common/core/Text.h"
#include "engine/api/EngineErrors.h"
#include "engine/core/Trap.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/input/clsInput.h"

namespace pc::engine {
namespace {

constexpr std::string_view kSource = "clsInput";
constexpr char kGradeDelimiter = '\0';
constexpr char kOgdenDelimiter = ':';

// Whether `value` stands in `list` between two delimiters, without regard
// to case. Grade lists hold NULs, so the texts are handled with their sizes.
// A value holding the delimiter is never one name: without this, "4:5"
// would pass as an Ogden version by spanning two entries.
bool listed(const std::string& value, std::string_view list, char delimiter) {
  if (value.find(delimiter) != std::string::npos) return false;
  std::string needle;
  needle += delimiter;
  needle += value;
  needle += delimiter;
  return text::lower(list).find(text::lower(needle)) != std::string::npos;
}

}  // namespace

std::string clsInput::OgdenVersion() const { return OgdenVersion_; }

void clsInput::setOgdenVersion(std::string value) {
  OgdenVersion_ = std::string(text::trim(value));
  const std::string& stored = OgdenVersion_;
  if (OgdenList().empty() || stored.empty() || listed(stored, OgdenList(), kOgdenDelimiter)) return;
  OgdenVersion_.clear();
  errorHandler().Raise(errors::InvalidOgdenVersion);
}

std::string clsInput::Grade() const { return Grade_; }

void clsInput::setGrade(std::string value) {
  try {
    Grade_ = std::string(text::trim(value));
    // Only a value empty as passed skips the list: blanks alone are looked
    // up as an empty name and fail.
    if (ValidGrades().empty() || value.empty() || listed(Grade_, ValidGrades(), kGradeDelimiter))
      return;
    Grade_.clear();
    errorHandler().Raise(errors::InvalidGrade);
  } catch (...) {
    errorHandler().Raise(0, errorSource(kSource, "Grade Let"));
  }
}

std::string clsInput::GradeMLW() const { return GradeMLW_.given ? GradeMLW_.value : std::string(); }

void clsInput::setGradeMLW(std::string value) {
  try {
    GradeMLW_.given = false;
    GradeMLW_.value = std::string(text::trim(value));
    const std::string& stored = GradeMLW_.value;
    if (ValidGrades().empty() || stored.empty() || listed(stored, ValidGrades(), kGradeDelimiter)) {
      GradeMLW_.given = true;
      return;
    }
    GradeMLW_.value.clear();
    errorHandler().Raise(errors::InvalidGrade);
  } catch (...) {
    errorHandler().Raise(0, errorSource(kSource, "GradeMLW Let"));
  }
}

int16_t clsInput::LEAdj() const { return LEAdj_; }

void clsInput::setLEAdj(int16_t value) {
  try {
    if (value >= -1 && value <= 1) {
      LEAdj_ = value;
      return;
    }
    LEAdj_ = 0;
    errorHandler().Raise(errors::InvalidLifeExpectancyAdjustment);
  } catch (...) {
    errorHandler().Raise(0, errorSource(kSource, "LEAdj Let"));
  }
}

LastEmployerOptions clsInput::LastEmp() const { return LastEmp_; }

void clsInput::setLastEmp(LastEmployerOptions value) {
  LastEmp_ = value;
  if (value >= PC_LastEmp_NotSet && value <= PC_LastEmp_Contractor) return;
  LastEmp_ = PC_LastEmp_NotSet;
  errorHandler().Raise(errors::InvalidLastEmployer);
}

bool clsInput::WarningOverride() const { return WarningOverride_; }

void clsInput::setWarningOverride(bool value) {
  if (ValidationResult() != PC_ValidationWarnings)
    raiseError(errors::OutOfOrder, "WarningOverride",
               "Warnings can oly be overridden if validation returned warnings only");
  WarningOverride_ = value;
}

bool clsInput::CM() const {
  try {
    errorHandler().Raise(errors::MarriedSuperseded);
  } catch (...) {
    errorHandler().Raise(0, errorSource(kSource, "CM Get"));
  }
  return false;
}

void clsInput::setCM(bool) {
  try {
    errorHandler().Raise(errors::MarriedSuperseded);
  } catch (...) {
    errorHandler().Raise(0, errorSource(kSource, "CM Let"));
  }
}

}  // namespace pc::engine
