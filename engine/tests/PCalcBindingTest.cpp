/*
 * Follows a PCalc engine through its life: unbound, bound to a data component by setPCDataLink,
 * refused, bound again and released. A binding makes the model parameters, checks the data
 * version, then makes the input record and the calculators, and the tests check which of these
 * exist or survive at each stage. The component is a FakePCData, and fakeDataWith alters one of
 * its parameters to make a chosen step fail. Failures are caught by raisedBy and compared by
 * number, by a description to which the levels add step texts, and by a source that names the
 * chain of calls.
 */
#include <gtest/gtest.h>

#include "engine/core/MPSGlobal.h"
#include "engine/input/clsInput.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/tests/PCalcTestSupport.h"

namespace pc::engine {
namespace {

// An engine that was never bound and one whose last binding failed both raise ObjectNotSet; only
// these texts, searched for within the description, tell them apart.
constexpr const char* kNotBound = "the engine is not bound to pension data";
constexpr const char* kBindingFailed =
    "the engine's last binding to pension data failed; bind it again";

// Each pointer becomes a bool and counts as 0 or 1, so 11 means that every calculator is held and
// 0 that none is.
size_t calculatorsHeld(const PCalc& e) {
  size_t held = 0;
  for (bool present : {bool(e.Actual()), bool(e.Expected()), bool(e.BCSSSActual()),
                       bool(e.BCSSSExpected()), bool(e.CMCPSActual()), bool(e.CMCPSExpected()),
                       bool(e.SERPSLost()), bool(e.SERPSActual()), bool(e.CISERPSLost()),
                       bool(e.CISERPSLostYears()), bool(e.CISERPSActual())})
    held += present;
  return held;
}

// Every calculator the engine holds knows the engine, its model parameters
// and its data link.
void expectCalculatorsBoundTo(PCalc& e, PCData* link) {
  // The list needs its type spelled out because the pointers are of different calculator classes;
  // each converts to the common base.
  for (const SchemeCalculator* c :
       std::initializer_list<const SchemeCalculator*>{
           e.Actual().get(), e.Expected().get(), e.BCSSSActual().get(), e.BCSSSExpected().get(),
           e.CMCPSActual().get(), e.CMCPSExpected().get(), e.SERPSLost().get(),
           e.SERPSActual().get(), e.CISERPSLost().get(), e.CISERPSLostYears().get(),
           e.CISERPSActual().get()}) {
    // A null pointer ends this helper here, before it is dereferenced below. It does not end the
    // test that called it.
    ASSERT_NE(c, nullptr);
    // Addresses are compared, so an equal but separate engine or data component would not pass.
    EXPECT_EQ(&TestPeer::parentOf(*c), &e);
    EXPECT_EQ(&TestPeer::dataLinkOf(*c), link);
  }
}

TEST(PCalcUnbound, AFreshEngineHasItsVersionsAndNothingElse) {
  PCalc engine;
  EXPECT_EQ(engine.EngineVersion(), "2.2.0");
  EXPECT_EQ(engine.MinimumPensionDataVersion(), 51);
  EXPECT_EQ(engine.Warnings(), "");
  EXPECT_EQ(engine.PensionDatabase(), "");
  EXPECT_EQ(engine.PCDataLink(), nullptr);
  EXPECT_EQ(calculatorsHeld(engine), 0u);
  // The utility object is there from construction, without any data; the calculators come only
  // with a binding.
  EXPECT_NE(engine.PenUtil(), nullptr);
  EXPECT_FALSE(engine.isBound());
}

TEST(PCalcUnbound, WhatNeedsTheDataFailsWithObjectNotSet) {
  PCalc engine;
  const Raised input = raisedBy([&] { engine.GetNewDataInput(); });
  EXPECT_EQ(input.number, err::ObjectNotSet);
  EXPECT_NE(input.description.find(kNotBound), std::string::npos);
  // The step text is added at the end of the description, so it shows how far GetNewDataInput had
  // got.
  EXPECT_TRUE(input.description.ends_with(" - Getting grade list"));
  EXPECT_TRUE(input.source.starts_with("PCalc:GetNewDataInput"));

  // All the actions run on the same engine, so each must fail by itself and leave the engine
  // unbound for the next.
  for (const auto& [what, action] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"PensionDataVersion", [&] { engine.PensionDataVersion(); }},
           {"Release", [&] { engine.Release(); }},
           {"GradeList", [&] { engine.GradeList(); }},
           {"GradeListForUser", [&] { engine.GradeListForUser(); }},
           {"Reset", [&] { engine.Reset(); }},
           {"DataInput", [&] { engine.DataInput(); }},
           {"Validate", [&] { engine.Validate(); }},
           {"Calculate", [&] { engine.Calculate(); }},
           {"Object", [&] { engine.Object("Actual"); }},
       })
    EXPECT_EQ(raisedBy(action).number, err::ObjectNotSet) << what;
}

