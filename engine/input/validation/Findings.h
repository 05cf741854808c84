#pragma once
#include <string_view>

#include "engine/api/EngineEnums.h"

namespace pc::engine {
class clsInput;
}

namespace pc::engine::validation {

// The running result of one validation and the lines it reports. Each
// line goes straight into the record, after the record's separator, so
// the lines found so far stay there even if a later step fails.
class Findings {
 public:
  explicit Findings(clsInput& record) : record_(record) {}

  // An error line: the result becomes PC_ValidationErrors.
  void error(std::string_view text);
  // A warning line: the result becomes PC_ValidationWarnings.
  void warning(std::string_view text);
  // A warning line that leaves the result as it is.
  void remark(std::string_view text);

  ValidationResults result() const { return result_; }
  bool okay() const { return result_ == PC_ValidationOkay; }

 private:
  clsInput& record_;
  ValidationResults result_ = PC_ValidationOkay;
};

}  // namespace pc::engine::validation
