#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pensiondata/component/StandingQueries.h"
#include "pensiondata/query/Backend.h"

namespace pc::pensiondata {

// Output-definition queries, by the scheme they serve.
enum class OutputQuery : size_t { MPS, BCSSS, CMCPS };

// Where the two data components differ; everything else they share.
struct ComponentFlavour {
  std::string_view library;        // the component's own name, source of its run-time errors
  std::string_view label;          // first part of every source text: "<label>:<procedure>"
  std::string_view versionPrefix;  // in front of the version number
  bool setupStepText;              // a set-up failure carries the step that failed
  std::array<std::string_view, 3> outputQueries;  // by OutputQuery
  const std::vector<StandingQuerySpec>& (*standingQueries)();
  // Opens the database the setting PensionDatabase names.
  std::unique_ptr<Connection> (*connect)(const std::string& database, const std::string& user,
                                         const std::string& password);
};

}  // namespace pc::pensiondata