TEST(PCalcBinding, BindingMakesTheParametersTheRecordAndElevenCalculators) {
  PCalc engine;
  auto data = std::make_shared<FakePCData>();
  engine.setPCDataLink(data);
  EXPECT_TRUE(engine.isBound());
  EXPECT_EQ(engine.PCDataLink(), data);
  // Once bound, the engine's version is followed by the component's own; unbound, it is "2.2.0"
  // alone.
  EXPECT_EQ(engine.EngineVersion(), "2.2.0 - FAKE 1.0");
  EXPECT_EQ(engine.MinimumPensionDataVersion(), 51);
  // The VERSION parameter, with the release date in brackets after it.
  EXPECT_EQ(engine.PensionDataVersion(), "51.5(01 Mar 2024)");
  // The component was handed the engine's own parameters.
  EXPECT_EQ(data->ModelParm(), engine.ModelParm());
  EXPECT_EQ(calculatorsHeld(engine), 11u);
  expectCalculatorsBoundTo(engine, data.get());
  EXPECT_NE(engine.DataInput(), nullptr);
  // These are free functions that take no engine; the binding is what fills them from the data's
  // strike parameters.
  EXPECT_EQ(DefaultStrikeStart(), ymd(1984, 3, 12));
  EXPECT_EQ(DefaultStrikeEnd(), ymd(1985, 3, 3));
}

TEST(PCalcBinding, PensionDataOlderThan51AreRefused) {
  struct VersionCase {
    const char* version;
    int32_t error;
  };
  // The version is text but is compared as a number: "51.0" equals the minimum of 51 and passes,
  // while "50.9" falls short. "fifty" is no number, so it fails in the conversion and not with
  // 930.
  const VersionCase cases[] = {
      {"51", 0}, {"51.0", 0}, {"60", 0}, {"50.9", 930}, {"3", 930}, {"fifty", err::TypeMismatch},
  };
  for (const auto& c : cases) {
    PCalc engine;
    // An expected number of 0 stands for a binding that raised nothing.
    EXPECT_EQ(raisedBy([&] { engine.setPCDataLink(fakeDataWith("VERSION", c.version)); }).number,
              c.error)
        << c.version;
    EXPECT_EQ(engine.isBound(), c.error == 0) << c.version;
  }
}

TEST(PCalcBinding, Error930CarriesTheStepTextsOfBothLevels) {
  PCalc engine;
  const Raised e = raisedBy([&] { engine.setPCDataLink(fakeDataWith("VERSION", "50.9")); });
  EXPECT_EQ(e.number, 930);
  // The low half of 0x800403A2 is 0x3A2, which is 930 in decimal. After the message come the step
  // texts, the inner level's first and then the outer one's.
  EXPECT_EQ(e.description,
            "0x800403A2(930): The pension data database you are using is older than the minimum "
            "version (which is 51) - Checking pension data version (which is 50.9) exceeds "
            "minimum - In initialise routine");
  EXPECT_TRUE(e.source.starts_with("PCalc:PCDataLink Set->PCalc:DoInitialise")) << e.source;
}

