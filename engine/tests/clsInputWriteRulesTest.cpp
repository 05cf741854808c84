// The write rules of the record's members, written by name as hosts write
// them, and the errors they raise.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/core/Error.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "engine/input/clsInput.h"
#include "engine/tests/clsInputTestSupport.h"

namespace pc::engine {
namespace {

using namespace testing;
using pc::testing::errorRaisedBy;

Variant integer(int16_t value) { return Variant(value); }
Variant option(int32_t value) { return Variant(value); }

// A write by name: the member held `before` (when not Empty), then `value`
// was written; the write raised `error` (0: none) and the member reads `reads`.
struct WriteCase {
  std::string member;
  Variant before;
  Variant value;
  int error;
  Variant reads;
};

TEST(clsInputWriteRules, ARejectedValueNeverStays) {
  const WriteCase cases[] = {
      {"DoC", date(2009, 1, 4), Variant::null(), 903, Variant::null()},
      {"DoC", {}, Variant("04/01/2009"), 0, date(2009, 1, 4)},
      {"DoC", {}, Variant("2009-01-04"), 0, date(2009, 1, 4)},
      {"DoC", {}, Variant("4 Jan 2009"), 0, date(2009, 1, 4)},
      {"DoB", date(1950, 6, 15), Variant("not a date"), 910, Variant::null()},
      {"DoB", date(1950, 6, 15), Variant("31/02/1950"), 910, Variant::null()},
      {"DoB", date(1950, 6, 15), Variant(18000.0), 910, Variant::null()},
      {"DoB", date(1950, 6, 15), Variant(), 910, Variant::null()},
      {"DoB", date(1950, 6, 15), Variant(true), 910, Variant::null()},
      {"DoB", date(1950, 6, 15), Variant::null(), 0, Variant::null()},
      {"InputDoLCIE", date(2010, 1, 1), Variant("soon"), 919, Variant()},
      {"InputDoLCIE", date(2010, 1, 1), Variant::null(), 0, Variant()},
      {"LastEmp", option(2), option(4), 917, option(0)},
      {"LastEmp", option(2), option(-1), 917, option(0)},
      {"LastEmp", option(2), option(0), 0, option(0)},
      {"LastEmp", {}, option(3), 0, option(3)},
      {"LEAdj", integer(1), integer(2), 932, integer(0)},
      {"LEAdj", integer(1), integer(-2), 932, integer(0)},
      {"LEAdj", {}, integer(-1), 0, integer(-1)},
      {"Grade", Variant("A"), Variant(" deputy "), 0, Variant("deputy")},
      {"Grade", Variant("A"), Variant("SMALL MINE"), 0, Variant("SMALL MINE")},
      {"Grade", Variant("A"), Variant("   "), 900, Variant("")},
      {"Grade", Variant("A"), Variant("Dep"), 900, Variant("")},
      {"Grade", Variant("A"), Variant("Outside"), 900, Variant("")},
      {"Grade", Variant("A"), Variant(""), 0, Variant("")},
      {"GradeMLW", Variant("A"), Variant("   "), 0, Variant("")},
      {"GradeMLW", Variant("A"), Variant("Dep"), 900, Variant("")},
      {"GradeMLW", {}, Variant(" deputy"), 0, Variant("deputy")},
      {"OgdenVersion", Variant("4"), Variant(" 5 "), 0, Variant("5")},
      {"OgdenVersion", Variant("4"), Variant("8"), 916, Variant("")},
      {"OgdenVersion", Variant("4"), Variant("  "), 0, Variant("")},
      // A value spanning two entries of a list is no entry of it.
      {"OgdenVersion", Variant("4"), Variant("4:5"), 916, Variant("")},
      {"Grade", Variant("A"), Variant("A\0Deputy"s), 900, Variant("")},
      {"ClaimantName", {}, Variant(" Mr X "), 0, Variant(" Mr X ")},
      {"RecoverableQuantum", {}, Variant(0.0), 0, Variant(0.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member + " <- " + (c.value.isNull() ? "Null" : c.value.toString()));
    clsInput record = recordWithLists();
    if (!c.before.isEmpty()) record.setProperty(c.member, c.before);
    EXPECT_EQ(errorOf([&] { record.setProperty(c.member, c.value); }), c.error);
    EXPECT_EQ(record.getProperty(c.member), c.reads);
  }
}

// What leaves the record: the COM-form number, the prefixed text and the
// source chain of the trapping members; untrapped members raise as the
// handler did.
TEST(clsInputWriteRules, ErrorsLeaveInComForm) {
  struct Case {
    std::function<void(clsInput&)> action;
    int number;
    std::string description;
    std::string source;
  };
  const Case cases[] = {
      {[](clsInput& r) { r.setProperty("DoB", Variant("x")); }, 910,
       "0x8004038E(910): An invalid miner's date of birth has been given", "clsInput:DoB Let->"},
      {[](clsInput& r) { r.setProperty("DoC", Variant::null()); }, 903,
       "0x80040387(903): An invalid date of calculation has been given", "clsInput:DoC Let->"},
      {[](clsInput& r) { r.setProperty("LEAdj", integer(2)); }, 932,
       "0x800403A4(932):  The life expectancy adjustment can only be +1, 0 or -1 year",
       "clsInput:LEAdj Let->"},
      {[](clsInput& r) { r.setProperty("Grade", Variant("   ")); }, 900,
       "0x80040384(900): Invalid Grade specified", "clsInput:Grade Let->"},
      {[](clsInput& r) { r.setProperty("GradeMLW", Variant("Dep")); }, 900,
       "0x80040384(900): Invalid Grade specified", "clsInput:GradeMLW Let->"},
      {[](clsInput& r) { r.setProperty("CM", Variant(true)); }, 931,
       "0x800403A3(931): The CM property to indicate if the claimant is married has been "
       "superceded by the Married property",
       "clsInput:CM Let->"},
      {[](clsInput& r) { r.getProperty("CM"); }, 931,
       "0x800403A3(931): The CM property to indicate if the claimant is married has been "
       "superceded by the Married property",
       "clsInput:CM Get->"},
      {[](clsInput& r) { r.setProperty("LastEmp", option(4)); }, 917,
       "0x80040395(917): You have specified an invalid last employer value", ""},
      {[](clsInput& r) { r.setProperty("OgdenVersion", Variant("8")); }, 916,
       "0x80040394(916): You have specified an invalid Ogden Version", ""},
      {[](clsInput& r) { r.getProperty("DoD"); }, 901,
       "0x80040385(901): The property does not apply to the case's circumstances - Miner's "
       "Date of Death",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    clsInput record = recordWithLists();
    const auto raised = errorRaisedBy([&] { c.action(record); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number(), comErrorNumber(c.number));
    EXPECT_EQ(raised->description(), c.description);
    EXPECT_EQ(raised->source(), c.source);
  }
}

// Every member of the date family: Null is no date (DoC refuses it), a date
// in text is read as a date, and anything else is its own error and leaves
// Null, also over a date held before.
TEST(clsInputWriteRules, EveryDateMemberFollowsTheDateFamily) {
  std::vector<std::pair<std::string, int>> members;
  for (const auto& [name, error] : dateMembers()) members.emplace_back(name, error);

  const Variant notDates[] = {Variant(),    Variant(18000.0), Variant(int32_t{18000}),
                              Variant("x"), Variant(false),   Variant("1950-13-01")};
  for (const auto& [member, error] : members) {
    SCOPED_TRACE(member);
    clsInput record;
    record.setCD(true);
    const bool emptyWhenNull = member == "InputDoLCIE";
    const auto readsNull = [&] {
      const Variant read = record.getProperty(member);
      return emptyWhenNull ? read.isEmpty() : read.isNull();
    };

    record.setProperty(member, Variant("15/06/1950"));
    EXPECT_EQ(record.getProperty(member), date(1950, 6, 15));

    for (const Variant& value : notDates) {
      record.setProperty(member, date(1950, 6, 15));
      EXPECT_EQ(errorOf([&] { record.setProperty(member, value); }), error) << value.toString();
      EXPECT_TRUE(readsNull()) << value.toString();
    }

    record.setProperty(member, date(1950, 6, 15));
    EXPECT_EQ(errorOf([&] { record.setProperty(member, Variant::null()); }),
              member == "DoC" ? 903 : 0);
    EXPECT_TRUE(readsNull());
  }
}

TEST(clsInputWriteRules, ADateOfDeathMarksTheMinerDeceased) {
  clsInput record;
  record.setProperty("DoD", Variant("02/03/2004"));
  EXPECT_EQ(record.getProperty("CD"), Variant(true));
  EXPECT_TRUE(record.CDGiven());
  EXPECT_EQ(record.getProperty("DoD"), date(2004, 3, 2));

  // The date stays stored, but a living miner has no date of death to read.
  record.setProperty("CD", Variant(false));
  EXPECT_EQ(errorOf([&] { record.getProperty("DoD"); }), 901);
  record.setCD(true);
  EXPECT_EQ(record.getProperty("DoD"), date(2004, 3, 2));

  // Neither Null nor a rejected value touches CD.
  clsInput other;
  other.setProperty("DoD", Variant::null());
  EXPECT_EQ(errorOf([&] { other.setProperty("DoD", Variant("x")); }), 907);
  EXPECT_FALSE(other.CD());
  EXPECT_FALSE(other.CDGiven());
}

// WarningOverride is accepted only after a validation that found warnings
// and nothing worse; otherwise 340 as a plain number and the value is kept.
TEST(clsInputWriteRules, WarningOverrideNeedsWarningsOnly) {
  for (ValidationResults result :
       {PC_ValidationUnchecked, PC_ValidationOkay, PC_ValidationErrors}) {
    SCOPED_TRACE(result);
    clsInput record;
    record.setValidationResult(PC_ValidationWarnings);
    record.setWarningOverride(true);
    record.setValidationResult(result);
    const auto raised =
        errorRaisedBy([&] { record.setProperty("WarningOverride", Variant(false)); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number(), 340);
    EXPECT_EQ(raised->description(),
              "Warnings can oly be overridden if validation returned warnings only");
    EXPECT_EQ(raised->source(), "WarningOverride");
    EXPECT_TRUE(record.WarningOverride());
  }
  clsInput fresh;
  EXPECT_EQ(errorOf([&] { fresh.setWarningOverride(true); }), 340);
  EXPECT_FALSE(fresh.WarningOverride());

  fresh.setValidationResult(PC_ValidationWarnings);
  fresh.setProperty("WarningOverride", Variant(true));
  EXPECT_TRUE(fresh.WarningOverride());
}

// Without the engine's lists nothing is looked up.
TEST(clsInputWriteRules, EmptyListsAcceptAnyName) {
  clsInput record;
  record.setProperty("OgdenVersion", Variant(" 9 "));
  record.setProperty("Grade", Variant("   "));
  EXPECT_EQ(record.OgdenVersion(), "9");
  EXPECT_EQ(record.Grade(), "");
}

// A by-name value that does not convert to the member's type fails before
// the member's rule runs: the member keeps what it held.
TEST(clsInputWriteRules, UnconvertibleValuesLeaveTheMemberAsItWas) {
  const WriteCase cases[] = {
      {"ImpC", Variant(5.0), Variant("five"), err::TypeMismatch, Variant(5.0)},
      {"MMPS", Variant(true), Variant("perhaps"), err::TypeMismatch, Variant(true)},
      {"ClaimantName", Variant("X"), Variant::null(), err::InvalidUseOfNull, Variant("X")},
      {"LEAdj", integer(1), Variant(70000.0), err::Overflow, integer(1)},
      {"Married", option(1), Variant("yes"), err::TypeMismatch, option(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    clsInput record;
    record.setProperty(c.member, c.before);
    EXPECT_EQ(errorOf([&] { record.setProperty(c.member, c.value); }), c.error);
    EXPECT_EQ(record.getProperty(c.member), c.reads);
  }
}

}  // namespace
}  // namespace pc::engine
