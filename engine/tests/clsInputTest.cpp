// The record as a whole: its members by name, its initial values, Clear,
// the given marks and the engine-internal helpers.
#include "engine/input/clsInput.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/core/Error.h"
#include "common/core/Text.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/tests/clsInputTestSupport.h"

namespace pc::engine {
namespace {

using namespace testing;

// Most checks here walk the record's property table or the two lists below, which are built from
// the same member declarations, so a newly declared member is covered without a test of its own.
// inputValueLike reads a member's current kind to pick a value to write. expectInitial describes
// the empty state once, for both a new record and a cleared one. The remaining tests cover the
// given marks, the two static helpers and the last error's text.
const std::vector<DateMember> kDateMembers = dateMembers();
const std::vector<MarkedMember> kMarkedMembers = markedMembers();

// A value each member accepts, chosen by the kind its read gives.
Variant inputValueLike(const Variant& current) {
  // The samples must also pass the members' rules: 1 is a valid last employer and a valid LEAdj,
  // and "A" is among the test grades. "A" is no Ogden version, so a record with lists needs
  // another sample there.
  switch (current.type()) {
    case Variant::Type::String: return Variant("A");
    case Variant::Type::Double: return Variant(2.5);
    case Variant::Type::Boolean: return Variant(true);
    case Variant::Type::Integer: return Variant(int16_t{1});
    case Variant::Type::Long: return Variant(int32_t{1});
    default: return date(2001, 2, 3);  // Null or Empty: a date member
  }
}

TEST(clsInputMembers, AreDeclaredInInterfaceOrderWithTheirAccess) {
  const auto& entries = clsInput::properties().entries();
  // The size and the positions below pin the declared order; index 45 is the 46th member. Adding,
  // removing or moving a member means updating them.
  ASSERT_EQ(entries.size(), 64u);
  EXPECT_EQ(entries.front().name, "ClaimantName");
  EXPECT_EQ(entries[45].name, "ValidateMsg");
  EXPECT_EQ(entries.back().name, "DoLCMCA");

  std::set<std::string> readOnly, writeOnly;
  for (const auto& e : entries) {
    if (!e.set) readOnly.insert(std::string(e.name));
    if (!e.get) writeOnly.insert(std::string(e.name));
  }
  EXPECT_EQ(readOnly, (std::set<std::string>{"ValidateMsg", "ValidateWarning", "LastError",
                                             "ValidationResult"}));
  EXPECT_EQ(writeOnly, std::set<std::string>{"ALLOWALLCALC"});
  EXPECT_EQ(kDateMembers.size(), 22u);
}

// Walks every declared name, written in lower case as hosts may: each
// writable member takes a value of its kind and reads it back.
TEST(clsInputMembers, EveryDeclaredNameWritesAndReadsByName) {
  // The record has no lists, so "A" is accepted for Grade and OgdenVersion alike.
  clsInput record;
  record.setValidationResult(PC_ValidationWarnings);  // so WarningOverride may be written
  record.setCD(true);                                 // so DoD may be read
  for (const auto& e : clsInput::properties().entries()) {
    const std::string name(e.name);
    SCOPED_TRACE(name);
    if (name == "CM") {
      EXPECT_EQ(errorOf([&] { record.getProperty("cm"); }), 931);
      EXPECT_EQ(errorOf([&] { record.setProperty("cm", Variant(true)); }), 931);
      continue;
    }
    if (!e.get) {
      // A member without a reader answers as if its name did not exist, and so does a write to one
      // without a writer below.
      EXPECT_EQ(errorOf([&] { record.getProperty(name); }), err::NoSuchMember);
      record.setProperty(text::lower(name), Variant(true));
      continue;
    }
    // The value before the write supplies the kind of the sample, so this read must come first.
    const Variant before = record.getProperty(text::lower(name));
    if (!e.set) {
      EXPECT_EQ(errorOf([&] { record.setProperty(name, before); }), err::NoSuchMember);
      continue;
    }
    const Variant sample = inputValueLike(before);
    record.setProperty(text::lower(name), sample);
    EXPECT_EQ(record.getProperty(name), sample);
  }
  EXPECT_TRUE(record.ALLOWALLCALC());
  EXPECT_EQ(errorOf([&] { record.getProperty("NoSuchField"); }), err::NoSuchMember);
  EXPECT_EQ(errorOf([&] { record.setProperty("NoSuchField", Variant(1.0)); }), err::NoSuchMember);
}

// The state after creation and after Clear, by name as hosts read it.
void expectInitial(const clsInput& record) {
  const std::vector<std::pair<std::string, Variant>> expected = {
      {"ClaimantName", Variant("")},        {"RecoverableQuantum", Variant(-1.0)},
      {"CoMorbidPct", Variant(-1.0)},       {"CSex", Variant(int32_t{-1})},
      {"Jurisdiction", Variant(int32_t{1})}, {"Married", Variant(int32_t{2})},
      {"SpouseAlive", Variant(int32_t{1})}, {"LastEmp", Variant(int32_t{0})},
      {"ERLCI", Variant(int32_t{0})},       {"RfLBA", Variant(int32_t{0})},
      {"LEAdj", Variant(int16_t{0})},       {"ImpC", Variant(0.0)},
      {"CD", Variant(false)},               {"MMPS", Variant(false)},
      {"WarningOverride", Variant(false)},  {"Grade", Variant("")},
      {"GradeMLW", Variant("")},            {"OgdenVersion", Variant("")},
      {"ValidateMsg", Variant("")},         {"ValidateWarning", Variant("")},
      {"ValidationResult", Variant(int32_t{0})}, {"InputDoLCIE", Variant()},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(record.getProperty(name), value) << name;
  for (const auto& member : kDateMembers) {
    // InputDoLCIE reads Empty rather than Null and is in the table above. DoD cannot be read at
    // all here: with CD false it raises 901.
    if (member.name == "InputDoLCIE" || member.name == "DoD") continue;
    EXPECT_TRUE(record.getProperty(member.name).isNull()) << member.name;
  }
  EXPECT_FALSE(record.ALLOWALLCALC());
  for (const auto& member : kMarkedMembers) EXPECT_FALSE(member.given(record)) << member.name;
}

TEST(clsInputState, ANewRecordHoldsTheInitialValues) {
  const clsInput record;
  expectInitial(record);
  EXPECT_EQ(record.ValidateMsgSeparator(), "\r\n");
  EXPECT_EQ(record.ValidGrades(), "");
  EXPECT_EQ(record.MaxAge(), 0);
  EXPECT_EQ(record.MinDoE(), Date());
  EXPECT_FALSE(record.MPSLive());
}

TEST(clsInputState, ClearEmptiesTheCaseButKeepsSeparatorAndLimits) {
  clsInput record = recordWithLists();
  record.setMaxAge(110);
  record.setMPSLive(true);
  record.setValidateMsgSeparator("|");
  // WarningOverride refuses a write unless the result is warnings, and ValidationResult cannot be
  // set by name, so this must come before the loop. CD likewise has to be true before the loop
  // reads DoD.
  record.setValidationResult(PC_ValidationWarnings);
  record.setCD(true);
  for (const auto& e : clsInput::properties().entries()) {
    // CM raises on both read and write, and the separator must keep the "|" set above, since its
    // survival is checked at the end.
    if (!e.get || !e.set || e.name == "CM" || e.name == "ValidateMsgSeparator") continue;
    // This record carries the Ogden list, which holds 4 to 7, so "A" would be refused with 916.
    const Variant sample =
        e.name == "OgdenVersion" ? Variant("4") : inputValueLike(record.getProperty(e.name));
    record.setProperty(e.name, sample);
  }
  // The loop passes over members that lack a reader or a writer, so these three are set directly.
  record.setALLOWALLCALC(true);
  record.setValidateMsg("|error");
  record.setValidateWarning("|warning");
  // Without this check, a false override after Clear would prove nothing.
  ASSERT_TRUE(record.WarningOverride());

  record.Clear();

  expectInitial(record);
  EXPECT_EQ(record.ValidateMsgSeparator(), "|");
  EXPECT_EQ(record.ValidGrades(), kValidGrades);
  EXPECT_EQ(record.OgdenList(), kOgdenList);
  EXPECT_EQ(record.MaxAge(), 110);
  EXPECT_TRUE(record.MPSLive());
}

// Every marked member: a write by name sets its mark; Clear takes it away.
TEST(clsInputState, AWriteSetsTheGivenMark) {
  clsInput record;
  ASSERT_EQ(kMarkedMembers.size(), 20u);
  for (const auto& member : kMarkedMembers) {
    SCOPED_TRACE(member.name);
    const Variant before = record.getProperty(member.name);
    record.setProperty(member.name, inputValueLike(before));
    EXPECT_TRUE(member.given(record));
  }
  record.Clear();
  for (const auto& member : kMarkedMembers) EXPECT_FALSE(member.given(record)) << member.name;
}

// Marked reads: -1 or empty text until a value is given, then the value, 0 included.
TEST(clsInputState, MarkedReadsFollowTheMark) {
  clsInput record;
  record.setRecoverableQuantum(0.0);
  // Zero has to be told apart from the -1 of a value not given, so the mark decides what is read,
  // not the number.
  EXPECT_EQ(record.RecoverableQuantum(), 0.0);
  EXPECT_EQ(record.CoMorbidPct(), -1.0);
  record.setCoMorbidPct(12.5);
  EXPECT_EQ(record.CoMorbidPct(), 12.5);

  record.setGradeMLW("A");
  EXPECT_EQ(record.GradeMLW(), "A");
}

// The date marks: DoMLW counts Null as given, the strike dates only a date.
TEST(clsInputState, DateMarksDifferForNull) {
  clsInput record;
  record.setDoMLW(Variant::null());
  EXPECT_TRUE(record.DoMLWGiven());
  record.setStrikeStart(date(1984, 3, 12));
  EXPECT_TRUE(record.StrikeStartGiven());
  // Writing Null over a date withdraws the mark, where the same write gave DoMLW its mark.
  record.setStrikeStart(Variant::null());
  EXPECT_FALSE(record.StrikeStartGiven());
  EXPECT_TRUE(record.StrikeStart().isNull());

  record.setStrikeEnd(date(1985, 3, 5));
  // The refused text also costs the member the date and mark it held from the line before.
  EXPECT_NE(errorOf([&] { record.setStrikeEnd(Variant("5 Marchish 1985")); }), 0);
  EXPECT_FALSE(record.StrikeEndGiven());
  EXPECT_NE(errorOf([&] { record.setDoMLW(Variant(1.0)); }), 0);
  EXPECT_FALSE(record.DoMLWGiven());
}

TEST(clsInputHelpers, IsInListComparesBracketedNamesWithoutCase) {
  struct Case {
    std::string item, list;
    bool expected;
  };
  // The results are those of a search for the item with brackets put round it: "A" becomes "[A]",
  // which is not in "[A1]", and empty text becomes "[]", found only where the list has an empty
  // entry. Blanks are not trimmed, so " A1" fails.
  const Case cases[] = {
      {"A1", "[A1][B2]", true}, {"a1", "[A1][B2]", true}, {"B2", "[A1][B2]", true},
      {"A", "[A1]", false},     {" A1", "[A1]", false},   {"", "[A1]", false},
      {"", "[]", true},         {"A1", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(clsInput::IsInList(c.item, c.list), c.expected) << c.item << " in " << c.list;
}

TEST(clsInputHelpers, OnlyTheThreeEmployersAreValid) {
  // 0 is not a valid employer here, although a write of 0 to LastEmp is accepted as none given.
  for (int32_t value : {-1, 0, 1, 2, 3, 4})
    EXPECT_EQ(clsInput::IsValidLastEmployer(static_cast<LastEmployerOptions>(value)),
              value >= 1 && value <= 3)
        << value;
}

// LastError passes on the engine error handler's text of the last error.
TEST(clsInputHelpers, LastErrorIsTheHandlersText) {
  clsInput record;
  errorOf([&] { record.setLastEmp(static_cast<LastEmployerOptions>(9)); });
  // The handler's text comes without the number prefix, such as "0x80040395(917): ", that the
  // raised error's description carries.
  EXPECT_EQ(record.LastError(), "You have specified an invalid last employer value");
  EXPECT_EQ(record.getProperty("LastError"), Variant(errorHandler().LastError()));
}

}  // namespace
}  // namespace pc::engine
