#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "PendataDatabase.h"

// Collects what a query failed to deliver, naming the query and the values it
// was run with, so that one test reports every gap of a domain at once.
namespace pc::pendata {

class Gaps {
 public:
  void add(const std::string& query, const Arguments& arguments, const std::string& what) {
    lines_.push_back(query + " (" + formatArguments(arguments) + "): " + what);
  }
  bool empty() const { return lines_.empty(); }
  std::string report() const {
    constexpr size_t kShown = 25;
    std::ostringstream out;
    out << lines_.size() << " gap(s)";
    for (size_t i = 0; i < lines_.size() && i < kShown; ++i) out << "\n  " << lines_[i];
    if (lines_.size() > kShown) out << "\n  ...";
    return out.str();
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace pc::pendata
