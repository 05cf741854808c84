// The value object's frame: binding, release, reads by name and through the
// writer's value-source interface.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "common/core/Services.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "engine/tests/ReportValueTestSupport.h"

namespace pc::engine {
namespace {

using pc::testing::RecordingMessageBox;

class ReportValueFrame : public ReportValueTest {
 protected:
  ReportValueFrame() { TestPeer::setDoC(engine, ymd(2004, 3, 1)); }
};

TEST_F(ReportValueFrame, NamesMatchInAnyCase) {
  const Variant header = output->getProperty("PageHeader");
  EXPECT_EQ(output->getProperty("pageheader").toString(), header.toString());
  EXPECT_EQ(output->getProperty("PAGEHEADER").toString(), header.toString());
  EXPECT_EQ(text("pageHEADER"), header.toString());
  EXPECT_EQ(output->getProperty("alive").type(), Variant::Type::Boolean);
}

TEST_F(ReportValueFrame, AnUnknownNameIsNoSuchMemberToTheWriterAnd438ByName) {
  EXPECT_TRUE(std::holds_alternative<NoSuchMember>(output->read("NoSuch")));
  EXPECT_EQ(raisedBy([&] { output->getProperty("NoSuch"); }).number, err::NoSuchMember);
  // Methods and the cursor are not values.
  for (const char* method : {"CalcObject", "ReleaseObjects", "Repeat"})
    EXPECT_TRUE(std::holds_alternative<NoSuchMember>(output->read(method))) << method;
}

// A value whose engine read raises 438 is not taken for an unknown name.
TEST_F(ReportValueFrame, AValueThatRaisesIsNotAnUnknownName) {
  TestPeer::write(engine, "MPSArraySize", int16_t{-1});
  EXPECT_EQ(raisedBy([&] { output->read("arMPS1"); }).number, err::Subscript);
}

TEST_F(ReportValueFrame, EveryWriteRaises438) {
  EXPECT_EQ(raisedBy([&] { output->setProperty("ClStatus", "alive"); }).number, err::NoSuchMember);
  EXPECT_EQ(raisedBy([&] { output->setProperty("Alive", true); }).number, err::NoSuchMember);
}

TEST_F(ReportValueFrame, EveryDeclaredNameReadsOrRaisesItsOwnError) {
  for (const auto& entry : clsOutput::properties().entries()) {
    const Raised raised = raisedBy([&] { output->getProperty(entry.name); });
    EXPECT_NE(raised.number, err::NoSuchMember) << entry.name;
    EXPECT_FALSE(std::holds_alternative<NoSuchMember>(
        [&]() -> SourceValue {
          try {
            return output->read(entry.name);
          } catch (const Error&) {
            return std::string();
          }
        }()))
        << entry.name;
  }
}

TEST_F(ReportValueFrame, EveryLossTableHasItsFifteenColumns) {
  for (const char* prefix :
       {"arMPS", "arCMCPS", "arBCSSS", "arSERPS", "arASERPS", "arCISERPS", "arACISERPS"})
    for (int k = 1; k <= 15; ++k)
      EXPECT_TRUE(clsOutput::properties().contains(prefix + std::to_string(k))) << prefix << k;
  EXPECT_FALSE(clsOutput::properties().contains("arMPS16"));
  EXPECT_FALSE(clsOutput::properties().contains("arMPS0"));
}

TEST(ReportValueBinding, ReadsBeforeBindingAndAfterReleaseRaise91) {
  TodayIs today{ymd(2024, 5, 17)};
  PCalc engine;
  engine.setPCDataLink(std::make_shared<FakePCData>());
  clsOutput output;
  const auto raisesObjectNotSet = [&](const char* when) {
    EXPECT_EQ(raisedBy([&] { output.read("Alive"); }).number, err::ObjectNotSet) << when;
    EXPECT_EQ(raisedBy([&] { output.getProperty("ClStatus"); }).number, err::ObjectNotSet) << when;
    EXPECT_EQ(raisedBy([&] { output.Repeat("MPSARRAY", true); }).number, err::ObjectNotSet) << when;
  };
  raisesObjectNotSet("before binding");
  output.CalcObject(&engine);
  EXPECT_TRUE(std::get<bool>(output.read("NotMCIS")));
  output.ReleaseObjects();
  raisesObjectNotSet("after release");
}

// A host may keep the value object after the engine has gone.
TEST(ReportValueBinding, AReadAfterTheEngineHasEndedRaises91) {
  TodayIs today{ymd(2024, 5, 17)};
  clsOutput output;
  {
    PCalc engine;
    engine.setPCDataLink(std::make_shared<FakePCData>());
    output.CalcObject(&engine);
    EXPECT_EQ(std::get<std::string>(output.read("SpStatus")), "No spouse");
  }
  EXPECT_EQ(raisedBy([&] { output.read("SpStatus"); }).number, err::ObjectNotSet);
}

TEST(ReportValueBinding, BindingToNoEngineFailsAtItsFirstStep) {
  RecordingMessageBox box;
  ScopedServices services({nullptr, &box});
  clsOutput output;
  const Raised raised = raisedBy([&] { output.CalcObject(nullptr); });

  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].prompt, "Setting reference to main calculation object");
  EXPECT_EQ(box.shown[0].style & mb::ButtonsMask, mb::OkOnly);
  EXPECT_EQ(raised.number, err::ObjectNotSet);
  EXPECT_NE(raised.source.find("clsOutput:CalcObject"), std::string::npos) << raised.source;
  EXPECT_NE(raised.description.find("Setting reference to main calculation object"),
            std::string::npos)
      << raised.description;
  EXPECT_EQ(raisedBy([&] { output.read("Alive"); }).number, err::ObjectNotSet);
}

}  // namespace
}  // namespace pc::engine
