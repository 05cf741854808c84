// The field table: every control of the main window's fields, one row each.
// The only place a field control's name is written.
#include "app/mainwin/BoundFields.h"

#include <array>
#include <string>

#include "common/core/Error.h"

namespace pc::app {
namespace {

using K = ControlKind;
using F = Field;
using P = Panel;
namespace in = input;

// Rows stand in the order of the Panel enum, because panelRow and row use the handle as an index.
// The table must stay above row, which reads a panel's tab from it while kFields is built at
// compile time. elExtra and elClaimant give no last number, so that member keeps its default. The
// array takes its length from the rows listed, so a row left out makes it shorter instead of
// leaving a blank entry, and the size check below can see it.
constexpr std::array kPanels = std::to_array<PanelRow>({
    {P::elBase, "elBase", 0, 2059},
    {P::elDeceased, "elDeceased", 0, 2055},
    {P::elExtra, "elExtra", 0},
    {P::elClaimant, "elClaimant", 0},
    {P::elMarried, "elMarried", 1, 2051},
    {P::elLE, "elLE", 1, 2047},
    {P::elMPS, "elMPS", 1, 2043},
    {P::elBCSSS, "elBCSSS", 1, 2038},
    {P::elCMCPS, "elCMCPS", 1, 2214},
    {P::elSmallMine, "elSmallMine", 1, 2204},
    {P::elSerps, "elSerps", 1, 2034},
    {P::elLeave, "elLeave", 1, 2029},
    {P::elLW, "elLW", 1, 2025},
    {P::elStrike, "elStrike", 1, 2020},
    {P::elOW, "elOW", 1, 2013},
    {P::elOther, "elOther", 1, 2011},
});
// Compares the number of rows only. That each row sits at its own handle is checked further down,
// by rowsInHandleOrder.
static_assert(kPanels.size() == kPanelCount);

// A row's where and what; the rest is added by name.
constexpr BoundField row(F handle, std::string_view control, K kind, P panel, std::string_view caption,
                         std::string_view column) {
  // The empty braces give the members defined values, so a part that a row does not set, such as a
  // check or an Add default, holds its default. The constant table could not be built from
  // uninitialised members.
  BoundField r{};
  r.handle = handle;
  r.control = control;
  r.kind = kind;
  // The tab comes from the panel's row and is not given per field, so moving a panel to another
  // tab takes its fields along. For txtImpC the panel is elLE, whose row says 1, so the field gets
  // tab 1.
  r.tab = kPanels[static_cast<size_t>(panel)].tab;
  r.panel = panel;
  r.caption = caption;
  r.field = column;
  // Starts as the row's own handle, which differs from row to row and so cannot come from a
  // default in the type. The zero value would name dtpDOB, the first field. chkDoEL and txtGrade
  // go on to call follows with the handle of another field.
  r.after = handle;
  return r;
}

// Date limits.
constexpr DateLimit kYear1850{DateLimit::Fixed, 1850, 1, 1};
// Late limit for dates that may still lie in the future; the expected leaving date of the Small
// Mine and both dates of other work take it through ahead.
constexpr DateLimit kEnd2050{DateLimit::Fixed, 2050, 12, 31};
// Only the kind is stored, not a date. The constant is fixed when the program is built, so the
// current day has to be found when the limit is applied.
constexpr DateLimit kToday{DateLimit::Today};
// The three date parts stay zero, because a limit counted back from today has none; the count is
// the fifth value. In 2024 it puts the limit in 2004.
constexpr DateLimit kTwentyYearsBack{DateLimit::YearsBack, 0, 0, 0, 20};
// Serves as an early limit, unlike the twenty years above: dtpDoC pairs it with kToday, so its
// window is the last ten years.
constexpr DateLimit kTenYearsBack{DateLimit::YearsBack, 0, 0, 0, 10};

// Date messages, after the date shown.
constexpr std::string_view kEarlyDoB = " seems a very early DoB - are you sure";
// The leading space keeps the text apart from the date in front of it; the other texts of this
// group need theirs for the same reason.
constexpr std::string_view kLateDoB = " seems a very late DoB - are you sure";
constexpr std::string_view kEarlyDoD = " seems a very early DoD - are you sure";
// This text refuses where the birth texts ask. death pairs it with true as the last value of its
// check, and past does the same with kFutureDate. Keep text and flag in step when a check is
// changed.
constexpr std::string_view kFutureDoD = " is in the future - you cannot predict a date of death";
constexpr std::string_view kEarlyDate = " seems a very early date - are you sure";
constexpr std::string_view kFutureDate = " is in the future - you cannot predict this date";
constexpr std::string_view kLateDate = " seems a very late date - are you sure";

// The checks most dates take: a date of birth, of death, a past date, a date that may lie ahead.
constexpr DateCheck birth(std::string_view label) {
  // The order is label, early limit with its text, late limit with its text, then the flag, which
  // is false because the late text only asks. The miner and the spouse share this check. In 2024 a
  // birth in 1840 lies before the early limit, one in 1950 between the two, and one in 2010 after
  // the late limit.
  return {label, kYear1850, kEarlyDoB, kTwentyYearsBack, kLateDoB, false};
}
// The late limit is today and its text refuses, hence true. The text for the early limit is still
// a question, so the flag does not describe both ends.
constexpr DateCheck death(std::string_view label) { return {label, kYear1850, kEarlyDoD, kToday, kFutureDoD, true}; }
// For events that must already have happened, such as joining or leaving a pension scheme. Only
// the label varies, so a changed limit reaches every date that uses this check.
constexpr DateCheck past(std::string_view label) { return {label, kYear1850, kEarlyDate, kToday, kFutureDate, true}; }
// Differs from past at the late end only: a date next year is outside the limits of past but
// inside these, up to the end of 2050, and beyond that the text asks instead of refusing.
constexpr DateCheck ahead(std::string_view label) { return {label, kYear1850, kEarlyDate, kEnd2050, kLateDate, false}; }

// The texts of the lists' not-in-list answers.
constexpr std::string_view kNotAnOption = "%T is not one of the available options";
// Shared by txtImpC and txtImpO. The 0 it recommends is also the second string of both their
// number checks and their text on Add, so these have to change together.
constexpr std::string_view kImpairmentNotNumber =
    "The impairment must be a valid number (decimals allowed) - use 0 for no impairment";

// Defaults on Add, each with its place in the order they are given.
namespace add {
// The order numbers run from 1 (txtReference) to 63 (dtpDoC) with no gap or repeat. No assertion
// covers them, so a new default needs its number fitted in by hand. They do not follow the table:
// txtCoMorbid has 19, between the jurisdiction and bynCD, though its row stands much further down.
constexpr OnAdd empty(int order) { return {OnAdd::Empty, order, {}, 0}; }
// Carries no value, like empty, but under a kind of its own. BoundControl keeps the two acts apart
// as well: set puts in a value and marks it, setChanged marks the value already shown.
constexpr OnAdd flagOnly(int order) { return {OnAdd::FlagOnly, order, {}, 0}; }
// Figures are given as text too, because the fields that use this hold text: txtCoMorbid gets
// "100" and qcboOgden gets "4". Only a view is kept, so the argument must last as long as the
// table, as a string literal does.
constexpr OnAdd text(int order, std::string_view value) { return {OnAdd::Text, order, value, 0}; }
// Used for ListValue fields, which are set by an id and not by the text in the list. number(23, 0)
// for qcboMarried means id 0, not an empty field.
constexpr OnAdd number(int order, int32_t value) { return {OnAdd::Number, order, {}, value}; }
// Shares the number's place, as 1 or 0, so the kind must be read before the value. boolean(20,
// false) and number(23, 0) both hold 0 there and differ in kind and order alone.
constexpr OnAdd boolean(int order, bool value) { return {OnAdd::Boolean, order, {}, value ? 1 : 0}; }
// For defaults that cannot be written down as constants: the first item of a list, the
// jurisdiction, the last employer and today's date. The kind names the source, and the value has
// to be found when the record is added.
constexpr OnAdd of(int order, OnAdd::Kind kind) { return {kind, order, {}, 0}; }
}  // namespace add

// A new field's row goes at the place its handle has in the Field enum, since fieldRow uses the
// handle as an index. Rows with a column come first and those without one last, because
// boundFields hands out the front of the table as a block. A chained call left out leaves that
// part at its default: txtID, for one, has no Add default. The order of the rows is not that of
// the Add defaults; dtpDOB is first here but fifteenth there.
constexpr std::array kFields = std::to_array<BoundField>({
    // Claimant/Case Details
    row(F::dtpDOB, "dtpDOB", K::Date, P::elBase, "Date of birth:", "BIRTHDATE")
        .checked(birth("Date of Birth"))
        .help(2061, "Miner's date of birth (required)")
        .added(add::empty(15))
        .fills(in::DoB),
    row(F::qcboSex, "qcboSex", K::ListText, P::elBase, "Sex:", "SEX")
        .checked(ListCheck{false, "You must choose the miner's sex from the options in the list - ", "Miner's sex",
                           "%T is not in the list - you must choose from the list"})
        .help(2062, "Miner's sex (required)")
        .added(add::of(16, OnAdd::FirstItem)),
    row(F::qcboJurisdiction, "qcboJurisdiction", K::ListValue, P::elBase, "Jurisdiction:", "JURISDICTION")
        .checked(ListCheck{false, "You must choose the jurisdiction from the options in the list - ",
                           "Case jurisdiction", "%T is not in the one of the available jurisdictions"})
        .help(2063, "Choose the Jurisdiction for this claim")
        .added(add::of(18, OnAdd::Jurisdiction)),
    row(F::bynCD, "bynCD", K::YesNo, P::elDeceased, "Miner deceased?:", "DECEASED")
        .checked(AnswerCheck{"You must indicate whether or not the miner is deceased"})
        .help(2058, "Indicate if the miner is deceased")
        .added(add::boolean(20, false)),
    row(F::dtpDOD, "dtpDOD", K::Date, P::elDeceased, "Date of death:", "DEATHDATE")
        .checked(death("Date of Death"))
        .help(2057, "For a deceased miner you must enter their date of death")
        .added(add::flagOnly(21))
        .fills(in::DoD),
    row(F::bynDC, "bynDC", K::YesNo, P::elDeceased, "Death due to COPD?:", "DEATHDUETOCOPD")
        .checked(AnswerCheck{"You must indicate whether or not the miner died due to COPD"})
        .help(2056, "Indicate if the miner's death was due to COPD - get this from MAP Form or if Bereavement Award "
                    "paid")
        .added(add::flagOnly(22))
        .fills(in::DC),
    row(F::qcboLastEmployer, "qcboLastEmployer", K::ListValue, P::elExtra, "Last coal mining employment:",
        "LASTEMPLOYER")
        .checked(ListCheck{false, "", "", "%T is not in the one of the available last employers"})
        .help(2203, "Choose the last coal mining employer for this claim")
        .added(add::of(17, OnAdd::LastEmployer))
        .fills(in::LastEmp),
    row(F::txtID, "txtID", K::Text, P::elClaimant, "ID:", "CLAIMANT.ID")
        .shownOnly()
        .help(2080, "Unique ID for this record - set automatically"),
    row(F::txtReference, "txtReference", K::Text, P::elClaimant, "Solicitor's Reference:", "REF")
        .limit(50)
        .help(2079, "The solicitor's reference for this case")
        .added(add::empty(1))
        .fills(in::SolicitorRef),
    row(F::txtVORNAREF, "txtVORNAREF", K::Text, P::elClaimant, "VORNA Reference:", "VORNAREF")
        .limit(50)
        .help(2081, "VORNA's reference for this case")
        .added(add::empty(2))
        .fills(in::VORNARef),
    row(F::txtTitle, "txtTitle", K::Text, P::elClaimant, "Title:", "TITLE")
        .limit(10)
        .help(2075, "The claimant's title (Mr, Mrs etc)")
        .added(add::empty(6)),
    row(F::txtFirstname, "txtFirstname", K::Text, P::elClaimant, "First Name:", "FIRSTNAME")
        .limit(50)
        .help(2077, "The claimant's first name")
        .added(add::empty(4)),
    row(F::txtMiddleNames, "txtMiddleNames", K::Text, P::elClaimant, "Middle Names:", "MIDDLENAMES")
        .limit(50)
        .help(2076, "The claimant's middle names")
        .added(add::empty(5)),
    row(F::txtSurname, "txtSurname", K::Text, P::elClaimant, "Surname:", "SURNAME")
        .limit(50)
        .help(2078, "The claimant's surname")
        .added(add::empty(3)),
    row(F::txtAddress1, "txtAddress1", K::Text, P::elClaimant, "Address:", "ADD1")
        .limit(50)
        .help(2074, "First line of claimant's address")
        .added(add::empty(7)),
    row(F::txtAddress2, "txtAddress2", K::Text, P::elClaimant, "", "ADD2")
        .limit(50)
        .help(2073, "Second line of claimant's address")
        .added(add::empty(8)),
    row(F::txtAddress3, "txtAddress3", K::Text, P::elClaimant, "", "ADD3")
        .limit(50)
        .help(2072, "Third line of claimant's address")
        .added(add::empty(9)),
    row(F::txtAddress4, "txtAddress4", K::Text, P::elClaimant, "", "ADD4")
        .limit(50)
        .help(2071, "Fourth line of claimant's address")
        .added(add::empty(10)),
    row(F::txtCounty, "txtCounty", K::Text, P::elClaimant, "County:", "COUNTY")
        .limit(50)
        .help(2070, "County of claimant's address")
        .added(add::empty(11)),
    row(F::txtPostcode, "txtPostcode", K::Text, P::elClaimant, "Postcode:", "POSTCODE")
        .limit(50)
        .help(2069, "Postcode of claimant's address")
        .added(add::empty(12)),
    row(F::txtAddressee, "txtAddressee", K::Text, P::elClaimant, "Addressee:", "ADDRESSEE")
        .limit(80)
        .help(2068, "How letters would be addressed to the claimant - e.g. Mr J Bloggs"),
    row(F::txtSalutation, "txtSalutation", K::Text, P::elClaimant, "Salutation:", "SALUTATION")
        .limit(80)
        .help(2067, "Text to go after \"Dear\" in a letter - e.g. Mr Bloggs"),
    row(F::dtpDoC, "dtpDoC", K::Date, P::elClaimant, "Date of calculation:", "CALCBASEDATE")
        .checked(DateCheck{"Date of calculation", kTenYearsBack,
                           " seems a very early date of calculation - are you sure", kToday,
                           " is a future date of calculation - are you sure", false})
        .help(2012, "This is the date that the calculation is based on - to compare results with firgures from "
                    "VORNA you should use the same date they have used")
        .added(add::of(63, OnAdd::Today))
        .fills(in::DoC),
    // Read-only until the load makes it editable.
    row(F::txtQuantumPercent, "txtQuantumPercent", K::Text, P::elClaimant, "Recoverable Quantum %:",
        "RECOVERABLEQUANTUM")
        .shownOnly()
        .checked(NumberCheck{"The Quantum Percent % must be a valid number (decimals allowed)", "",
                             "The Quantum Percent % must be 100 or less", "The Quantum Percent % must be positive"})
        .help(2066, "The amount of quantum that can be claimed based on the dust apportionment model"),
    row(F::txtCalcDate, "txtCalcDate", K::Text, P::elClaimant, "Date of Dust Calculation:", "CLAIMANT.CALCDATE")
        .shownOnly()
        .help(2082, "The date the dust apportionment calculation was done"),
    row(F::txtEngineVersion, "txtEngineVersion", K::Text, P::elClaimant, "Dust Calc. Engine Version:",
        "CLAIMANT.ENGINEVERSION")
        .shownOnly()
        .help(2083, "The version of the dust model calculator used to calculate dust apportionment")
        .added(add::empty(13)),
    row(F::txtDustDataversion, "txtDustDataversion", K::Text, P::elClaimant, "Dust Data Version:", "DUSTDATAVERSION")
        .shownOnly()
        .help(2084, "The version of the dust model data used to calculate dust apportionment")
        .added(add::empty(14)),

    // Pension Data
    row(F::qcboMarried, "qcboMarried", K::ListValue, P::elMarried, "Was/is miner married?", "MARRIED")
        .checked(ListCheck{false, "", "", kNotAnOption})
        .help(2052, "Choose whether or not the miner was or is married")
        .added(add::number(23, 0))
        .fills(in::Married),
    row(F::qcboSpAlive, "qcboSpAlive", K::ListValue, P::elMarried, "Is the spouse alive?", "SPOUSEALIVE")
        .checked(ListCheck{true, "", "", kNotAnOption})
        .help(2200, "Choose whether or not the miner's spouse is still alive")
        .added(add::number(24, 0))
        .fills(in::SpouseAlive),
    row(F::dtpSDOB, "dtpSDOB", K::Date, P::elMarried, "Spouse's date of birth:", "SPOUSEBIRTHDATE")
        .checked(birth("Spouse's Date of Birth"))
        .help(2053, "What was the spouse's date of birth - defaults to 3 years younger than male miner if not given")
        .added(add::flagOnly(25))
        .fills(in::SpDoB),
    row(F::dtpSDOD, "dtpSDOD", K::Date, P::elMarried, "Spouse's date of death:", "SPOUSEDEATHDATE")
        .checked(death("Spouse's Date of Death"))
        .help(2054, "If the spouse is deceased enter the spouse's date of death if known")
        .added(add::flagOnly(26))
        .fills(in::SDoD),
    row(F::txtImpC, "txtImpC", K::Text, P::elLE, "Reduction in life expectancy:  Due to COPD:", "IMPAIRCOPD")
        .checked(NumberCheck{kImpairmentNotNumber, "0", "", "The impairment value must be positive"})
        .help(2049, "Reduction in life expectancy due to COPD - from MAP Form")
        .added(add::text(27, "0")),
    row(F::txtImpO, "txtImpO", K::Text, P::elLE, "Due to other conditions:", "IMPAIROTHER")
        .checked(NumberCheck{kImpairmentNotNumber, "0", "", "The impairment value must be positive"})
        .help(2048, "Reduction in life expectancy due to other conditions - from MAP Form")
        .added(add::text(28, "0")),
    row(F::txtCoMorbid, "txtCoMorbid", K::Text, P::elLE, "Co-morbid %:", "COMORBIDPCT")
        .checked(NumberCheck{"The comorbid % must be a valid number (decimals allowed) - use 100 for no comorbidity",
                             "100", "The comorbid % must be 100 or less", "The comorbid % must be positive"})
        .help(2060, "The amount of co-morbidity (use 100 if all due to COPD)")
        .added(add::text(19, "100")),
    row(F::qcboOgden, "qcboOgden", K::ListText, P::elLE, "Ogden version at MAP:", "OGDENVER")
        .checked(ListCheck{false, "You must choose the Ogden version from the options in the list - ",
                           "Ogden version", ""})
        .help(2050, "This is the version of Ogden life expectancy tables that were used when arriving at the "
                    "reduction in life expectancy figures")
        .added(add::text(29, "4"))
        .fills(in::OgdenVersion),
    row(F::qcboLEAdj, "qcboLEAdj", K::ListText, P::elLE, "RS life expectancy adjustment", "LEADJ")
        .checked(ListCheck{true, "You must choose one of the life expectancy adjustment options in the list - ",
                           "Life Expectancy Adjustment", "You can only choose between 0,1 and -1"})
        .help(2202, "The life expectancy adjustment for smoking made by the respiratory specialist")
        .added(add::text(30, "0")),
    row(F::chkMPS, "chkMPS", K::Tick, P::elMPS, "MPS Service", "MPSSERVICE")
        .help(2044, "Tick if the miner had any service in the MPS pension scheme")
        .added(add::boolean(31, true)),
    row(F::dtpDOE, "dtpDOE", K::Date, P::elMPS, "Start:", "ENTERMPSDATE")
        .checked(past("Date of entry to MPS"))
        .help(2045, "Date joined MPS - from Pension records")
        .added(add::empty(32))
        .fills(in::DoEM),
    row(F::dtpADoL, "dtpADoL", K::Date, P::elMPS, "End:", "LEFTMPSDATE")
        .checked(past("Date of leaving MPS"))
        .help(2046, "Date left MPS - from pension records")
        .added(add::empty(33))
        .fills(in::DoLMA),
    row(F::chkBCSSS, "chkBCSSS", K::Tick, P::elBCSSS, "BCSSS Service", "BCSSSSERVICE")
        .help(2039, "Tick if the miner had any service in the BCSSS pension scheme")
        .added(add::boolean(41, false)),
    row(F::dtpBCSSSDoE, "dtpBCSSSDoE", K::Date, P::elBCSSS, "Start:", "ENTERBCSSSDATE")
        .checked(past("Date of entry to BCSSS"))
        .help(2040, "Date BCSSS pension service started - from pension records")
        .added(add::empty(42))
        .fills(in::DoEB),
    row(F::dtpBCSSSDoL, "dtpBCSSSDoL", K::Date, P::elBCSSS, "End:", "LEFTBCSSSDATE")
        .checked(past("Date of leaving BCSSS"))
        .help(2041, "Date BCSSS pension service ended - from pension records")
        .added(add::empty(43))
        .fills(in::DoLBA),
    row(F::qcboBCSSSReason, "qcboBCSSSReason", K::ListText, P::elBCSSS, "Reason for leaving:", "BCSSSREASON")
        .checked(ListCheck{true, "You must choose the reason for leaving BCSSS from the options in the list - ",
                           "Reason for leaving", ""})
        .help(2042, "The miner's reason for leaving coal mining (needed for BCSSS calculations)")
        .added(add::empty(44)),
    row(F::chkCMCPS, "chkCMCPS", K::Tick, P::elCMCPS, "CMCPS Service", "CMCPSSERVICE")
        .help(2208, "Tick if the miner had any service in the CMCPS pension scheme")
        .added(add::boolean(37, true)),
    row(F::dtpDoECMC, "dtpDoECMC", K::Date, P::elCMCPS, "Start:", "ENTERCMCPSDATE")
        .checked(past("Date of entry to CMCPS"))
        .help(2209, "Date joined CMCPS - from Pension records")
        .added(add::empty(38))
        .fills(in::DoECMC),
    row(F::dtpDoLCMCA, "dtpDoLCMCA", K::Date, P::elCMCPS, "End:", "LEFTCMCPSDATE")
        .checked(past("Date of leaving CMCPS"))
        .help(2210, "Date left CMCPS - from pension records")
        .added(add::empty(39))
        .fills(in::DoLCMCA),
    row(F::dtpDoECE, "dtpDoECE", K::Date, P::elCMCPS, "Date of entry to final period of employment with Contractor:",
        "DoECE")
        .checked(past("Date of entry to final period with Contractor"))
        .help(2211, "Date of entry to last period of employment with a contractor")
        .added(add::empty(40))
        .fills(in::DoECE),
    row(F::dtpDoLCIA, "dtpDoLCIA", K::Date, P::elSmallMine, "Date actually left Small Mine:", "DOLCIA")
        .checked(past("Actual Date of leaving Coal Industry"))
        .help(2207, "Date actually left Small Mine - from Pension/Employment records")
        .added(add::empty(34))
        .fills(in::DoLCIA),
    row(F::qcboSmallMineERL, "qcboSmallMineERL", K::ListValue, P::elSmallMine,
        "Expected reason for leaving Small Mine:", "ERLCI")
        .checked(ListCheck{true, "", "", "%T is not in the one of the available expected reasons for leaving"})
        .help(2205, "Reason the miner would have left the small mine - normally age 62")
        .added(add::number(36, 0))
        .fills(in::ERLCI),
    row(F::dtpDoLCIE, "dtpDoLCIE", K::Date, P::elSmallMine, "Expected date of leaving Small Mine:", "InputDOLCIE")
        .checked(ahead("Expected Date of leaving Coal Industry"))
        .help(2206, "If the miner was expected to have left the Small Mine for any reason other than reaching age "
                    "62 then you must give the date they would have been expected to leave - either the date the "
                    "small mine closed or another date supported by evidence")
        .added(add::empty(35))
        .fills(in::InputDoLCIE),
    row(F::chkSerps, "chkSerps", K::Tick, P::elSerps, "Outside Employment", "SERPSSERVICE")
        .help(2035, "Tick if the miner did any actual outside employment")
        .added(add::boolean(45, false)),
    row(F::dtpSerpsDoE, "dtpSerpsDoE", K::Date, P::elSerps, "Start:", "SERPSDOE")
        .checked(past("Date of entry to SERPS"))
        .help(2036, "Date SERPS pension service started - from Pension records")
        .added(add::empty(46))
        .fills(in::DoES),
    row(F::dtpSerpsDoL, "dtpSerpsDoL", K::Date, P::elSerps, "End:", "SERPSDOL")
        .checked(past("Date of leaving SERPS"))
        .help(2037, "Date SERPS pension service ended - from Pension records")
        .added(add::empty(47))
        .fills(in::DoLSA),
    row(F::bynLCOPD, "bynLCOPD", K::YesNo, P::elLeave, "Did miner leave mining due to COPD:", "LEFTDUETOCOPD")
        .checked(AnswerCheck{"You must indicate whether or not the miner left due to COPD"})
        .help(2030, "Did the miner leave coal mining because of COPD")
        .fills(in::LC),
    row(F::dtpDoEL, "dtpDoEL", K::Date, P::elLeave, "Date loss of earnings paid from:", "EARNINGSLOSSDATE")
        .checked(past("Date of earnings loss"))
        .help(2033, "Date earnings loss commences - from Schedule 10 calculation")
        .added(add::flagOnly(50))
        .fills(in::DoEL),
    row(F::qcboGrade, "qcboGrade", K::GradeList, P::elLeave, "Grade used for loss of earnings:", "GRADE")
        .checked(ListCheck{false, "You must choose the Grade used for earning loss from the options in the list - ",
                           "Grade", ""})
        .help(2032, "This is the last grade on which the loss of earnings calculation is based")
        .added(add::empty(48))
        .fills(in::Grade),
    row(F::chkLW, "chkLW", K::Tick, P::elLW, "COPD contributed to the miner moving to lighter work?", "LIGHTERWORK")
        .help(2026, "Did COPD contribute to the miner moving to lighter work")
        .added(add::boolean(51, false)),
    row(F::dtpLWD, "dtpLWD", K::Date, P::elLW, "Date of move:", "LIGHTERWORKDATE")
        .checked(past("Date of move to lighter work"))
        .help(2027, "Date that the miner moved to lighter work")
        .added(add::flagOnly(52))
        .fills(in::DoMLW),
    row(F::qcboGradeMLW, "qcboGradeMLW", K::GradeList, P::elLW, "Grade after move:", "GRADEMLW")
        .checked(ListCheck{true,
                           "You must choose the Grade after move to lighter work from the options in the list - ",
                           "Grade", ""})
        .help(2028, "Used if move to lighter work was more than 10 years before date loss of earnings paid from - "
                    "this is the lighter grade the claimant was moved to")
        .added(add::flagOnly(53))
        .fills(in::GradeMLW),
    row(F::bynStrike, "bynStrike", K::YesNo, P::elStrike, "Did miner strike in 1984/85:", "STRIKE")
        .help(2024, "Did the miner strike in the 1984 miner's strike")
        .added(add::empty(54)),
    row(F::bynExpectedStrike, "bynExpectedStrike", K::YesNo, P::elStrike,
        "If Miner left mining pre 1984/85 strike; would miner have participated in strike?:", "EXPECTEDSTRIKE")
        .help(2201, "Only choose yes for miner's who worked at a pit that would have not been on strike and "
                    "expected service would cover strike period but actual service ends before strike")
        .added(add::empty(58)),
    row(F::chkStrikeDefault, "chkStrikeDefault", K::Tick, P::elStrike, "Use default strike dates", "DEFAULTSTRIKE")
        .help(2021, "Tick if the system should use the default dates for the 1984 miner's strike")
        .added(add::boolean(55, true)),
    row(F::dtpSS, "dtpSS", K::Date, P::elStrike, "Strike start:", "STRIKESTARTDATE")
        .checked(past("Date of strike start"))
        .help(2022, "If this miner was not on strike for the full period of the 1984 strike a custom start of "
                    "strike date can be entered here")
        .added(add::flagOnly(56))
        .fills(in::StrikeStart),
    row(F::dtpSE, "dtpSE", K::Date, P::elStrike, "Strike end:", "STRIKEENDDATE")
        .checked(past("Date of strike end"))
        .help(2023, "If this miner was not on strike for the full period of the 1984 strike a custom end of strike "
                    "date can be entered here")
        .added(add::flagOnly(57))
        .fills(in::StrikeEnd),
    row(F::chkOW, "chkOW", K::Tick, P::elOW, "Prevented from other work", "PREVENTEDFROMWORK")
        .help(2015, "Was the miner prevented from taking other work")
        .added(add::boolean(59, false)),
    row(F::chkOWStd, "chkOWStd", K::Tick, P::elOW, "Standard provisions", "OTHERWORKSTANDARD")
        .help(2014, "Is period of other work to be taken as one of the standard periods - see Schedule 10")
        .added(add::flagOnly(60)),
    row(F::dtpOWS, "dtpOWS", K::Date, P::elOW, "Date would have started:", "OTHERWORKSTARTDATE")
        .checked(ahead("Date other work would have started"))
        .help(2016, "Date other employment would have commenced - based on Schedule 10")
        .added(add::flagOnly(61))
        .fills(in::NSEDoJOE),
    row(F::dtpOWE, "dtpOWE", K::Date, P::elOW, "Date would have ended:", "OTHERWORKENDDATE")
        .checked(ahead("Date other work would have ended"))
        .help(2017, "Date other employment would have ended - based on Schedule 10")
        .added(add::flagOnly(62))
        .fills(in::NSEDoLOE),
    row(F::qcboSP, "qcboSP", K::ListText, P::elOW, "Proportion of other work period %:", "STDPERIODPCT")
        .checked(ListCheck{true,
                           "You must choose the percentage to be used for the standard period from the options in "
                           "the list - ",
                           "Standard period percentage", ""})
        .help(2018, "Which proportion of the period of other work should be used"),

    // Unbound: whether the earnings-loss date is used, and the grade the
    // Small Mine and contractor layouts show in place of the grade list.
    row(F::chkDoEL, "chkDoEL", K::Tick, P::elLeave,
        "Was loss of earnings paid from a different date to date of leaving mining?", "")
        .follows(F::bynLCOPD)
        .help(2031, "Tick if the date that earnings loss was paid from is different to the final date that the "
                    "miner left the mining industry")
        .added(add::boolean(49, false)),
    row(F::txtGrade, "txtGrade", K::Text, P::elLeave, "Grade used for loss of earnings:", "")
        .follows(F::dtpDoEL)
        .help(0, "Grade used for loss of earnings"),
});
// Needed beside the handle check below, which looks only at rows that exist. A row missing at the
// very end would leave the others in place, and fieldRow would then index past the array for the
// last handle.
static_assert(kFields.size() == kFieldCount);

// Proves at compile time what the index lookups and boundFields rely on, so none of them has to
// test it when the program runs. One misplaced row is enough for false.
constexpr bool rowsInHandleOrder() {
  // The handle test also rules out duplicates, as two rows with one handle cannot both sit at that
  // index. The second test wants isBound to be true exactly for the indexes below
  // kBoundFieldCount, so a bound row put after chkDoEL fails, and so does an unbound row among the
  // bound ones.
  for (size_t i = 0; i < kFields.size(); ++i)
    if (static_cast<size_t>(kFields[i].handle) != i || kFields[i].isBound() != (i < kBoundFieldCount)) return false;
  // If the rows of elClaimant and elMarried changed places, row would give txtSurname tab 1 in
  // place of 0, and panelRow would return the wrong panel for both.
  for (size_t i = 0; i < kPanels.size(); ++i)
    if (static_cast<size_t>(kPanels[i].handle) != i) return false;
  return true;
}
// The message cannot say which row is wrong, since the function answers only yes or no. After an
// insertion, look for the first row whose handle is not at its enum position; the rows behind it
// are shifted by the same step.
static_assert(rowsInHandleOrder(), "a row out of its handle's place");

}  // namespace

// A view of the leading rows, not a copy. chkDoEL and txtGrade are left out, so code that reads or
// writes columns can walk this span without asking each row whether it has one.
std::span<const BoundField> boundFields() { return std::span(kFields).first(kBoundFieldCount); }

// Includes the unbound rows, so a caller that goes on to use the column must ask isBound first.
std::span<const BoundField> fieldTable() { return kFields; }

// There is no range test: the handle must be a real Field value below kFieldCount. The reference
// points into the constant table and stays valid while the program runs.
const BoundField& fieldRow(Field handle) { return kFields[static_cast<size_t>(handle)]; }

// For callers that hold a control's name and no handle. Bound and unbound rows are searched alike,
// so chkDoEL is found too. An unknown name ends in an error and not in an empty row, so callers
// need no test of the result. With a handle at hand, fieldRow gets there without a search.
const BoundField& fieldNamed(std::string_view control) {
  // The match is exact, upper and lower case included: "dtpDOB" finds the first row, "dtpdob"
  // finds none.
  for (const auto& field : kFields)
    if (field.control == control) return field;
  // No return follows, so this relies on raiseError leaving by an exception. The name is made a
  // std::string first because a literal and a string_view cannot be joined with a plus sign.
  raiseError(err::ObjectNotSet, "Main Form", "No control " + std::string(control));
}

std::span<const PanelRow> panelTable() { return kPanels; }

// Follows the same rule as fieldRow: the handle is the index and is not tested, so it must be a
// real Panel value below kPanelCount.
const PanelRow& panelRow(Panel handle) { return kPanels[static_cast<size_t>(handle)]; }

}  // namespace pc::app