// The old input record and calculators stay readable after a refused
// binding, but the engine is unbound: nothing calculates with a mix of the
// new data and the old objects until a binding succeeds.
TEST(PCalcBinding, ARefusedBindingLeavesTheEngineUnboundUntilTheNextBinding) {
  PCalc engine;
  auto good = std::make_shared<FakePCData>();
  engine.setPCDataLink(good);
  const auto oldInput = engine.DataInput();
  const auto oldActual = engine.Actual();
  // A marker value: finding it again after the refusal shows that the old calculator was kept with
  // its contents.
  oldActual->setDI1(0.25);

  auto old = fakeDataWith("VERSION", "50.9");
  EXPECT_EQ(raisedBy([&] { engine.setPCDataLink(old); }).number, 930);
  EXPECT_FALSE(engine.isBound());
  // The refused component stays linked and its version can be read, so a link that is not null
  // does not mean that the engine is bound. Use isBound for that.
  EXPECT_EQ(engine.PCDataLink(), old);
  EXPECT_EQ(engine.PensionDataVersion(), "50.9(01 Mar 2024)");
  EXPECT_EQ(engine.DataInput(), oldInput);
  EXPECT_EQ(engine.Actual(), oldActual);
  EXPECT_DOUBLE_EQ(engine.Actual()->DI1(), 0.25);
  // The engine still hands out this calculator, but the calculator has been cut off from the
  // engine and the data.
  EXPECT_FALSE(oldActual->isBound());

  for (const auto& [what, action] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"GetNewDataInput", [&] { engine.GetNewDataInput(); }},
           {"Validate", [&] { engine.Validate(); }},
           {"Calculate", [&] { engine.Calculate(); }},
       }) {
    const Raised e = raisedBy(action);
    EXPECT_EQ(e.number, err::ObjectNotSet) << what;
    EXPECT_NE(e.description.find(kBindingFailed), std::string::npos) << what << e.description;
  }

  // The same component can be bound again. The calculators are made anew, not reconnected, so a
  // caller holding an old one must fetch it again.
  engine.setPCDataLink(good);
  EXPECT_TRUE(engine.isBound());
  EXPECT_NE(engine.Actual(), oldActual);
  expectCalculatorsBoundTo(engine, good.get());
  EXPECT_NE(engine.GetNewDataInput(), nullptr);
}

TEST(PCalcBinding, AMissingParameterFailsUnderTheStepThatReadsIt) {
  struct MissingCase {
    const char* parameter;
    const char* steps;
  };
  // Step texts run from the innermost level outwards. A missing MAXAGE passes through three levels
  // and collects three texts; a missing VERSION is read before any inner step is noted, so the
  // message's own ending comes right before the outer text.
  const MissingCase cases[] = {
      {"VERSION", " been set - In initialise routine"},
      {"MAXAGE", " - Getting max/min dates - Setting old DataInput to Nothing - In initialise routine"},
      {"OGDENLIST", " - Getting Ogden list - Setting old DataInput to Nothing - In initialise routine"},
      {"DEF_STRIKE", " - Setting default strike dates - In initialise routine"},
      {"DEF_STRIKEEND", " - Setting default strike dates - In initialise routine"},
  };
  for (const auto& c : cases) {
    PCalc engine;
    // An empty Variant makes the parameter count as not given, which raises 601.
    const Raised e = raisedBy([&] { engine.setPCDataLink(fakeDataWith(c.parameter, Variant())); });
    EXPECT_EQ(e.number, 601) << c.parameter;
    EXPECT_TRUE(e.description.ends_with(c.steps)) << c.parameter << ": " << e.description;
    EXPECT_FALSE(engine.isBound()) << c.parameter;
  }
}

TEST(PCalcBinding, BindingWithNoComponentLeavesNewEmptyParametersAndNoLink) {
  PCalc engine;
  const Raised e = raisedBy([&] { engine.setPCDataLink(nullptr); });
  EXPECT_EQ(e.number, err::ObjectNotSet);
  EXPECT_TRUE(e.description.ends_with(" - Getting ModelParm in mPCDL object")) << e.description;
  EXPECT_EQ(engine.PCDataLink(), nullptr);
  // The parameters are made before the component is used, so they exist even though the binding
  // failed. They hold no values, and reading VERSION raises 601.
  ASSERT_NE(engine.ModelParm(), nullptr);
  EXPECT_EQ(raisedBy([&] { engine.ModelParm()->VERSION(); }).number, 601);
}

