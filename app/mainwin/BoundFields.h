#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "engine/api/InputNames.h"

namespace pc::app {

// What a data control of the main window is, and so how its value meets its field.
enum class ControlKind {
  Text,       // a text box: the field's text, empty for Null
  Date,       // a date picker: a date or Null
  YesNo,      // a Yes/No box: True, False or Null
  ListValue,  // an auto-matching list bound by the number of its item
  ListText,   // an auto-matching list bound by the item's text
  GradeList,  // the sorted grade list, bound by text
  Tick,       // a check box: ticked is True; Null shows unticked
};

// The handle of each control of the field table, in table order: the 69
// data controls in their tab order within each group, then the two
// controls that sit among them unbound. Code names a control by its handle,
// never by its name.
enum class Field : uint8_t {
  // Claimant/Case Details
  dtpDOB, qcboSex, qcboJurisdiction, bynCD, dtpDOD, bynDC, qcboLastEmployer, txtID, txtReference, txtVORNAREF,
  txtTitle, txtFirstname, txtMiddleNames, txtSurname, txtAddress1, txtAddress2, txtAddress3, txtAddress4,
  txtCounty, txtPostcode, txtAddressee, txtSalutation, dtpDoC, txtQuantumPercent, txtCalcDate, txtEngineVersion,
  txtDustDataversion,
  // Pension Data
  qcboMarried, qcboSpAlive, dtpSDOB, dtpSDOD, txtImpC, txtImpO, txtCoMorbid, qcboOgden, qcboLEAdj, chkMPS, dtpDOE,
  dtpADoL, chkBCSSS, dtpBCSSSDoE, dtpBCSSSDoL, qcboBCSSSReason, chkCMCPS, dtpDoECMC, dtpDoLCMCA, dtpDoECE,
  dtpDoLCIA, qcboSmallMineERL, dtpDoLCIE, chkSerps, dtpSerpsDoE, dtpSerpsDoL, bynLCOPD, dtpDoEL, qcboGrade, chkLW,
  dtpLWD, qcboGradeMLW, bynStrike, bynExpectedStrike, chkStrikeDefault, dtpSS, dtpSE, chkOW, chkOWStd, dtpOWS,
  dtpOWE, qcboSP,
  // Unbound, placed after the row they follow
  chkDoEL, txtGrade,
};
// The data controls come first: the last of them ends their part of the list.
inline constexpr int kBoundFieldCount = static_cast<int>(Field::qcboSP) + 1;
inline constexpr int kFieldCount = static_cast<int>(Field::txtGrade) + 1;

// The handle of each group of fields, in the order the tabs show them.
enum class Panel : uint8_t {
  elBase, elDeceased, elExtra, elClaimant,  // Claimant/Case Details
  elMarried, elLE, elMPS, elBCSSS, elCMCPS, elSmallMine, elSerps, elLeave, elLW, elStrike, elOW, elOther,
};
inline constexpr int kPanelCount = static_cast<int>(Panel::elOther) + 1;

// A group of fields: its object name, tab and help page.
struct PanelRow {
  Panel handle;             // row n holds handle n
  std::string_view name;    // the group's object name
  int tab;                  // 0 claimant/case details, 1 pension data
  int32_t helpContext = 0;  // its help page; 0 for none
};

// A limit of a date check, as a date given today.
struct DateLimit {
  enum Kind : uint8_t { Fixed, Today, YearsBack } kind;  // a fixed date, today, or so many years before today
  int year = 0, month = 0, day = 0;  // Fixed
  int years = 0;                     // YearsBack: the same calendar date so many years ago
};

// A Yes/No question that must be answered before the focus leaves it.
struct AnswerCheck {
  std::string_view message;  // what the user is told when it is not
};
// The plausible range of a date; a date outside is questioned or refused.
struct DateCheck {
  std::string_view label;         // the error source of the check
  DateLimit early;                // the earliest plausible date
  std::string_view earlyMessage;  // after the date, when it is before `early`
  DateLimit late;                 // the latest plausible date
  std::string_view lateMessage;   // after the date, when it is after `late`
  bool refuseLate;               // a late date is refused outright rather than questioned
};
// A list's rules: an entry of its list, or empty where allowed.
struct ListCheck {
  bool allowEmpty;             // an empty text is allowed
  std::string_view prefix;     // the window's own answer to a text not in the list; "" leaves it to the list
  std::string_view title;      // that answer's title
  std::string_view notInList;  // the list's own message for such a text ("%T" the text); "" for its default
};
// A percentage or impairment: a number, at least 0 and for some at most 100.
struct NumberCheck {
  std::string_view notNumber;     // the message for a text that is no number
  std::string_view blankBecomes;  // what a blank text becomes; "" leaves it blank
  std::string_view aboveHundred;  // the message above 100; "" for no upper limit
  std::string_view negative;      // the message below 0
};
// The check a field takes before the focus leaves it; none for monostate.
using FieldCheck = std::variant<std::monostate, AnswerCheck, DateCheck, ListCheck, NumberCheck>;

// A new claimant's value of a control, written by Add with its changed flag.
struct OnAdd {
  enum Kind : uint8_t {
    None,          // no default: the control keeps what the new row shows, unflagged
    FlagOnly,      // keeps what the new row shows, flagged to be written
    Empty,         // Null
    Text,          // `text`
    Number,        // `number`
    Boolean,       // `number` != 0
    FirstItem,     // the list's first item
    LastEmployer,  // the settings' default last employer
    Jurisdiction,  // the settings' default jurisdiction
    Today,         // the clock's date
  } kind = None;
  int order = 0;          // place among the defaults, given in this order (a default's rule may change a later field)
  std::string_view text;  // Text
  int32_t number = 0;     // Number, Boolean
};

// One control of the main window's fields: how it is made, where it sits,
// what it shows and checks, what it says, what Add puts in it and what it
// gives the engine.
struct BoundField {
  Field handle;                // row n holds handle n
  std::string_view control;    // the control's object name
  ControlKind kind;            // what it is, and so its class
  int tab;                     // 0 claimant/case details, 1 pension data
  Panel panel;                 // the group that holds it
  std::string_view caption;    // the label beside it (a tick's own text); "" for none
  std::string_view field;      // its column in the claimant record set; "" for an unbound control
  int maxLength = 0;           // text boxes: most characters taken, 0 for no limit
  bool readOnly = false;       // shown only: grey, locked, out of the tab order (a click focuses it)
  FieldCheck check{};          // the check before the focus leaves it
  int32_t helpContext = 0;     // the help page F1 opens; 0 for that of its group
  std::string_view helpLine;   // its tool tip and help line; "" for none
  OnAdd onAdd{};               // its value in a new claimant
  input::InputName input{};    // the engine's case field a plain copy of its value fills; none where code decides
  std::string_view copyStep;   // the step text of a copy made for every case; "" where a case-input step makes it
  Field after = handle;        // an unbound control: the row it follows on screen

