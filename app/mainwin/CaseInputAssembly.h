#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/mainwin/BoundFields.h"
#include "common/core/Variant.h"
#include "engine/api/InputNames.h"

namespace pc {
class InputRecord;
}

namespace pc::app {

class FieldControls;
struct IniSettings;

// Copies what the main window shows for the current claimant into the
// engine's case input, field by field, with the window's conversions and
// defaults. A plain copy writes the case field the field table names for
// the control; the copies with logic of their own name their case fields
// here, from the engine's list.
//
// Each step writes its text into `stepText` before it works, so after a
// failure (a value the case input refuses, a text that is no number, a
// control that is missing) `stepText` names the step that failed; the error
// is passed on, the fields written before it keep their values and the rest
// keep the values Clear gave them.
class CaseInputAssembly {
 public:
  CaseInputAssembly(const FieldControls& fields, InputRecord& input, const IniSettings& settings,
                    std::string& stepText)
      : fields_(fields), input_(input), settings_(settings), stepText_(stepText) {}

  void run();

 private:
  // The steps in the order they run, each named after what it copies.
  void informationOnly();
  void lastEmployerAndJurisdiction();
  void minerAndLifeExpectancy();
  void schemeService();
  void contractorAndSmallMine();
  void gradeAndImpairments();
  void marriage();
  void death();
  void lighterWork();
  void otherWork();
  void strike();
  // The copies the field table makes for every case, each under its own step text.
  void plainCopies();

  // The strike dates: Null for the default dates, else the two pickers.
  void strikeDates();

  void step(std::string_view text) { stepText_ = text; }
  // A date copied from its picker, into the case field of its row, under its own step text.
  struct DateStep {
    std::string_view text;  // the step text
    Field picker;           // the window's date picker
  };
  void dates(std::initializer_list<DateStep> steps);
  // The plain copy of a control into the case field of its row.
  void copy(Field control);
  // The plain copy of a Yes/No box, when it is answered.
  void copyAnswer(Field control);
  void set(input::InputName field, const Variant& value);
  Variant get(input::InputName field) const;

  // What a control holds: a text box's or list's text, a tick, a date
  // picker's date or a Yes/No box's True/False (Null when empty), a list's number.
  std::string text(Field control) const;
  bool ticked(Field control) const;
  Variant value(Field control) const;
  int32_t boundId(Field control) const;

  const FieldControls& fields_;
  InputRecord& input_;
  const IniSettings& settings_;
  std::string& stepText_;  // the step in progress, in words
};

}  // namespace pc::app