TEST(PCalcBinding, TheOlderRoadNeedsAComponentThatThisSystemDoesNotHave) {
  PCalc engine;
  const Raised e = raisedBy([&] { engine.setPensionDatabase("/data/PENDATA.MDB"); });
  EXPECT_EQ(e.number, err::CannotCreateObject);
  EXPECT_TRUE(e.description.ends_with(" - Getting PC Data Link")) << e.description;
  EXPECT_TRUE(e.source.starts_with("PCalc:PensionDatabase Let->clsDataLink:GetPCDataLink"))
      << e.source;
  // The path is stored before the component is looked for, and stays after the failure.
  EXPECT_EQ(engine.PensionDatabase(), "/data/PENDATA.MDB");
  EXPECT_FALSE(engine.isBound());
}

// A second binding releases the first set of calculators and keeps the
// results and warnings of the case.
TEST(PCalcBinding, RebindingReplacesTheObjectsButNotTheCase) {
  PCalc engine;
  engine.setPCDataLink(std::make_shared<FakePCData>());
  // Holding the first objects keeps them alive after the rebinding, so they can be compared with
  // the new ones and seen to be unbound.
  const auto firstExpected = engine.Expected();
  const auto firstParms = engine.ModelParm();
  TestPeer::addWarning(engine, "kept");

  auto second = std::make_shared<FakePCData>();
  second->version = "FAKE 2.0";
  engine.setPCDataLink(second);
  EXPECT_EQ(calculatorsHeld(engine), 11u);
  EXPECT_NE(engine.Expected(), firstExpected);
  EXPECT_NE(engine.ModelParm(), firstParms);
  EXPECT_FALSE(firstExpected->isBound());
  expectCalculatorsBoundTo(engine, second.get());
  EXPECT_EQ(engine.Warnings(), "kept");
  EXPECT_EQ(engine.EngineVersion(), "2.2.0 - FAKE 2.0");
}

TEST(PCalcBinding, ANewRecordCarriesTheLimitsAndIsNotKept) {
  PCalc engine;
  engine.setPCDataLink(std::make_shared<FakePCData>());
  const auto kept = engine.DataInput();
  // The checks below read members of clsInput, so the record is cast to it; a record of another
  // type would give null and stop at the assertion.
  const auto first = std::dynamic_pointer_cast<clsInput>(engine.GetNewDataInput());
  const auto second = engine.GetNewDataInput();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(first, kept);
  // Handing out new records does not replace the engine's own one.
  EXPECT_EQ(engine.DataInput(), kept);

  // Each grade name between two NULs; "Outside" is not a grade of a case.
  EXPECT_EQ(first->ValidGrades(), "\0Face Worker\0Staff\0"s);
  EXPECT_EQ(first->OgdenList(), ":4:5:6:");
  // The separators also stand at both ends, so each entry can be searched for together with its
  // separators: ":0:" finds the entry 0 but not the end of 50 or 100.
  EXPECT_EQ(first->SPList(), ":0:50:100:");
  EXPECT_EQ(first->MaxAge(), 110);
  EXPECT_EQ(first->MinDoE(), ymd(1947, 1, 1));
  EXPECT_EQ(first->MaxEDoL(), ymd(1994, 12, 31));
  EXPECT_EQ(first->StatePensionAgeLimit(), 65);
  EXPECT_EQ(first->BCSSSGrades(), "[Staff][Manager]");
  EXPECT_TRUE(first->SpouseDoDAssume());
  EXPECT_FALSE(first->BCSSSDeceased());
  EXPECT_EQ(first->DefaultLastEmployer(), 1);
  // EXPECTSTRIKETEXT was not given: the built-in question.
  EXPECT_EQ(first->ExpectStrikeText(), clsModelParms::kDefaultExpectStrikeText);
}

