#pragma once
// What the tests of the statement's value object share: a bound engine whose
// state a test writes through the engine's peer, and a value object bound to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/input/clsInput.h"
#include "engine/output/clsOutput.h"
#include "engine/tests/PCalcTestSupport.h"

namespace pc::engine {

class ReportValueTest : public ::testing::Test {
 protected:
  ReportValueTest() {
    engine.setPCDataLink(data);
    output->CalcObject(&engine);
  }

  // Writes an engine member through its one writer.
  void set(std::string_view member, const Variant& value) { TestPeer::write(engine, member, value); }

  // A value as the writer reads it: its text or flag.
  std::string text(std::string_view name) { return std::get<std::string>(output->read(name)); }
  bool flag(std::string_view name) { return std::get<bool>(output->read(name)); }

  TodayIs today{pc::testing::ymd(2024, 5, 17)};
  std::shared_ptr<FakePCData> data = std::make_shared<FakePCData>();
  PCalc engine;
  // Shared, as the writer holds it.
  std::shared_ptr<clsOutput> output = std::make_shared<clsOutput>();
};

}  // namespace pc::engine
