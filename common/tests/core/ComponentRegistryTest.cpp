/*
 * Creates components by ProgID through a registry that maps each name to a library and a factory
 * function. A private registry is filled with one working entry and several broken ones, so that
 * each way of failing can be told apart by its error number. The last test looks at the shared
 * registry instead, and only asks which names it holds.
 */
#include "common/core/ComponentRegistry.h"

#include <gtest/gtest.h>

#include "common/core/Services.h"
#include "common/tests/support/RaisedError.h"
#include "fixtures/Greeter.h"

namespace pc {
namespace {

using pc::testing::errorNumberOf;

class ComponentRegistryTest : public ::testing::Test {
 protected:
  ComponentRegistryTest() {
    // Two entries use the same library with different factories, so a failure in "Test.Failing"
    // comes from the factory and not from loading.
    registry.add("Test.Greeter", PC_TEST_GREETER, "pcCreateGreeter");
    registry.add("Test.Failing", PC_TEST_GREETER, "pcCreateFailing");
    registry.add("Test.NoFactory", PC_TEST_NOFACTORY, "pcCreateGreeter");
    registry.add("Test.Missing", "libNoSuchComponent.so", "pcCreateGreeter");
    // With no real folder to search, the bare library name of "Test.Missing" cannot turn up by
    // chance.
    registry.setSearchPath({"/nonexistent"});
  }
  ComponentRegistry registry;
};

TEST_F(ComponentRegistryTest, CreatesAComponentFromARealLibrary) {
  auto greeter = registry.createAs<Greeter>("test.GREETER");  // ProgIDs ignore case
  ASSERT_NE(greeter, nullptr);
  EXPECT_EQ(greeter->greet(), "hello");
}

TEST_F(ComponentRegistryTest, TheComponentSharesTheHostsClock) {
  FixedClock clock(Date::fromYmd(2005, 3, 14));
  // The clock must outlive this scope, so it is declared first.
  ScopedServices scope({&clock, nullptr});
  auto greeter = registry.createAs<Greeter>("Test.Greeter");
  EXPECT_EQ(greeter->today(), Date::fromYmd(2005, 3, 14));
}

TEST_F(ComponentRegistryTest, FailuresToCreateAreError429) {
  for (const char* progId : {"Unknown.Thing", "Test.Missing", "Test.NoFactory"}) {
    EXPECT_EQ(errorNumberOf([&] { registry.create(progId); }), err::CannotCreateObject) << progId;
  }
}

TEST_F(ComponentRegistryTest, TheMessageNamesWhatIsMissing) {
  try {
    registry.create("Test.Missing");
    FAIL();
  } catch (const Error& e) {
    EXPECT_NE(e.description().find("libNoSuchComponent.so"), std::string::npos);
    EXPECT_NE(e.description().find("Test.Missing"), std::string::npos);
  }
}

TEST_F(ComponentRegistryTest, AFactorysOwnErrorPassesThrough) {
  // The factory's 930 must reach the caller as it is, not turned into error 429.
  EXPECT_EQ(errorNumberOf([&] { registry.create("Test.Failing"); }), 930);
}

TEST(ComponentRegistry, KnowsTheSystemsComponents) {
  auto& registry = ComponentRegistry::instance();
  for (const char* progId : {"QVRPCalc25.PCalc", "QVRPData2.PCData", "QVRPADO2.PCData"})
    EXPECT_TRUE(registry.contains(progId)) << progId;
  EXPECT_FALSE(registry.contains("QVRPData.PCData"));  // the legacy class is not shipped
}

}  // namespace
}  // namespace pc
