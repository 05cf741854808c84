/*
 * Exercises a table of getters and setters looked up by name, against a small struct: lookups
 * ignore case, an unknown name or a write without a setter raises a numbered error, and clashing
 * names stop construction.
 */
#include "common/core/PropertyTable.h"

#include <gtest/gtest.h>

#include "common/tests/support/RaisedError.h"

namespace pc {
namespace {

using pc::testing::errorNumberOf;

struct Sample {
  double rate = 0;
  std::string name;
};

// Name has a null setter, so the table knows it, yet set raises the same error as for an unknown
// name.
const PropertyTable<Sample> kTable({
    {"Rate", [](const Sample& s) { return Variant(s.rate); },
     [](Sample& s, const Variant& v) { s.rate = v.toDouble(); }},
    {"Name", [](const Sample& s) { return Variant(s.name); }, nullptr},
});

TEST(PropertyTable, ReadsAndWritesByNameIgnoringCase) {
  Sample s;
  kTable.set(s, "RATE", Variant("2.5"));
  EXPECT_EQ(s.rate, 2.5);
  EXPECT_EQ(kTable.get(s, "rate").toDouble(), 2.5);
  EXPECT_TRUE(kTable.contains("nAmE"));
  EXPECT_EQ(kTable.entries().front().name, "Rate");  // declaration order kept
}

TEST(PropertyTable, UnknownOrReadOnlyNamesAre438) {
  Sample s;
  EXPECT_EQ(errorNumberOf([&] { kTable.get(s, "Missing"); }), err::NoSuchMember);
  EXPECT_EQ(errorNumberOf([&] { kTable.set(s, "Missing", Variant(1.0)); }), err::NoSuchMember);
  EXPECT_EQ(errorNumberOf([&] { kTable.set(s, "Name", Variant("x")); }), err::NoSuchMember);
}

TEST(PropertyTable, DuplicateNamesAreRefusedAtConstruction) {
  using Table = PropertyTable<Sample>;
  // A and a clash because lookup ignores case; the null accessors play no part.
  EXPECT_THROW(Table({{"A", nullptr, nullptr}, {"a", nullptr, nullptr}}), std::logic_error);
}

}  // namespace
}  // namespace pc
