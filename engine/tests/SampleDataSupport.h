#pragma once
// The program folder the tests run from, and the sample pension data in it
// opened through the SQLite component, as a host opens it.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "common/core/ComponentRegistry.h"
#include "pensiondata/api/PCData.h"

namespace pc::engine {

inline std::filesystem::path programFolder() {
  const char* home = std::getenv("PCALC_HOME");
  return home && *home ? std::filesystem::path(home) : std::filesystem::path(PC_PROGRAM_DIR);
}

// The registry, searching the program folder for components.
inline ComponentRegistry& programRegistry() {
  ComponentRegistry& registry = ComponentRegistry::instance();
  registry.setSearchPath({programFolder()});
  return registry;
}

// "QVRPData2.PCData" over the sample PENDATA.MDB; null (with a test
// failure) when the sample was not built.
inline std::shared_ptr<PCData> openSampleData() {
  const auto data = programFolder() / "PENDATA.MDB";
  EXPECT_TRUE(std::filesystem::exists(data)) << data << " is built with the tests";
  if (!std::filesystem::exists(data)) return nullptr;
  std::shared_ptr<PCData> link = programRegistry().createAs<PCData>("QVRPData2.PCData");
  link->setPassword("");
  link->setPensionDatabase(data.string());
  return link;
}

}  // namespace pc::engine