  // The pieces of a row beyond where and what it is, each set by name in the table.
  constexpr BoundField limit(int characters) const { auto r = *this; r.maxLength = characters; return r; }
  constexpr BoundField shownOnly() const { auto r = *this; r.readOnly = true; return r; }
  constexpr BoundField checked(FieldCheck c) const { auto r = *this; r.check = c; return r; }
  constexpr BoundField help(int32_t context, std::string_view line) const {
    auto r = *this; r.helpContext = context; r.helpLine = line; return r;
  }
  constexpr BoundField added(OnAdd value) const { auto r = *this; r.onAdd = value; return r; }
  // Its value goes as it is into that case field, where the case-input
  // steps say (they name the control by its handle).
  constexpr BoundField fills(input::InputName name) const { auto r = *this; r.input = name; return r; }
  // Its value goes as it is into that case field for every case, after the
  // steps, under its own step text: a field no step needs to know.
  constexpr BoundField copied(input::InputName name, std::string_view step) const {
    auto r = fills(name); r.copyStep = step; return r;
  }
  constexpr BoundField follows(Field row) const { auto r = *this; r.after = row; return r; }
  constexpr bool isBound() const { return !field.empty(); }
};

// The 69 data controls in their tab order within each group.
std::span<const BoundField> boundFields();
// Every row of the table: the data controls, then the unbound ones.
std::span<const BoundField> fieldTable();
// The row of a handle.
const BoundField& fieldRow(Field handle);
// The row of a control's object name; raises an error naming it when no row has that name.
const BoundField& fieldNamed(std::string_view control);

// The groups in the order the tabs show them.
std::span<const PanelRow> panelTable();
const PanelRow& panelRow(Panel handle);

}  // namespace pc::app