TEST(PCalcBinding, WritingTheRecordGivesTheEngineAFreshOneOfItsOwn) {
  PCalc engine;
  engine.setPCDataLink(std::make_shared<FakePCData>());
  const auto before = engine.DataInput();
  const auto offered = engine.GetNewDataInput();
  // The engine does not adopt the record it is given, so later changes to the offered one do not
  // reach it.
  engine.setDataInput(offered);
  EXPECT_NE(engine.DataInput(), offered);
  EXPECT_NE(engine.DataInput(), before);
  // Null is accepted and also leads to a fresh record, so the engine is not left without one.
  engine.setDataInput(nullptr);
  EXPECT_NE(engine.DataInput(), nullptr);
}

TEST(PCalcRelease, ReleasingTwiceIsHarmlessAndALaterBindingWorks) {
  PCalc engine;
  auto data = std::make_shared<FakePCData>();
  engine.setPCDataLink(data);
  const auto actual = engine.Actual();
  TestPeer::addWarning(engine, "still here");

  // The second call finds nothing left to release and must not raise.
  engine.ReleaseObjects();
  engine.ReleaseObjects();
  EXPECT_EQ(calculatorsHeld(engine), 0u);
  EXPECT_EQ(engine.PCDataLink(), nullptr);
  EXPECT_EQ(engine.ModelParm(), nullptr);
  // A released engine is not the same as a fresh one: the utility object is gone too, until the
  // next binding makes it again.
  EXPECT_EQ(engine.PenUtil(), nullptr);
  EXPECT_FALSE(actual->isBound());
  EXPECT_EQ(engine.Warnings(), "still here");
  EXPECT_EQ(engine.EngineVersion(), "2.2.0");
  EXPECT_EQ(raisedBy([&] { engine.Object("Actual"); }).number, err::ObjectNotSet);
  EXPECT_EQ(raisedBy([&] { engine.GetNewDataInput(); }).number, err::ObjectNotSet);

  engine.setPCDataLink(data);
  EXPECT_TRUE(engine.isBound());
  EXPECT_NE(engine.PenUtil(), nullptr);
  expectCalculatorsBoundTo(engine, data.get());
}

// A host may hold a calculator longer than the engine: it then knows no engine.
TEST(PCalcRelease, ACalculatorOutlivingItsEngineHoldsNoReferences) {
  std::shared_ptr<Dispatchable> held;
  {
    // The inner scope destroys the engine while the pointer outside keeps the calculator alive.
    PCalc engine;
    engine.setPCDataLink(std::make_shared<FakePCData>());
    held = engine.Object("cmcpsexpected");
  }
  auto& cmcps = dynamic_cast<clsCMCPS&>(*held);
  EXPECT_FALSE(cmcps.isBound());
  // Asking for the engine raises an error; the calculator has dropped its reference and does not
  // point to the destroyed object.
  EXPECT_EQ(raisedBy([&] { TestPeer::parentOf(cmcps); }).number, err::ObjectNotSet);
  // The calculator's own values can still be read without an engine. Nothing was calculated, so
  // this one is zero.
  EXPECT_EQ(held->getProperty("S9C"), Variant(0.0));
}

TEST(PCalcObjects, HeldObjectsAreReachedByName) {
  PCalc engine;
  engine.setPCDataLink(std::make_shared<FakePCData>());
  // The lookup returns the very object that the accessor returns, not a copy, and ignores the case
  // of the name, as "modelparm" shows.
  EXPECT_EQ(engine.Object("Actual"), engine.Actual());
  EXPECT_EQ(engine.Object("CISERPSLostYears"), engine.CISERPSLostYears());
  EXPECT_EQ(engine.Object("modelparm"), engine.ModelParm());
  EXPECT_EQ(engine.Object("DataInput"), engine.DataInput());
  EXPECT_EQ(engine.Object("ModelParm")->getProperty("MAXAGE"), Variant(int16_t{110}));
  // The statement's objects exist only once it is set up.
  EXPECT_EQ(raisedBy([&] { engine.Object("Output"); }).number, err::ObjectNotSet);
  EXPECT_EQ(raisedBy([&] { engine.Object("OutputUtil"); }).number, err::ObjectNotSet);
  // A name the engine knows but has no object for raises ObjectNotSet; a name it does not know
  // raises NoSuchMember.
  EXPECT_EQ(raisedBy([&] { engine.Object("Statement"); }).number, err::NoSuchMember);
}

}  // namespace
}  // namespace pc::engine
