#pragma once
#include <string>
#include <string_view>

#include "common/core/Variant.h"

class QWidget;

namespace pc {
class InputRecord;
}

namespace pc::app {

struct IniSettings;

// Copies what the main window shows for the current claimant into the
// engine's case input, field by field, with the window's conversions and
// defaults. The window's controls are found by their object names.
//
// Each step writes its text into `stepText` before it works, so after a
// failure (a value the case input refuses, a text that is no number, a
// control that is missing) `stepText` names the step that failed; the error
// is passed on, the fields written before it keep their values and the rest
// keep the values Clear gave them.
class CaseInputAssembly {
 public:
  CaseInputAssembly(const QWidget& window, InputRecord& input, const IniSettings& settings,
                    std::string& stepText)
      : window_(window), input_(input), settings_(settings), stepText_(stepText) {}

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

  // The strike dates: Null for the default dates, else the two pickers.
  void strikeDates();

  void step(std::string_view text) { stepText_ = text; }
  void set(std::string_view field, const Variant& value);
  Variant get(std::string_view field) const;

  // What the named control holds.
  QWidget& control(std::string_view name) const;
  std::string text(std::string_view name) const;
  bool ticked(std::string_view name) const;
  // A date picker's date or a Yes/No box's True/False; Null when empty.
  Variant value(std::string_view name) const;
  int32_t boundId(std::string_view name) const;

  const QWidget& window_;
  InputRecord& input_;
  const IniSettings& settings_;
  std::string& stepText_;  // the step in progress, in words
};

}  // namespace pc::app
