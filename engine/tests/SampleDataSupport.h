#pragma once
// The program folder the tests run from, and the sample pension data in it
// opened through the SQLite component, as a host opens it.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "common/core/ComponentRegistry.h"
#include "common/core/Text.h"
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

// Every name the Flags of the sample statement lines name, in any scheme.
inline std::set<std::string, text::LessNoCase> sampleFlags(PCData& link) {
  std::set<std::string, text::LessNoCase> flags;
  for (const Scheme scheme : {PC_SchemeMPS, PC_SchemeBCSSS, PC_SchemeCMCPS})
    for (const OutputDefinitionRow& row : link.OutputDefinition(true, scheme))
      for (size_t start = 0, bar = 0; bar != std::string::npos; start = bar + 1) {
        bar = row[1].find('|', start);
        const std::string_view name = text::trim(std::string_view(row[1]).substr(start, bar - start));
        if (!name.empty()) flags.emplace(name);
      }
  return flags;
}

}  // namespace pc::engine
